// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zorvanik's command line: output, messages and exit codes of each option, with a fixed clock; and the
// program itself, run without a display and with an empty home folder, prints and leaves no settings.
#include "calendar/app/commandline.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include "calendar/model/poznamky.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace
{

struct Result {
    int code;
    QString out, err;
};

Result run(const QStringList& arguments, Language language = Language::Slovak, const QString& notesFile = {})
{
    QString out, err;
    QTextStream o(&out), e(&err);
    FakeClock clock(QDate(2025, 3, 16));
    const int code = commandline::run(arguments, {o, e}, clock, language, notesFile);
    o.flush();
    e.flush();
    return {code, out, err};
}

TEST(CommandLine, PrintsAndExitsWithTheRightCode)
{
    const struct {
        const char* name;
        QStringList arguments;
        int code;
        QString out;      // the whole output, or a part of it when `whole` is false
        bool whole;
    } rows[] = {
        {"today's and tomorrow's names", {"--names"}, 0, u"16.3.2025 Boleslav\n17.3.2025 Ľubica\n"_qs, true},
        {"a given day, Czech calendar", {"--names", "26.12.2025", "--calendar", "cz"}, 0, u"26.12.2025 Štěpán\n"_qs, true},
        {"an ISO date", {"--names", "2024-02-29"}, 0, u"29.2.2024 Radomír\n"_qs, true},
        {"a day without names", {"--names", "1.1.2026"}, 0, u"1.1.2026\n"_qs, true},
        {"the year 26 in four digits", {"--names", "17.3.0026"}, 0, u"17.3.0026 Ľubica\n"_qs, true},
        {"holidays of the library's table", {"--holidays", "2025"}, 0, u"1.9.2025 Deň Ústavy Slovenskej republiky\n"_qs, false},
        {"Czech holidays by the law", {"--holidays", "2016", "--country", "cz", "--law"}, 0, u"25.3.2016 Velký pátek\n"_qs, false},
        {"working days, library", {"--working-days", "1.1.2025", "31.12.2025"}, 0, u"248\n"_qs, true},
        {"working days, law, dates reversed", {"--working-days", "2025-12-31", "2025-01-01", "--law"}, 0, u"250\n"_qs, true},
        {"working days, Czech", {"--country", "cz", "--working-days", "1.1.2025", "31.12.2025"}, 0, u"252\n"_qs, true},
        {"help", {"--help"}, 0, u"Použitie: zorvanik"_qs, false},
        {"version", {"--version"}, 0, u"zorvanik 2."_qs, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Result got = run(r.arguments);
        EXPECT_EQ(got.code, r.code);
        if (r.whole)
            EXPECT_EQ(got.out, r.out);
        else
            EXPECT_TRUE(got.out.contains(r.out)) << got.out.toStdString();
        EXPECT_TRUE(got.err.isEmpty()) << got.err.toStdString();
    }
    // The law's list has no 1 September from 2024; the library's has.
    EXPECT_FALSE(run({"--holidays", "2025", "--law"}).out.contains(u"1.9.2025"));
}

TEST(CommandLine, WrongInputIsAUsageErrorInTheLanguage)
{
    const struct {
        const char* name;
        QStringList arguments;
        Language language;
        QString message;
    } rows[] = {
        {"unknown option", {"--frobnicate"}, Language::Slovak, u"zorvanik: neznáma voľba „--frobnicate“"_qs},
        {"unknown option in Czech", {"--frobnicate"}, Language::Czech, u"zorvanik: neznámá volba „--frobnicate“"_qs},
        {"missing year", {"--holidays"}, Language::Slovak, u"voľbe „--holidays“ chýba hodnota"_qs},
        {"not a year", {"--holidays", "20x5"}, Language::Slovak, u"neplatná hodnota „20x5“"_qs},
        {"year out of range", {"--holidays", "10000"}, Language::Slovak, u"neplatná hodnota „10000“"_qs},
        {"not a date", {"--working-days", "31.2.2025", "1.3.2025"}, Language::Slovak, u"„31.2.2025“"_qs},
        {"one date only", {"--working-days", "1.1.2025"}, Language::Czech, u"volbě „--working-days“ chybí hodnota"_qs},
        {"bad country", {"--country", "at", "--holidays", "2025"}, Language::Slovak, u"„at“"_qs},
        {"two commands", {"--names", "--holidays", "2025"}, Language::Slovak, u"len jednu z volieb"_qs},
        {"no command", {"--law"}, Language::Slovak, u"len jednu z volieb"_qs},
        {"not an option", {"foo"}, Language::Slovak, u"zorvanik: „foo“ nie je voľba"_qs},
        {"not an option after one", {"--holidays", "2025", "foo"}, Language::Czech, u"„foo“ není volba"_qs},
        {"a short option", {"-v"}, Language::Slovak, u"neznáma voľba „-v“"_qs},
        {"another short option", {"-x"}, Language::Czech, u"neznámá volba „-x“"_qs},
        {"an option twice", {"--names", "--calendar", "sk", "--calendar", "cz"}, Language::Slovak,
         u"voľba „--calendar“ je zadaná viackrát"_qs},
        {"a flag twice", {"--holidays", "2025", "--law", "--law"}, Language::Czech, u"„--law“ je zadána vícekrát"_qs},
        {"a command twice", {"--names", "--names"}, Language::Slovak, u"„--names“ je zadaná viackrát"_qs},
        {"--from without --ics", {"--holidays", "2025", "--from", "2025"}, Language::Slovak,
         u"voľba „--from“ patrí len k voľbe --ics"_qs},
        {"--no-names without --ics", {"--names", "--no-names"}, Language::Czech, u"„--no-names“ patří jen k volbě --ics"_qs},
        {"two-digit year in a date", {"--names", "17.3.26"}, Language::Slovak, u"neplatná hodnota „17.3.26“"_qs},
        {"two-digit year", {"--holidays", "26"}, Language::Slovak, u"neplatná hodnota „26“"_qs},
        {"two-digit year of an export", {"--ics", "x.ics", "--from", "25"}, Language::Slovak, u"„25“"_qs},
        {"an export of nothing", {"--ics", "x.ics", "--no-holidays", "--no-names", "--no-notes"}, Language::Slovak,
         u"nenechajú nič na vývoz"_qs},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Result got = run(r.arguments, r.language);
        EXPECT_EQ(got.code, commandline::kUsage);
        EXPECT_TRUE(got.out.isEmpty());
        EXPECT_TRUE(got.err.contains(r.message)) << got.err.toStdString();
        EXPECT_TRUE(got.err.contains(r.language == Language::Slovak ? u"zorvanik --help" : u"zorvanik --help"));
    }
}

TEST(CommandLine, IcsExportWritesAFileLibicalReads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zorvanik.ics"));
    const Result got = run({"--ics", path, "--from", "2025", "--to", "2025", "--no-names", "--law"}, Language::Slovak,
                           dir.filePath(QStringLiteral("no-notes.dat")));
    ASSERT_EQ(got.code, 0) << got.err.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    icalcomponent* calendar = icalparser_parse_string(bytes.constData());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT), 13) << "the law's days off of 2025";
    icalcomponent_free(calendar);

    // A path under a plain file cannot take the file: a failure, not a usage error.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const Result failed = run({"--ics", dir.filePath(QStringLiteral("plain/z.ics")), "--no-notes"});
    EXPECT_EQ(failed.code, commandline::kFailure);
    EXPECT_TRUE(failed.err.startsWith(u"zorvanik: "));
}

