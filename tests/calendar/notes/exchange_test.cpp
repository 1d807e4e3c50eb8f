// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The notes' exchange formats: CSV fields, reading, export and import; the text, HTML and own exports;
// one file under two names.
#include "tests/calendar/notes/exchange_fixture.h"
#include "calendar/notes/notesexchange.h"
#include "calendar/notes/notessession.h"

#include "desktop/suiteaddresses.h"
#include "platform/cp1250.h"
#include "platform/datevalue.h"
#include "platform/filelock.h"
#include "platform/ioerror.h"
#include "platform/records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/testfiles.h"

using notes::Answer;
using notes::CsvError;
using notes::CsvNote;
using notes::Format;

namespace
{

TEST(CsvFields, QuoteRuleAndEmptyFields)
{
    struct Row {
        const char* name;
        const char16_t* line;
        QStringList fields;
    } rows[] = {
        {"plain", u"1.2.2024;1;text", {"1.2.2024", "1", "text"}},
        {"empty fields dropped", u";;1.2.2024;;0;;text;", {"1.2.2024", "0", "text"}},
        {"apostrophe runs past semicolons", u"1.2.2024;1;it's; here; too", {"1.2.2024", "1", "it's; here; too"}},
        {"closed quote ends the run", u"a;\"b;c\"d;e", {"a", "\"b;c\"d", "e"}},
        {"the other kind becomes awaited", u"a;'b\"c;d\"e;f", {"a", "'b\"c;d\"e", "f"}},
        {"and then runs to the line's end", u"a;'b\"c;d';e", {"a", "'b\"c;d';e"}},
        {"text field empty: two fields", u"1.2.2024;1;", {"1.2.2024", "1"}},
        {"nothing", u"", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(notes::splitCsvFields(QString::fromUtf16(row.line)), row.fields);
    }
}

TEST(CsvRead, LinesNumberedFromZeroErrorsKeptAndLinesSkipped)
{
    const QByteArray text = cp1250::encode(
        u"5.3.2024;1;Súkromná\r\n"   // 0
        u"05.03.2024;0x;služobná\n"  // 1: kind begins with 0, LF only
        u"1.1.2024;1;\r\n"           // 2: two fields, skipped
        u"31.2.2024;1;no day\r\n"    // 3: no such day
        u"soon;1;%2 text\r\n"        // 4
        u"6. 3. 2024;7;seven;more\r\n" // 5: kind other than 0 is private, further fields ignored
        u"\r\n");                    // 6: empty
    const notes::CsvContents c = notes::readCsv(text);
    ASSERT_EQ(c.notes.size(), 3);
    EXPECT_EQ(c.notes[0], (CsvNote{0, QDate(2024, 3, 5), notes::kPrivate, QStringLiteral("Súkromná")}));
    EXPECT_EQ(c.notes[1], (CsvNote{1, QDate(2024, 3, 5), notes::kBusiness, QStringLiteral("služobná")}));
    EXPECT_EQ(c.notes[2], (CsvNote{5, QDate(2024, 3, 6), notes::kPrivate, QStringLiteral("seven")}));
    ASSERT_EQ(c.errors.size(), 2);
    EXPECT_EQ(c.errors[0], (CsvError{3, QStringLiteral("31.2.2024")}));
    EXPECT_EQ(c.errors[1], (CsvError{4, QStringLiteral("soon")}));
}

TEST(CsvRead, TextCutTo255Characters)
{
    const QByteArray line = "1.1.2024;1;" + QByteArray(300, 'x');
    const notes::CsvContents c = notes::readCsv(line);
    ASSERT_EQ(c.notes.size(), 1);
    EXPECT_EQ(c.notes[0].text.size(), 255);
}

TEST(CsvRead, DateErrorMessageFilledInOneStep)
{
    // A field holding "%1" or "%2" must not be substituted again.
    EXPECT_EQ(notes::csvDateError({4, QStringLiteral("%2x%1")}),
              QStringLiteral("Na riadku číslo 4 nastala chyba:\nReťazec %2x%1 nie je platný dátum !\n\n"
                             "Na řádku číslo 4 nastala chyba:\nŘetězec %2x%1 není platné datum !"));
    EXPECT_EQ(notes::missingImportFile(QStringLiteral("/a/%2.csv")),
              QStringLiteral("Súbor /a/%2.csv neexistuje, nemôžem importovať !\n\n"
                             "Soubor /a/%2.csv neexistuje, nemůžu importovat !"));
    EXPECT_EQ(notes::missingExportFolder(QStringLiteral("/x")),
              QStringLiteral("Adresár /x neexistuje, nemôžem exportovať !\n\n"
                             "Adresář /x neexistuje, nemůžu exportovat !"));
}

// Every line without a date in one message: the lines themselves up to ten, then how many more.
TEST(CsvRead, DateErrorsOfAWholeFileInOneMessage)
{
    EXPECT_EQ(notes::csvDateErrors({}), QString());
    EXPECT_EQ(notes::csvDateErrors({{4, QStringLiteral("zlé")}}), notes::csvDateError({4, QStringLiteral("zlé")}));
    EXPECT_EQ(notes::csvDateErrors({{1, QStringLiteral("%2")}, {3, QStringLiteral("x;y")}}),
              QStringLiteral("Na 2 riadkoch nastala chyba:\n"
                             "riadok 1: Reťazec %2 nie je platný dátum !\n"
                             "riadok 3: Reťazec x;y nie je platný dátum !\n\n"
                             "Na 2 řádcích nastala chyba:\n"
                             "řádek 1: Řetězec %2 není platné datum !\n"
                             "řádek 3: Řetězec x;y není platné datum !"));
    QList<CsvError> many;
    for (int line = 0; line < 25; ++line)
        many.append({line, line == 0 ? QString(300, u'a') : QStringLiteral("d%1").arg(line)});
    const QString message = notes::csvDateErrors(many);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Na 25 riadkoch nastala chyba:\nriadok 0: Reťazec ") +
                                   QString(60, u'a') + QStringLiteral("… nie je")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("riadok 9: Reťazec d9 nie je platný dátum !\na ďalšie riadky: 15\n\n")));
    EXPECT_FALSE(message.contains(QStringLiteral("riadok 10:")));
    EXPECT_TRUE(message.endsWith(QStringLiteral("řádek 9: Řetězec d9 není platné datum !\na další řádky: 15")));
}

