// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three language tables as written (the odd ones too), the texts built from them, and the start
// language from the settings file.
#include "desktop/fileversion.h"
#include "reminder/alerts/captions.h"
#include "tests/support/testfiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reminder;

namespace
{

struct CaptionRow {
    const char* name;
    QString Captions::*field;
    const char* sk;
    const char* cz;
    const char* en;
};

const CaptionRow kCaptions[] = {
    {"btnPridat", &Captions::btnPridat, "&Pridať", "&Přidat", "&Add"},
    {"btnOdobrat", &Captions::btnOdobrat, "&Odobrať", "&Odebrat", "&Remove"},
    {"btnUpravit", &Captions::btnUpravit, "&Upraviť", "&Upravit", "&Modify"},
    {"btnZacat", &Captions::btnZacat, "&Začať...", "&Začít...", "&Start..."},
    {"gbUpozornenia", &Captions::gbUpozornenia, "Upozornenia:", "Upozornění:", "Alerts:"},
    {"column1", &Captions::columnDay, "Deň", "Den", "Day"},
    {"column2", &Captions::columnTime, "Čas", "Čas", "Time"},
    {"column3", &Captions::columnMessage, "Správa", "Zpráva", "Message"},
    {"chkPCStart", &Captions::chkPCStart, "Spúšťať &aplikáciu pri štarte počítača",
     "Spouštět &aplikaci při startu počítače", "Run &application when computer is starting"},
    {"pmiSlovencina", &Captions::pmiSlovencina, "Slovenčina", "Slovenština", "Slovak"},
    {"pmiCestina", &Captions::pmiCestina, "Čeština", "Čeština", "Czech"},
    {"pmiAnglictina", &Captions::pmiAnglictina, "Angličtina", "Angličtina", "English"},
    {"addTitle", &Captions::addTitle, "Pridať...", "Přidat...", "Add..."},
    {"modifyTitle", &Captions::modifyTitle, "Upraviť...", "Upravit...", "Modify..."},
    {"noSelection", &Captions::noSelection, "Nebola vybratá žiadna položka", "Nebyla vybraná žádná položka",
     "No item was selected"},
    {"gbDate", &Captions::gbDate, "Deň:", "Den:", "Day:"},
    {"gbTime", &Captions::gbTime, "Čas:", "Čas:", "Time:"},
    {"gbMsg", &Captions::gbMsg, "Správa:", "Zpráva:", "Message:"},
    {"radGroup", &Captions::radGroup, "Stanovená skupina dní", "Stanovená skupina dnů", "Specified group of days"},
    {"radWeek", &Captions::radWeek, "Každý stanovený deň týždňa:", "Každý stanovený den týdne:",
     "Every specified day of week:"},
    {"radMonth", &Captions::radMonth, "Každý stanovený deň mesiaca:", "Každý stanovený den měsíce:",
     "Every specified day of month:"},
    {"radFirstLast", &Captions::radFirstLast, "Prvý / posledný deň mesiaca:", "První / poslední den měsíce:",
     "First / last day of month:"},
    {"radEvenOdd", &Captions::radEvenOdd, "Každý párny / nepárny deň:", "Každý sudý / lichý den:",
     "Every even / odd day:"},
    {"radDate", &Captions::radDate, "Presne stanovený deň:", "Přesně stanovený den:", "Exactly specified date:"},
    {"radPCStart", &Captions::radPCStart, "Pri spustení aplikácie", "Při spustení aplikace", "When application starts"},
    {"radMinute", &Captions::radMinute, "V stanovenú minútu:", "V stanovenou minutu:", "At specified minute:"},
    {"radHalfDay", &Captions::radHalfDay, "V polovici dňa (12:00)", "V půlce dne (12:00)", "At half a day (12:00)"},
    {"radTime", &Captions::radTime, "Presne stanovený čas:", "Přesně stanovený čas:", "Exactly specified time:"},
    {"popupCaption", &Captions::popupCaption, "Upozornenia:", "Upozornění:", "Alerts:"},
    {"btnPokracovat", &Captions::btnPokracovat, "Pokračovať...", "Pokračovat...", "Continue..."},
    {"messageWord", &Captions::messageWord, "Správa ", "Zpráva ", "Message "},
    {"ofWord", &Captions::ofWord, "z", "ze", "of"},
};

TEST(ReminderCaptions, EveryTextAsWrittenInTheThreeLanguages)
{
    for (const CaptionRow& row : kCaptions) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CaptionsOf(Language::Slovak).*row.field, QString::fromUtf8(row.sk));
        EXPECT_EQ(CaptionsOf(Language::Czech).*row.field, QString::fromUtf8(row.cz));
        EXPECT_EQ(CaptionsOf(Language::English).*row.field, QString::fromUtf8(row.en));
    }
}

QStringList utf8List(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* t : texts)
        list += QString::fromUtf8(t);
    return list;
}