// An export whose choices leave no event in the years says so and writes no file.
TEST(CommandLine, AnExportWithoutEventsSaysSoAndWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.ics"));
    const Result got = run({"--ics", path, "--no-holidays", "--no-names", "--from", "2025"}, Language::Czech,
                           dir.filePath(QStringLiteral("no-notes.dat")));
    EXPECT_EQ(got.code, commandline::kFailure);
    EXPECT_TRUE(got.out.isEmpty());
    EXPECT_TRUE(got.err.contains(u"není žádná událost k vývozu")) << got.err.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// The messages' language as gettext programs choose theirs: LANGUAGE first, unless the locale is C.
TEST(CommandLine, TheMessagesFollowLanguageAsGettextDoes)
{
    const struct {
        const char* name;
        const char* lcAll;
        const char* lang;
        const char* language;
        Language expected;
    } rows[] = {
        {"LANG Czech", "", "cs_CZ.UTF-8", "", Language::Czech},
        {"LANGUAGE over LANG", "", "sk_SK.UTF-8", "cs", Language::Czech},
        {"LANGUAGE's first known language", "", "en_US.UTF-8", "en_GB:cs_CZ:sk", Language::Czech},
        {"LANGUAGE Slovak over a Czech locale", "", "cs_CZ.UTF-8", "sk", Language::Slovak},
        {"LANGUAGE is ignored in the C locale", "", "C", "cs", Language::Slovak},
        {"LANGUAGE is ignored in the POSIX locale", "", "POSIX", "cs", Language::Slovak},
        {"LANGUAGE counts in C.UTF-8, as for glibc's programs", "", "C.UTF-8", "cs", Language::Czech},
        {"LANGUAGE and LANG are ignored with LC_ALL=C", "C", "cs_CZ.UTF-8", "cs", Language::Slovak},
        {"LC_ALL over LANG", "cs_CZ.UTF-8", "sk_SK.UTF-8", "", Language::Czech},
        {"nothing known: Slovak", "", "de_DE.UTF-8", "fr", Language::Slovak},
    };
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"), qgetenv("LANGUAGE")};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        qputenv("LC_ALL", r.lcAll);
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", r.lang);
        qputenv("LANGUAGE", r.language);
        EXPECT_EQ(commandline::languageFromEnvironment(), r.expected);
    }
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_MESSAGES", saved[1]);
    qputenv("LANG", saved[2]);
    qputenv("LANGUAGE", saved[3]);
}