TEST(CsvExport, ReadBackGivesTheSameNotesButASemicolonCutsTheText)
{
    Poznamky store;
    store.SetNote({day(2024, 3, 5), notes::kPrivate, QStringLiteral("Ďakujem, že ste prišli")});
    store.SetNote({day(2024, 3, 5), notes::kBusiness, QStringLiteral("porada \"B\" o 10:00")});
    store.SetNote({day(2024, 12, 31), notes::kPrivate, QStringLiteral("jedna; dve")});
    const QByteArray csv = notes::exportText(store.Items(), Format::Csv, Language::Slovak);
    EXPECT_EQ(csv, cp1250::encode(u"5.3.2024;1;Ďakujem, že ste prišli\r\n5.3.2024;0;porada \"B\" o 10:00\r\n"
                                  u"31.12.2024;1;jedna; dve\r\n"));

    Poznamky back;
    notes::importCsv(back, notes::readCsv(csv).notes, everything(), {});
    const QList<Poznamka> items = back.Items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], store.Items()[0]);
    EXPECT_EQ(items[1], store.Items()[1]);
    EXPECT_EQ(items[2].Text, QStringLiteral("jedna"));
}

// A text with line breaks stays one line: each break a blank, so that no line reads back as a note that
// never was; what the file cannot give back as it is, the export says, note by note.
TEST(CsvExport, LineBreaksBecomeBlanksAndNoLineReadsBackAsAnotherNote)
{
    using Change = notes::ChangedNote::Change;
    const QList<Poznamka> notes = {
        {day(2024, 3, 5), notes::kPrivate, QStringLiteral("prvý riadok\r\ndruhý\ntretí\rštvrtý")},
        {day(2024, 3, 6), notes::kBusiness, QStringLiteral("nákup\n24.12.2024;1;podvrh")},
        {day(2024, 3, 7), notes::kPrivate, QStringLiteral("jedna; dve")},
        {day(2024, 3, 8), notes::kPrivate, QStringLiteral("celá, aj \"úvodzovky\" a 'apostrof;'")},
        {day(2024, 3, 9), notes::kBusiness, QString()},
    };
    QList<notes::ChangedNote> changed;
    const QByteArray csv = notes::exportText(notes, Format::Csv, Language::Slovak, &changed);
    EXPECT_EQ(csv.count("\r\n"), notes.size()) << "one line a note";
    const notes::CsvContents back = notes::readCsv(csv);
    EXPECT_TRUE(back.errors.isEmpty());
    ASSERT_EQ(back.notes.size(), 4) << "the empty text is no line the import takes, and no other note appears";
    EXPECT_EQ(back.notes[0], (CsvNote{0, QDate(2024, 3, 5), notes::kPrivate, QStringLiteral("prvý riadok druhý tretí štvrtý")}));
    EXPECT_EQ(back.notes[1], (CsvNote{1, QDate(2024, 3, 6), notes::kBusiness, QStringLiteral("nákup 24.12.2024")}));
    EXPECT_EQ(back.notes[2], (CsvNote{2, QDate(2024, 3, 7), notes::kPrivate, QStringLiteral("jedna")}));
    EXPECT_EQ(back.notes[3].text, notes[3].Text);
    EXPECT_EQ(changed, (QList<notes::ChangedNote>{{notes[0].Datum, notes::kPrivate, Change::LineBreaks},
                                                  {notes[1].Datum, notes::kBusiness, Change::LineBreaks},
                                                  {notes[1].Datum, notes::kBusiness, Change::NotReadBackWhole},
                                                  {notes[2].Datum, notes::kPrivate, Change::NotReadBackWhole},
                                                  {notes[4].Datum, notes::kBusiness, Change::NotReadBackWhole}}));
    EXPECT_EQ(notes::exportChangesNotice(changed, Language::Slovak),
              QStringLiteral("Niektoré poznámky sa do súboru nedali zapísať presne tak, ako sú:\n"
                             "5.3.2024, súkromná: zalomenia riadkov sú zapísané ako medzery\n"
                             "6.3.2024, služobná: zalomenia riadkov sú zapísané ako medzery\n"
                             "6.3.2024, služobná: import CSV ju nenačíta celú (napríklad pre bodkočiarku v texte)\n"
                             "7.3.2024, súkromná: import CSV ju nenačíta celú (napríklad pre bodkočiarku v texte)\n"
                             "9.3.2024, služobná: import CSV ju nenačíta celú (napríklad pre bodkočiarku v texte)\n"
                             "Presnú kópiu poznámok zapíše „Formát poznámok Zorvanik Pro 2“."));
    // Many: the first ten and how many more, in Czech too.
    QList<notes::ChangedNote> many(14, {day(2024, 1, 1), notes::kPrivate, Change::LineBreaks});
    const QString czech = notes::exportChangesNotice(many, Language::Czech);
    EXPECT_EQ(czech.count(QStringLiteral("1.1.2024, soukromá: zalomení řádků jsou zapsána jako mezery")), 10);
    EXPECT_TRUE(czech.endsWith(QStringLiteral("a další poznámky: 4\nPřesnou kopii poznámek zapíše „Formát poznámek "
                                              "Zorvanik Pro 2“.")))
        << czech.toStdString();
    EXPECT_TRUE(notes::exportChangesNotice({}, Language::Slovak).isEmpty());
}

