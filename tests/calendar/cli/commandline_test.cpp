// zorvanik's command line: output, messages and exit codes of each option, with a fixed clock; and the
// program itself, run without a display and with an empty home folder, prints and leaves no settings.
#include "commandline.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral(".config/zorvanik/zorvanik.ini"))));
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral(".local/share/zorvanik"))).exists());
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

} // namespace