TEST(ReminderCaptions, ListEntriesInTheOrderTheRecordStores)
{
    const Captions& sk = CaptionsOf(Language::Slovak);
    const Captions& cz = CaptionsOf(Language::Czech);
    const Captions& en = CaptionsOf(Language::English);
    EXPECT_EQ(sk.cbGroup, utf8List({"Každý deň", "Pondelok-Piatok", "Sobota, Nedeľa"}));
    EXPECT_EQ(cz.cbGroup, utf8List({"Každý den", "Pondělí-Pátek", "Sobota, Neděle"}));
    EXPECT_EQ(en.cbGroup, utf8List({"Every day", "Monday-Friday", "Saturday, Sunday"}));
    EXPECT_EQ(cz.cbWeek.first(), QString::fromUtf8("Pondelí")) << "as the day names of the tables have it";
    EXPECT_EQ(cz.cbWeek.last(), QString::fromUtf8("Neděle"));
    EXPECT_EQ(en.cbWeek.at(2), QStringLiteral("Wedneday")) << "the English day name as the tables have it";
    EXPECT_EQ(sk.cbWeek.size(), 7);
    EXPECT_EQ(sk.cbFirstLast, utf8List({"Prvý deň", "Posledný deň"}));
    EXPECT_EQ(cz.cbFirstLast, utf8List({"První den", "Poslední den"}));
    EXPECT_EQ(en.cbFirstLast, utf8List({"First day", "Last day"}));
    EXPECT_EQ(sk.cbEvenOdd, utf8List({"Párny deň", "Nepárny deň"}));
    EXPECT_EQ(cz.cbEvenOdd, utf8List({"Sudý den", "Lichý den"}));
    EXPECT_EQ(en.cbEvenOdd, utf8List({"Even day", "Odd day"}));
    for (const Captions* c : {&sk, &cz, &en}) {
        EXPECT_EQ(c->cbMonth.size(), 31);
        EXPECT_EQ(c->cbMinute.size(), 12);
    }
    EXPECT_EQ(sk.cbMonth.first(), QString::fromUtf8("1. deň"));
    EXPECT_EQ(sk.cbMonth.last(), QString::fromUtf8("31. deň"));
    EXPECT_EQ(cz.cbMonth.at(9), QStringLiteral("10. den"));
    EXPECT_EQ(en.cbMonth.last(), QStringLiteral("31. day"));
    EXPECT_EQ(sk.cbMinute.first(), QString::fromUtf8("5 minút"));
    EXPECT_EQ(cz.cbMinute.at(1), QStringLiteral("10 minut"));
    EXPECT_EQ(en.cbMinute.first(), QStringLiteral("5 minutes'"));
    EXPECT_EQ(en.cbMinute.last(), QStringLiteral("60 minutes'"));
}

TEST(ReminderCaptions, TextsTheSameInEveryLanguage)
{
    EXPECT_EQ(QString::fromUtf16(kWindowCaption), QStringLiteral("Reminder"));
    EXPECT_EQ(QString::fromUtf16(kTrayMainWindow), QString::fromUtf8("Hlavné okno"));
    EXPECT_EQ(QString::fromUtf16(kTrayAddAlert), QString::fromUtf8("Pridať udalosť"));
    EXPECT_EQ(QString::fromUtf16(kTrayQuit), QStringLiteral("Koniec"));
    EXPECT_EQ(QString::fromUtf16(kEditorOK), QStringLiteral("&OK"));
    EXPECT_EQ(QString::fromUtf16(kEditorCancel), QStringLiteral("&Storno"));
    EXPECT_EQ(QString::fromUtf16(kPlaceholderMessage), QStringLiteral("<text upozornenia>"));
}

TEST(ReminderCaptions, PositionOfTheShownMessage)
{
    EXPECT_EQ(PositionText(CaptionsOf(Language::Slovak), 1, 3), QString::fromUtf8("Správa (2 z 3):"));
    EXPECT_EQ(PositionText(CaptionsOf(Language::Czech), 1, 3), QString::fromUtf8("Zpráva (2 ze 3):"));
    EXPECT_EQ(PositionText(CaptionsOf(Language::English), 1, 3), QStringLiteral("Message (2 of 3):"));
    EXPECT_EQ(PositionText(CaptionsOf(Language::Slovak), 0, 1), QString::fromUtf8("Správa (1 z 1):"));
    EXPECT_EQ(PositionText(CaptionsOf(Language::Slovak), 11, 12), QString::fromUtf8("Správa (12 z 12):"));
}

TEST(ReminderCaptions, VersionMessage)
{
    TrsFileVersion v;
    EXPECT_EQ(VersionMessage(v), QStringLiteral("Verzia  build 0"));
    v.VersionText = QStringLiteral("1.0.1");
    v.Build = 49;
    EXPECT_EQ(VersionMessage(v), QStringLiteral("Verzia 1.0.1 build 49"));
}

TEST(ReminderCaptions, StartLanguageFromTheSettingsFile)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("zorvanik.ini"));
    EXPECT_EQ(StartLanguage(ini), Language::Slovak) << "no file";
    struct Row {
        const char* text;
        Language language;
    } rows[] = {
        {"[Moznosti]\r\nPSlovencina=1\r\n", Language::Slovak},
        {"[Moznosti]\r\nPSlovencina=0\r\n", Language::Czech},
        {"[moznosti]\r\npslovencina=2\r\n", Language::Czech},
        {"[Moznosti]\r\nPSlovencina=\r\n", Language::Slovak},
        {"[Moznosti]\r\nSlovencina=0\r\n", Language::Slovak},
    };
    for (const Row& r : rows) {
        writeFile(ini, r.text);
        EXPECT_EQ(StartLanguage(ini), r.language) << r.text;
        EXPECT_EQ(readFile(ini), QByteArray(r.text)) << "the settings file is only read";
    }
}

} // namespace