// Every input or output error is told in the interface language, the system's reason included.
TEST(CommandLine, FileErrorsAreToldInTheLanguage)
{
    QTemporaryDir dir;
    const QString longName = dir.filePath(QString(300, u'x') + QStringLiteral(".ics"));
    const QString folderAsNotes = dir.filePath(QStringLiteral("notes-folder"));
    ASSERT_TRUE(QDir().mkpath(folderAsNotes));
    const struct {
        const char* name;
        QStringList arguments;
        QString notesFile;
        Language language;
        QString message;
    } rows[] = {
        {"a name too long, Slovak", {"--ics", longName, "--no-notes"}, {}, Language::Slovak,
         QStringLiteral("zorvanik: Súbor %1 sa nepodarilo uložiť: názov súboru je príliš dlhý.\n").arg(longName)},
        {"a name too long, Czech", {"--ics", longName, "--no-notes"}, {}, Language::Czech,
         QStringLiteral("zorvanik: Soubor %1 se nepodařilo uložit: název souboru je příliš dlouhý.\n").arg(longName)},
        {"notes that are a folder, Slovak", {"--ics", dir.filePath(QStringLiteral("a.ics"))}, folderAsNotes,
         Language::Slovak,
         QStringLiteral("zorvanik: Súbor %1 sa nepodarilo prečítať: nie je to obyčajný súbor.\n").arg(folderAsNotes)},
        {"notes that are a folder, Czech", {"--ics", dir.filePath(QStringLiteral("a.ics"))}, folderAsNotes,
         Language::Czech,
         QStringLiteral("zorvanik: Soubor %1 se nepodařilo přečíst: není to obyčejný soubor.\n").arg(folderAsNotes)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Result got = run(r.arguments, r.language, r.notesFile);
        EXPECT_EQ(got.code, commandline::kFailure);
        EXPECT_EQ(got.err, r.message);
        EXPECT_TRUE(got.out.isEmpty());
    }
}

// A notes file that ends inside a record: the whole records before it go into the file, and the damage is
// told once, in the language; the run is not a success.
TEST(CommandLine, IcsExportOfADamagedNotesFileWritesTheRecordsRead)
{
    QTemporaryDir dir;
    const QString notesFile = dir.filePath(QStringLiteral("notes.dat"));
    Poznamky store;
    store.SetNote({46005, notes::kPrivate, QStringLiteral("celá poznámka")});
    store.SaveToFile(notesFile);
    QFile file(notesFile);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(50, 'x'));
    file.close();
    const QString path = dir.filePath(QStringLiteral("out.ics"));
    for (const Language language : {Language::Slovak, Language::Czech}) {
        SCOPED_TRACE(language == Language::Slovak ? "Slovak" : "Czech");
        QFile::remove(path);
        const Result got = run({"--ics", path, "--from", "2025", "--no-names", "--no-holidays"}, language, notesFile);
        EXPECT_EQ(got.code, commandline::kFailure);
        EXPECT_EQ(got.err.count(u'\n'), 1) << got.err.toStdString();
        EXPECT_TRUE(got.err.contains(language == Language::Slovak ? QStringLiteral("je poškodený")
                                                                  : QStringLiteral("je poškozený")))
            << got.err.toStdString();
        EXPECT_FALSE(got.err.contains(QStringLiteral("Read beyond"))) << got.err.toStdString();
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().contains("SUMMARY:celá poznámka"));
    }
}

