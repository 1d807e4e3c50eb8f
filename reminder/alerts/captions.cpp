// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder/alerts/captions.h"

#include "desktop/fileversion.h"
#include "platform/inifile.h"

namespace reminder
{
namespace
{

QStringList numbered(int first, int step, int count, const QString& suffix)
{
    QStringList entries;
    entries.reserve(count);
    for (int k = 0; k < count; ++k)
        entries += QString::number(first + k * step) + suffix;
    return entries;
}

Captions make(Language language)
{
    auto t = [language](const Texts& texts) { return pick(texts, language); };
    Captions c;
    c.localeName = t({u"sk_SK", u"cs_CZ", u"en_GB"});
    c.btnPridat = t({u"&Pridať", u"&Přidat", u"&Add"});
    c.btnOdobrat = t({u"&Odobrať", u"&Odebrat", u"&Remove"});
    c.btnUpravit = t({u"&Upraviť", u"&Upravit", u"&Modify"});
    c.btnZacat = t({u"&Začať...", u"&Začít...", u"&Start..."});
    c.gbUpozornenia = t({u"Upozornenia:", u"Upozornění:", u"Alerts:"});
    c.columnDay = t({u"Deň", u"Den", u"Day"});
    c.columnTime = t({u"Čas", u"Čas", u"Time"});
    c.columnMessage = t({u"Správa", u"Zpráva", u"Message"});
    c.chkPCStart = t({u"Spúšťať &aplikáciu pri štarte počítača", u"Spouštět &aplikaci při startu počítače",
                      u"Run &application when computer is starting"});
    c.pmiSlovencina = t({u"Slovenčina", u"Slovenština", u"Slovak"});
    c.pmiCestina = t({u"Čeština", u"Čeština", u"Czech"});
    c.pmiAnglictina = t({u"Angličtina", u"Angličtina", u"English"});
    c.addTitle = t({u"Pridať...", u"Přidat...", u"Add..."});
    c.modifyTitle = t({u"Upraviť...", u"Upravit...", u"Modify..."});
    c.noSelection = t({u"Nebola vybratá žiadna položka", u"Nebyla vybraná žádná položka", u"No item was selected"});

    c.gbDate = t({u"Deň:", u"Den:", u"Day:"});
    c.gbTime = t({u"Čas:", u"Čas:", u"Time:"});
    c.gbMsg = t({u"Správa:", u"Zpráva:", u"Message:"});
    c.radGroup = t({u"Stanovená skupina dní", u"Stanovená skupina dnů", u"Specified group of days"});
    c.radWeek = t({u"Každý stanovený deň týždňa:", u"Každý stanovený den týdne:", u"Every specified day of week:"});
    c.radMonth =
        t({u"Každý stanovený deň mesiaca:", u"Každý stanovený den měsíce:", u"Every specified day of month:"});
    c.radFirstLast =
        t({u"Prvý / posledný deň mesiaca:", u"První / poslední den měsíce:", u"First / last day of month:"});
    c.radEvenOdd = t({u"Každý párny / nepárny deň:", u"Každý sudý / lichý den:", u"Every even / odd day:"});
    c.radDate = t({u"Presne stanovený deň:", u"Přesně stanovený den:", u"Exactly specified date:"});
    c.radPCStart = t(kAtStart);
    c.radMinute = t({u"V stanovenú minútu:", u"V stanovenou minutu:", u"At specified minute:"});
    c.radHalfDay = t(kHalfDay);
    c.radTime = t({u"Presne stanovený čas:", u"Přesně stanovený čas:", u"Exactly specified time:"});
    c.cbGroup = QStringList{t(kEveryDay), t(kWorkingDays), t(kWeekend)};
    c.cbWeek = DayNames(language);
    c.cbMonth = numbered(1, 1, 31, t({u". deň", u". den", u". day"}));
    c.cbFirstLast = QStringList{t({u"Prvý deň", u"První den", u"First day"}),
                                t({u"Posledný deň", u"Poslední den", u"Last day"})};
    c.cbEvenOdd = QStringList{t({u"Párny deň", u"Sudý den", u"Even day"}),
                              t({u"Nepárny deň", u"Lichý den", u"Odd day"})};
    c.cbMinute = numbered(5, 5, 12, t({u" minút", u" minut", u" minutes'"}));

    c.popupCaption = c.gbUpozornenia;
    c.btnPokracovat = t({u"Pokračovať...", u"Pokračovat...", u"Continue..."});
    c.messageWord = t({u"Správa ", u"Zpráva ", u"Message "});
    c.ofWord = t({u"z", u"ze", u"of"});

    c.tipClose = t({u"Zavrieť", u"Zavřít", u"Close"});
    c.tipMinimise = t({u"Minimalizovať", u"Minimalizovat", u"Minimise"});
    c.tipTray = t({u"Do oblasti oznámení", u"Do oznamovací oblasti", u"To the tray"});
    c.tipLanguage = t({u"Jazyk", u"Jazyk", u"Language"});
    c.tipHelp = t({u"Pomoc", u"Nápověda", u"Help"});
    c.startupEntryNotWritten = t({u"Reminder sa nepodarilo nastaviť na spúšťanie pri štarte počítača.",
                                  u"Reminder se nepodařilo nastavit na spouštění při startu počítače.",
                                  u"Reminder could not be set to run when the computer is starting."});
    c.startupEntryNotDeleted = t({u"Spúšťanie Remindera pri štarte počítača sa nepodarilo zrušiť.",
                                  u"Spouštění Reminderu při startu počítače se nepodařilo zrušit.",
                                  u"Reminder could not be kept from running when the computer is starting."});
    c.pmiOznamenia = t({u"Oznámenia na &ploche", u"Oznámení na &ploše", u"Desktop &notifications"});
    c.notificationAction = t({u"Zobraziť", u"Zobrazit", u"Show"});
    return c;
}

} // namespace

const Captions& CaptionsOf(Language language)
{
    static const Captions sets[] = {make(Language::Slovak), make(Language::Czech), make(Language::English)};
    switch (language) {
    case Language::Czech: return sets[1];
    case Language::English: return sets[2];
    default: return sets[0];
    }
}

Language StartLanguage(const QString& settingsFile)
{
    const IniFile ini(settingsFile);
    return ini.readInteger(QStringLiteral("Moznosti"), QStringLiteral("PSlovencina"), 1) == 1 ? Language::Slovak
                                                                                             : Language::Czech;
}

QString PositionText(const Captions& captions, int current, int count)
{
    return captions.messageWord + u'(' + QString::number(current + 1) + u' ' + captions.ofWord + u' '
           + QString::number(count) + QStringLiteral("):");
}

QString VersionMessage(const TrsFileVersion& version)
{
    return QStringLiteral("Verzia ") + version.VersionText + QStringLiteral(" build ") + QString::number(version.Build);
}

} // namespace reminder