// One conflict after another: which stored notes the answers overwrite and how often the question comes.
TEST(CsvImport, OverwriteAnswers)
{
    struct Row {
        const char* name;
        QList<Answer> answers; // given in turn
        QString expected;      // for each of the four days: n(ew) or o(ld)
        int asked;
    } rows[] = {
        {"yes and no one by one", {Answer::Yes, Answer::No, Answer::Yes, Answer::No}, "nono", 4},
        {"always from the second on", {Answer::No, Answer::Always}, "onnn", 2},
        {"never from the first on", {Answer::Never}, "oooo", 1},
        {"close box repeats the last yes", {Answer::Yes, Answer::Closed, Answer::No, Answer::Closed}, "nnoo", 4},
        {"close box without an answer before is no", {Answer::Closed, Answer::Yes, Answer::Closed, Answer::Always},
         "onnn", 4},
        {"close box after always and never is never asked", {Answer::Always}, "nnnn", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Poznamky store;
        QList<CsvNote> incoming;
        for (int d = 1; d <= 4; ++d) {
            store.SetNote({day(2024, 1, d), notes::kPrivate, QStringLiteral("old")});
            incoming.append({d, QDate(2024, 1, d), notes::kPrivate, QStringLiteral("new")});
        }
        incoming.append({9, QDate(2024, 2, 1), notes::kBusiness, QStringLiteral("no conflict")});
        int asked = 0;
        notes::importCsv(store, incoming, everything(), [&](const QDate& d, const QString& stored, const QString& imported) {
            EXPECT_EQ(d, QDate(2024, 1, asked + 1));
            EXPECT_EQ(stored, QStringLiteral("old"));
            EXPECT_EQ(imported, QStringLiteral("new"));
            return row.answers.value(asked++, Answer::No);
        });
        EXPECT_EQ(asked, row.asked);
        QString got;
        for (int d = 1; d <= 4; ++d)
            got += store.GetNote(notes::kPrivate, day(2024, 1, d)) == u"new" ? u'n' : u'o';
        EXPECT_EQ(got, row.expected);
        EXPECT_EQ(store.GetNote(notes::kBusiness, day(2024, 2, 1)), QStringLiteral("no conflict"));
    }
}

TEST(CsvImport, OnlySelectedNotesAreTaken)
{
    Poznamky store;
    const QList<CsvNote> incoming = {
        {0, QDate(2023, 12, 31), notes::kPrivate, "before"},
        {1, QDate(2024, 1, 1), notes::kPrivate, "first day"},
        {2, QDate(2024, 1, 31), notes::kBusiness, "last day, business"},
        {3, QDate(2024, 1, 31), notes::kPrivate, "last day"},
        {4, QDate(2024, 2, 1), notes::kPrivate, "after"},
    };
    notes::importCsv(store, incoming, Selection{true, false, QDate(2024, 1, 1), QDate(2024, 1, 31)}, {});
    QStringList texts;
    for (const Poznamka& n : store.Items())
        texts << n.Text;
    EXPECT_EQ(texts, (QStringList{"first day", "last day"}));
}

TEST(OwnImport, OverwritesSilentlyAndADamagedFileChangesNothing)
{
    Dir d;
    Poznamky file;
    file.SetNote({day(2024, 5, 1), notes::kPrivate, QStringLiteral("from file")});
    file.SetNote({day(2024, 5, 2), notes::kBusiness, QStringLiteral("second")});
    file.SaveToFile(d.path("in.zvp"));

    Poznamky store;
    store.SetNote({day(2024, 5, 1), notes::kPrivate, QStringLiteral("stored")});
    EXPECT_EQ(notes::importOwn(store, d.path("in.zvp"), everything()), 2);
    EXPECT_EQ(store.GetNote(notes::kPrivate, day(2024, 5, 1)), QStringLiteral("from file"));
    EXPECT_EQ(store.Count(), 2);

    QByteArray broken = readFile(d.path("in.zvp"));
    broken.chop(10);
    writeFile(d.path("broken.zvp"), broken);
    Poznamky untouched;
    untouched.SetNote({day(2024, 5, 1), notes::kPrivate, QStringLiteral("stored")});
    EXPECT_THROW(notes::importOwn(untouched, d.path("broken.zvp"), everything()), IoError);
    ASSERT_EQ(untouched.Count(), 1);
    EXPECT_EQ(untouched.GetNote(notes::kPrivate, day(2024, 5, 1)), QStringLiteral("stored"));
}

Poznamky sample()
{
    Poznamky store;
    store.SetNote({day(2024, 3, 5), notes::kPrivate, QStringLiteral("<b>Mama</b> & ocko")});
    store.SetNote({day(2024, 3, 6), notes::kBusiness, QStringLiteral("Žltý kôň")});
    store.SetNote({day(2024, 3, 7), notes::kPrivate, QStringLiteral("next day")});
    return store;
}

TEST(Export, TextWritesOneFileInTheInterfaceLanguageAndLeavesOtherFilesAlone)
{
    Dir d;
    const QString n = d.path("notes.txt");
    writeFile(n + ".sk", "the user's own file");
    writeFile(n + ".cz", "another own file");
    writeFile(n, "old export");
    notes::exportNotes(sample(), Selection{true, true, QDate(2024, 3, 5), QDate(2024, 3, 6)}, Format::Text,
                       Language::Czech, n);
    EXPECT_EQ(readFile(n), cp1250::encode(u"5.3.2024 - Soukromá poznámka:\r\n<b>Mama</b> & ocko\r\n\r\n"
                                          u"6.3.2024 - Služební poznámka:\r\nŽltý kôň\r\n\r\n"));
    EXPECT_EQ(readFile(n + ".sk"), QByteArray("the user's own file"));
    EXPECT_EQ(readFile(n + ".cz"), QByteArray("another own file"));
    EXPECT_EQ(QDir(d.dir.path()).entryList(QDir::Files).size(), 3);
}

TEST(Export, HtmlEscapesTextsAndNamesItsEncoding)
{
    const QList<Poznamka> chosen = notes::selectedNotes(sample(), everything()).mid(0, 1);
    const QString page = cp1250::decode(notes::exportText(chosen, Format::Html, Language::Slovak));
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 19);
    EXPECT_EQ(lines[0], QStringLiteral("<HTML><HEAD>"));
    EXPECT_EQ(lines[1], QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    EXPECT_EQ(lines[2], QStringLiteral("<TITLE>Zorvanik Pro 2.0 - Poznámky</TITLE>"));
    EXPECT_EQ(lines[5], QStringLiteral("       font-family : Verdana CE, Geneva CE, Tahoma CE, Arial CE, sans-serif; }"));
    EXPECT_EQ(lines[8], QStringLiteral(".sml { color : Blue; font-size : 9px; text-align : center;}"));
    EXPECT_EQ(lines[11], QStringLiteral("<BODY>"));
    EXPECT_EQ(lines[12], QStringLiteral("<DIV CLASS=\"nad\">5.3.2024 - Súkromná poznámka:</DIV>"));
    EXPECT_EQ(lines[13], QStringLiteral("<DIV CLASS=\"txt\">&lt;b&gt;Mama&lt;/b&gt; &amp; ocko</DIV>"));
    EXPECT_EQ(lines[14], QStringLiteral("<BR>"));
    EXPECT_EQ(lines[15], QStringLiteral("<P><CENTER>"));
    EXPECT_EQ(lines[16], QStringLiteral("<HR SIZE=\"2\" WIDTH=\"40%\" STYLE=\"color : White;\">"));
    EXPECT_EQ(lines[18], "Zorvanik Pro 2 ::: " + desktop::webPage() + "</A>");
    EXPECT_EQ(lines[17], "<A HREF=\"" + desktop::webPage() + "\" CLASS=\"sml\">");
    EXPECT_EQ(lines.mid(19), (QStringList{"</CENTER></P>", "</BODY>", "</HTML>", ""}));
}

TEST(Export, NothingSelectedGivesEmptyFilesOrHeaderAndFooter)
{
    Dir d;
    const Selection none{false, false, QDate(1, 1, 1), QDate(9999, 12, 31)};
    for (Format f : {Format::Own, Format::Csv, Format::Text, Format::Html}) {
        const QString n = d.path("out");
        notes::exportNotes(sample(), none, f, Language::Slovak, n);
        if (f == Format::Html)
            EXPECT_EQ(readFile(n), notes::exportText({}, Format::Html, Language::Slovak));
        else
            EXPECT_TRUE(readFile(n).isEmpty()) << int(f);
    }
}

TEST(Export, OwnFormatKeepsTheSelectedNotesInStoreOrderWithTheLastDayIncluded)
{
    Dir d;
    notes::exportNotes(sample(), Selection{true, true, QDate(2024, 3, 6), QDate(2024, 3, 7)}, Format::Own,
                       Language::Slovak, d.path("x.zvp"));
    Poznamky back;
    back.LoadFromFile(d.path("x.zvp"));
    const QList<Poznamka> items = back.Items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].Text, QStringLiteral("Žltý kôň"));
    EXPECT_EQ(items[1].Text, QStringLiteral("next day"));
}