// Output that could not be written (a full disk, a closed stream) is a failure told on the error stream,
// not a success; output that went out is one.
TEST(CommandLine, OutputThatFailedIsAFailure)
{
    const int closed = 1000; // a number far above the descriptors a test has open
    ASSERT_EQ(::fcntl(closed, F_GETFD), -1);
    const struct {
        const char* name;
        const char* outPath; // nullptr: the closed descriptor
        Language language;
        int code;
        QString message;
    } rows[] = {
        {"a full disk", "/dev/full", Language::Slovak, commandline::kFailure,
         QStringLiteral("zorvanik: výstup sa nepodarilo zapísať: disk je plný.\n")},
        {"a full disk, Czech", "/dev/full", Language::Czech, commandline::kFailure,
         QStringLiteral("zorvanik: výstup se nepodařilo zapsat: disk je plný.\n")},
        {"a closed stream", nullptr, Language::Slovak, commandline::kFailure,
         QStringLiteral("zorvanik: výstup je zatvorený, nič sa nevypísalo.\n")},
        {"a closed stream, Czech", nullptr, Language::Czech, commandline::kFailure,
         QStringLiteral("zorvanik: výstup je zavřený, nic se nevypsalo.\n")},
        {"a plain file", "", Language::Slovak, commandline::kOk, QString()},
    };
    QTemporaryDir dir;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QByteArray plain = QFile::encodeName(dir.filePath(QStringLiteral("out.txt")));
        const int out = !r.outPath ? closed
                        : *r.outPath ? ::open(r.outPath, O_WRONLY | O_CLOEXEC)
                                     : ::open(plain.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_TRUE(!r.outPath || out >= 0);
        int err[2];
        ASSERT_EQ(::pipe2(err, O_CLOEXEC), 0);
        FakeClock clock(QDate(2025, 3, 16));
        const int code =
            commandline::runOnDescriptors(out, err[1], {"--holidays", "2026"}, clock, r.language, {});
        char buffer[512];
        const ssize_t n = ::read(err[0], buffer, sizeof buffer);
        ::close(err[0]);
        EXPECT_EQ(code, r.code);
        EXPECT_EQ(QString::fromUtf8(buffer, n > 0 ? n : 0).toStdString(), r.message.toStdString());
        EXPECT_EQ(::fcntl(err[1], F_GETFD), -1) << "the error stream is closed at the end";
        if (r.outPath && !*r.outPath) {
            QFile written(QFile::decodeName(plain));
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_TRUE(written.readAll().contains("24.12.2026 "));
        }
    }
}

