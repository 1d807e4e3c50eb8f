// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notes/notetexts.h"

#include "platform/datevalue.h"

namespace notes
{

namespace
{
bool slovak(Language language)
{
    return language == Language::Slovak;
}
} // namespace

const SetNoteTexts& setNoteTexts(Language language)
{
    static const SetNoteTexts sk{u"Nastavenie poznámok", u"Deň:", u"Uvedené poznámky platia pre deň:",
                                 u"Súkromná poznámka:", u"Služobná poznámka:", u"Možnosti:",
                                 u"&Uložiť zmeny", u"&Neuložiť zmeny", u"&Vymazať poznámky"};
    static const SetNoteTexts cz{u"Nastavenie poznámok", u"Den:", u"Uvedené poznámky platí pro den:",
                                 u"Soukromá poznámka:", u"Služební poznámka:", u"Možnosti:",
                                 u"&Uložit změny", u"&Neuložit změny", u"&Vymazat poznámky"};
    return slovak(language) ? sk : cz;
}

const PrepisatTexts& prepisatTexts(Language language)
{
    static const PrepisatTexts sk{u"Zhoda poznámok", u"Importuje sa poznámka pre deň ", u"Prepísať?",
                                  {u"Áno", u"Nie", u"Vždy", u"Nikdy"}};
    static const PrepisatTexts cz{u"Shoda poznámek", u"Importuje se poznámka pro den ", u"Přepsat?",
                                  {u"Ano", u"Ne", u"Vždy", u"Nikdy"}};
    return slovak(language) ? sk : cz;
}

QString prepisatMemo(Language language, const QDate& day, const QString& stored, const QString& imported)
{
    const PrepisatTexts& t = prepisatTexts(language);
    return QString::fromUtf16(t.importing) + datevalue::formatShort(day) + u'\n' +
           QStringLiteral("Stará poznámka: ") + stored + u'\n' + QStringLiteral("Nová poznámka: ") + imported +
           u'\n' + QString::fromUtf16(t.question);
}

const SpanDialogTexts& spanDialogTexts(Dialog dialog, Language language)
{
    static const SpanDialogTexts texts[3][2] = {
        {{u"Import poznámok", u"Import poznámok:", u"Importovať zo súboru", u"Importovať súkromné poznámky",
          u"Importovať služobné poznámky", u"Importovať poznámky dní medzi dátumami (vrátane)",
          u"Formát importovaného súboru:", u"Vyberte si súbor, ktorý chcete naimportovať", u"Importuj"},
         {u"Import poznámek", u"Import poznámek:", u"Importovat ze souboru", u"Importovat soukromé poznámky",
          u"Importovat služební poznámky", u"Importovat poznámky dní mezi datama (včetně)",
          u"Formát importovaného súboru:", u"Vyberte si soubor, který chcete naimportovat", u"Importuj"}},
        {{u"Export poznámok", u"Export poznámok:", u"Exportovať do súboru", u"Exportovať súkromné poznámky",
          u"Exportovať služobné poznámky", u"Exportovať poznámky dní medzi dátumami (vrátane)",
          u"Formát exportovaného súboru:", u"Vyberte si súbor, do ktorého chcete exportovať", u"Exportuj"},
         {u"Export poznámek", u"Export poznámek:", u"Exportovat do souboru", u"Exportovat soukromé poznámky",
          u"Exportovat služební poznámky", u"Exportovat poznámky dní mezi datama (včetně)",
          u"Formát exportovaného súboru:", u"Vyberte si soubor, do kterého chcete exportovat", u"Exportuj"}},
        {{u"Zmazanie poznámok", u"Zmazanie poznámok:", u"", u"Zmazať súkromné poznámky",
          u"Zmazať služobné poznámky", u"Zmazať poznámky dní medzi dátumami (vrátane)", u"", u"", u"Zmaž"},
         {u"Smazání poznámek", u"Smazání poznámek:", u"", u"Smazat soukromé poznámky", u"Smazat služební poznámky",
          u"Smazat poznámky dní mezi datama (včetně)", u"", u"", u"Zmaž"}},
    };
    return texts[int(dialog)][slovak(language) ? 0 : 1];
}

QStringList formatEntries(Dialog dialog, Language language)
{
    QStringList entries;
    if (dialog == Dialog::Delete)
        return entries;
    if (slovak(language))
        entries << QStringLiteral("Formát poznámok Zorvanik Pro 2")
                << QStringLiteral("Súbor CSV (položky oddelené bodkočiarkou)");
    else
        entries << QStringLiteral("Formát poznámek Zorvanik Pro 2")
                << QStringLiteral("Soubor CSV (položky oddelené středníkem)");
    if (dialog == Dialog::Export)
        entries << (slovak(language) ? QStringLiteral("Textový súbor") : QStringLiteral("Textovej soubor"))
                << QStringLiteral("HTML stránka");
    return entries;
}

QStringList fileFilters(Dialog dialog)
{
    if (dialog == Dialog::Import)
        return {QStringLiteral("Import files (*.csv *.zvp)"), QStringLiteral("Zorvanik Pro Notes file (*.zvp)"),
                QStringLiteral("CSV File (*.csv)"), QStringLiteral("*.* (*)")};
    if (dialog == Dialog::Export)
        return {QStringLiteral("Export files (*.csv *.zvp *.txt *.htm *.html)"),
                QStringLiteral("Zorvanik Pro Notes file (*.zvp)"), QStringLiteral("CSV file (*.csv)"),
                QStringLiteral("Text file (*.txt)"), QStringLiteral("HTML file (*.htm *.html)"),
                QStringLiteral("*.* (*)")};
    return {};
}

const ContextMenuTexts& contextMenuTexts(Language language)
{
    static const ContextMenuTexts sk{u"Upraviť poznámky", u"Importovať poznámky", u"Exportovať poznámky",
                                     u"Zmazať poznámky"};
    static const ContextMenuTexts cz{u"Upravit poznámky", u"Importovat poznámky", u"Exportovat poznámky",
                                     u"Smazat poznámky"};
    return slovak(language) ? sk : cz;
}

} // namespace notes