TEST(Export, FormatFromFileName)
{
    EXPECT_EQ(notes::formatOfFileName("/a/b.ZVP"), Format::Own);
    EXPECT_EQ(notes::formatOfFileName("b.csv"), Format::Csv);
    EXPECT_EQ(notes::formatOfFileName("b.txt"), Format::Text);
    EXPECT_EQ(notes::formatOfFileName("b.htm"), Format::Html);
    EXPECT_EQ(notes::formatOfFileName("b.html"), Format::Html);
    EXPECT_EQ(notes::formatOfFileName("b.dat"), std::nullopt);
    EXPECT_EQ(notes::formatOfFileName("b"), std::nullopt);
}

TEST(SameFile, LinksAndOtherSpellingsAreTheSameFile)
{
    Dir d;
    QDir(d.dir.path()).mkdir("sub");
    const QString notes = d.path("notes.dat");
    EXPECT_TRUE(records::sameFile(notes, d.path("sub/../notes.dat"))) << "missing file, another spelling";
    writeFile(notes, "x");
    ASSERT_TRUE(QFile::link(notes, d.path("sub/link.zvp")));
    EXPECT_TRUE(records::sameFile(d.path("sub/link.zvp"), notes));
    EXPECT_TRUE(records::sameFile(d.path("./notes.dat"), notes));
    EXPECT_FALSE(records::sameFile(d.path("other.dat"), notes));
    EXPECT_FALSE(records::sameFile(d.path("sub/notes.dat"), notes));
}

} // namespace