#ifdef ZORVANIK_PROGRAM
// The program itself: no display, an empty home folder; it prints and leaves no settings file behind.
TEST(CommandLine, TheProgramPrintsWithoutAWindowOrSettings)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QString());
    const struct {
        QStringList arguments;
        int code;
        QByteArray out, err;
    } rows[] = {
        {{"--holidays", "2025", "--country", "cz"}, 0, "24.12.2025 Štědrý den\n", ""},
        {{"--help"}, 0, "Použití: zorvanik", ""},
        {{"--bogus"}, 2, "", "neznámá volba"},
    };
    for (const auto& r : rows) {
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZORVANIK_PROGRAM), r.arguments);
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), r.code) << program.readAllStandardError().toStdString();
        EXPECT_TRUE(program.readAllStandardOutput().contains(r.out));
        EXPECT_TRUE(program.readAllStandardError().contains(r.err));
    }
    // Output to a full disk or a closed stream: the program says so and fails, also when its output is one
    // line ("--help") and when it writes a file first.
    const struct {
        const char* name;
        const char* shell;
    } failures[] = {
        {"help to a full disk", "exec \"$0\" --help >/dev/full"},
        {"help to a closed stream", "exec \"$0\" --help >&-"},
        {"holidays to a full disk", "exec \"$0\" --holidays 2026 >/dev/full"},
        {"an export told to a closed stream", "exec \"$0\" --ics \"$1\" --no-notes >&-"},
    };
    const QString ics = home.filePath(QStringLiteral("out.ics"));
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QString::fromLatin1(f.shell), QStringLiteral(ZORVANIK_PROGRAM), ics});
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), commandline::kFailure);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        EXPECT_TRUE(err.startsWith(QStringLiteral("zorvanik: výstup"))) << err.toStdString();
    }
    QFile exported(ics);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    EXPECT_TRUE(bytes.startsWith("BEGIN:VCALENDAR\r\n") && bytes.endsWith("END:VCALENDAR\r\n"))
        << "nothing meant for the closed stream went into the file";

    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral(".config/zorvanik/zorvanik.ini"))));
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral(".local/share/zorvanik"))).exists());
}

// Under the C locale the output is ASCII, the letters without their accents; arguments that are not
// options are refused instead of starting the window.
TEST(CommandLine, TheProgramWritesInTheLocalesCharacterSet)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_CTYPE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), home.path());
    const struct {
        const char* lang;
        QStringList arguments;
        int code;
        QByteArray out, err;
    } rows[] = {
        {"C", {"--holidays", "2025", "--country", "cz"}, 0, "24.12.2025 Stedry den\n", ""},
        {"C.UTF-8", {"--holidays", "2025", "--country", "cz"}, 0, "24.12.2025 Štědrý den\n", ""},
        {"C", {"foo"}, 2, "", "zorvanik: \"foo\" nie je volba\n"},
        {"C", {"-v"}, 2, "", "neznama volba \"-v\""},
        {"C.UTF-8", {"-x"}, 2, "", "neznáma voľba „-x“"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.lang + (u' ' + r.arguments.join(u' ')).toStdString());
        env.insert(QStringLiteral("LANG"), QString::fromLatin1(r.lang));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZORVANIK_PROGRAM), r.arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        const QByteArray out = program.readAllStandardOutput(), err = program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), r.code) << err.toStdString();
        EXPECT_TRUE(out.contains(r.out)) << out.toStdString();
        EXPECT_TRUE(err.contains(r.err)) << err.toStdString();
    }
}

// The options run with Qt Core alone: the loader brings in none of the window system's libraries (it
// brought 51 libraries, Qt Widgets, Gui, X11 and the fonts' among them, for a line of text).
TEST(CommandLine, TheOptionsLoadNoWindowSystemLibrary)
{
    for (const QStringList& arguments : {QStringList{"--holidays", "2026"}, QStringList{"--names", "24.12.2026"}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZORVANIK_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 0);
        const QString loaded = QString::fromLocal8Bit(program.readAllStandardError());
        ASSERT_TRUE(loaded.contains(QStringLiteral("libQt6Core.so"))) << "the loader's trace is there";
        for (const char* library : {"libQt6Gui", "libQt6Widgets", "libX11", "libxcb", "libfontconfig",
                                    "libfreetype", "libzorvanik_windows", "libEGL", "libGL"})
            EXPECT_FALSE(loaded.contains(QString::fromLatin1(library))) << library;
    }
}
#endif

// Each program started where no display can be reached: one line in the interface language and status
// 1, not Qt's abort (134) with its lines about platform plugins.
TEST(CommandLine, TheProgramsWithoutADisplaySayItInOneLine)
{
    const QString programs[] = {
#ifdef ZORVANIK_PROGRAM
        QStringLiteral(ZORVANIK_PROGRAM),
#endif
#ifdef MENINY_PROGRAM
        QStringLiteral(MENINY_PROGRAM),
#endif
#ifdef REMINDER_PROGRAM
        QStringLiteral(REMINDER_PROGRAM),
#endif
    };
    if (std::size(programs) == 0)
        GTEST_SKIP() << "the programs are not built";
    QTemporaryDir home;
    QTemporaryDir runtime;
    QDir(home.path()).mkpath(QStringLiteral(".config/zorvanik"));
    QFile settings(home.filePath(QStringLiteral(".config/zorvanik/zorvanik.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Moznosti]\r\nPSlovencina=0\r\n");
    settings.close();
    const struct {
        const char* name;
        const char* display; // nullptr: not set
        const char* wayland; // WAYLAND_DISPLAY, nullptr: not set
        const char* lang;
        const char* slovakLine;
        const char* czechLine;
    } rows[] = {
        {"no display named", nullptr, nullptr, "C.UTF-8", "nie je dostupné grafické prostredie",
         "není dostupné grafické prostředí"},
        {"a display that does not answer", ":97", nullptr, "C.UTF-8", "grafický displej „:97“ nie je dostupný",
         "grafický displej „:97“ není dostupný"},
        // Qt's Wayland plugin says "Failed to create wl_display" besides (where it is installed).
        {"a Wayland display that is not there", nullptr, "wayland-97", "C.UTF-8",
         "grafický displej „wayland-97“ nie je dostupný", "grafický displej „wayland-97“ není dostupný"},
        {"the C locale", nullptr, nullptr, "C", "nie je dostupne graficke prostredie", "neni dostupne graficke prostredi"},
    };
    for (const QString& path : programs)
        for (const bool czech : {false, true})
            for (const auto& r : rows) {
                SCOPED_TRACE(QFileInfo(path).fileName().toStdString() + ' ' + r.name + (czech ? " cs" : " sk"));
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CONFIG_HOME", "LC_ALL",
                                         "XDG_RUNTIME_DIR", "XDG_DATA_HOME"})
                    env.remove(QString::fromLatin1(name));
                if (r.display)
                    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(r.display));
                if (r.wayland) {
                    // As in a Wayland session whose compositor is gone.
                    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(r.wayland));
                    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
                    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
                }
                env.insert(QStringLiteral("LANG"), QString::fromLatin1(r.lang));
                env.insert(QStringLiteral("HOME"), czech ? home.path() : home.filePath(QStringLiteral("none")));
                QProcess program;
                program.setProcessEnvironment(env);
                program.start(path, QStringList());
                ASSERT_TRUE(program.waitForFinished(60000));
                const QByteArray err = program.readAllStandardError();
                EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
                const QByteArray line = QFileInfo(path).fileName().toUtf8() + ": ";
                EXPECT_TRUE(err.startsWith(line)) << err.toStdString();
                EXPECT_TRUE(err.contains(czech ? r.czechLine : r.slovakLine)) << err.toStdString();
                EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
            }
}

} // namespace
