// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text that the calendar colours itself reads on its background (contrast ratio of at least 4.5,
// as WCAG measures it) under a dark palette: the month calendar's days,
// title, weekday row and neighbouring days, the day lines under it, the large view's rows with their
// weekends and holidays, the calculators' warnings, the sync window's error and the about box. The
// user's own colours are shown as stored; under a light palette the default colours are shown exactly as
// they always were (the holidays' pure red, the grey neighbouring days, the caption blue).
#include "calendar/about/aboutboxes.h"
#include "calendar/app/bigform.h"
#include "calendar/app/mainwindow.h"
#include "calendar/app/monthcalendar.h"
#include "calendar/calculators/dmr.h"
#include "calendar/calculators/vypocet.h"
#include "calendar/notes/daylist.h"
#include "calendar/sync/frmsync.h"
#include "platform/clock.h"
#include "platform/colours.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace
{

// A dark palette as dark themes give Fusion (window #353535, base #2a2a2a, light text, blue highlight).
QPalette darkPalette()
{
    QPalette p(QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return p;
}

QString hex(const QColor& c) { return c.name(); }

// Collects the pairs that do not read.
struct Readability {
    QStringList faults;
    void check(const QString& what, const QColor& ink, const QColor& back)
    {
        const double ratio = colours::contrastRatio(ink, back);
        if (ratio < colours::kReadableContrast)
            faults << QStringLiteral("%1: %2 on %3 (%4)").arg(what, hex(ink), hex(back)).arg(ratio, 0, 'f', 2);
    }
};

TEST(Contrast, RatioAsWcagMeasuresIt)
{
    const struct {
        const char* name;
        QColor a, b;
        double ratio;
    } rows[] = {
        {"black on white", Qt::black, Qt::white, 21.0},
        {"the same colour", QColor(0x30, 0x8c, 0xc6), QColor(0x30, 0x8c, 0xc6), 1.0},
        {"the lightest grey that reads on white", QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {"pure red on white", Qt::red, Qt::white, 4.0},
        {"order does not matter", Qt::white, Qt::red, 4.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(colours::contrastRatio(row.a, row.b), row.ratio, 0.01);
    }
}

TEST(Contrast, ReadableOnMovesTheInkOnlyAsFarAsNeeded)
{
    const QPalette dark = darkPalette(), light = colours::referenceLightPalette();
    // Red on white reads at 4.0: under a dark palette a slightly darker red, still red.
    const QColor red = colours::readableOn(Qt::red, Qt::white, dark);
    EXPECT_GE(colours::contrastRatio(red, Qt::white), 4.5);
    EXPECT_GT(red.red(), 200) << hex(red).toStdString();
    EXPECT_EQ(red.green(), 0);
    // Under a light palette the colour is shown as it is.
    EXPECT_EQ(colours::readableOn(Qt::red, Qt::white, light), QColor(Qt::red));
    // Black on a dark window: the desktop's own text colour when it is offered.
    EXPECT_EQ(colours::readableOn(Qt::black, QColor(0x35, 0x35, 0x35), dark, QColor(0xee, 0xee, 0xee)), QColor(0xee, 0xee, 0xee));
    // A colour that reads stays exactly.
    EXPECT_EQ(colours::readableOn(QColor(0x12, 0x34, 0x56), Qt::white, dark), QColor(0x12, 0x34, 0x56));
    EXPECT_TRUE(colours::isDark(dark));
    EXPECT_FALSE(colours::isDark(light));
}

class PaletteContrast : public ::testing::TestWithParam<bool> // dark?
{
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(GetParam() ? darkPalette() : colours::referenceLightPalette());
    }
    void TearDown() override { QApplication::setPalette(saved); }

    MainPaths paths() const { return {dir.filePath(QStringLiteral("zorvanik.ini")), dir.filePath(QStringLiteral("inf.dat")), {}, {}}; }

    // The month calendar's colours as it draws them.
    static void checkMonth(Readability& r, TMonthCalendar* calendar)
    {
        auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        auto* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        ASSERT_TRUE(view && bar);
        const QPalette v = view->palette();
        r.check(QStringLiteral("days"), v.color(QPalette::Active, QPalette::Text), v.color(QPalette::Active, QPalette::Base));
        r.check(QStringLiteral("days of the neighbouring months"), v.color(QPalette::Disabled, QPalette::Text),
                v.color(QPalette::Active, QPalette::Base));
        const QTextCharFormat header = calendar->headerTextFormat();
        r.check(QStringLiteral("weekday row"), header.foreground().color(), header.background().color());
        for (int d = Qt::Monday; d <= Qt::Sunday; ++d)
            r.check(QStringLiteral("weekday %1").arg(d), calendar->weekdayTextFormat(Qt::DayOfWeek(d)).foreground().color(),
                    v.color(QPalette::Active, QPalette::Base));
        const QPalette b = bar->palette();
        r.check(QStringLiteral("title"), b.color(QPalette::WindowText), b.color(QPalette::Window));
        r.check(QStringLiteral("title buttons"), b.color(QPalette::ButtonText), b.color(QPalette::Button));
    }

    QTemporaryDir dir;
    FakeClock clock{QDate(2026, 12, 24), QTime(10, 0)};
    QPalette saved;
};

TEST_P(PaletteContrast, EveryTextTheCalendarColoursItselfReads)
{
    if (!GetParam())
        GTEST_SKIP() << "under a light palette the default colours are shown as they are: TheDefaultLookUnderTheLightPaletteStays";
    const struct {
        const char* name;
        QByteArray settings;
    } rows[] = {
        {"no settings file (the defaults)", {}},
        // What a settings save writes: the defaults spelled out.
        {"the defaults as saved", "[Colors]\r\nBack=16777215\r\nText=-2147483640\r\nTitleBack=-2147483646\r\nTitleText=16777215\r\n"
                                  "TrailingText=-2147483645\r\nEvenBack=-2147483643\r\nOddBack=-2147483621\r\nEvenText=0\r\n"
                                  "OddText=0\r\nHolidayText=255\r\n"},
        // The user chose system colours throughout: they follow the palette.
        {"system colours", "[Colors]\r\nBack=-2147483643\r\nText=-2147483640\r\nEvenText=-2147483640\r\nOddText=-2147483640\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(paths().settingsFile);
        if (!row.settings.isEmpty())
            writeFile(paths().settingsFile, row.settings);
        Readability r;
        TfrmMain window(clock, paths());
        window.show();
        checkMonth(r, window.mcMain);
        for (const char* name : {"stMain", "stTomorow"}) {
            auto* line = window.findChild<QLabel*>(QString::fromLatin1(name));
            ASSERT_NE(line, nullptr);
            r.check(QString::fromLatin1(name), line->palette().color(QPalette::WindowText), line->parentWidget()->palette().color(QPalette::Window));
        }
        TfrmBig big(window, clock, dir.filePath(QStringLiteral("notes.dat")));
        big.show();
        big.model()->RefreshListBox(QDate(2026, 12, 1)); // Christmas: holidays on odd and even days, weekends
        for (int i = 0; i < big.model()->rowCount(); ++i) {
            const QModelIndex index = big.model()->index(i);
            r.check(QStringLiteral("large view, day %1").arg(i + 1), index.data(Qt::ForegroundRole).value<QColor>(),
                    index.data(Qt::BackgroundRole).value<QColor>());
        }
        EXPECT_TRUE(r.faults.isEmpty()) << r.faults.join(QStringLiteral("\n")).toStdString();
        // Pictures to look at, in ZORVANIK_SHOTS when it is set.
        if (const QString folder = qEnvironmentVariable("ZORVANIK_SHOTS"); !folder.isEmpty() && row.settings.isEmpty()) {
            const QString palette = GetParam() ? QStringLiteral("dark") : QStringLiteral("light");
            window.grab().save(folder + QStringLiteral("/colours-main-") + palette + QStringLiteral(".png"));
            big.grab().save(folder + QStringLiteral("/colours-big-") + palette + QStringLiteral(".png"));
        }
    }
}

TEST_P(PaletteContrast, WarningsErrorsAndTheAboutBoxRead)
{
    if (!GetParam())
        GTEST_SKIP() << "under a light palette the default colours are shown as they are: TheDefaultLookUnderTheLightPaletteStays";
    Readability r;
    TfrmVypocet vypocet(QDate(2026, 12, 24), [](const tools::Result&) {});
    r.check(QStringLiteral("n-th day: range warning"), vypocet.lblRozsah->palette().color(QPalette::WindowText),
            vypocet.lblRozsah->palette().color(QPalette::Window));
    TfrmDMR dmr(QDate(2026, 12, 24), [](const tools::Result&) {});
    r.check(QStringLiteral("day count: warning"), dmr.Memo1->palette().color(QPalette::Text), dmr.Memo1->palette().color(QPalette::Base));
    calsync::TfrmSynchronizacia sync(dir.filePath(QStringLiteral("zorvanik.ini")), true);
    sync.edtServer->clear();
    sync.btnHladatClick(); // no address: told in the error colour
    r.check(QStringLiteral("sync: error"), sync.lblStav->palette().color(QPalette::WindowText), sync.lblStav->palette().color(QPalette::Window));
    about::TfrmAutor about;
    for (QLabel* label : about.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            r.check(QStringLiteral("about: ") + label->objectName(), label->palette().color(QPalette::WindowText),
                    about.palette().color(QPalette::Window));
    EXPECT_TRUE(r.faults.isEmpty()) << r.faults.join(QStringLiteral("\n")).toStdString();
}

// The user's own colours are shown as stored, readable or not, and written back unchanged.
TEST_P(PaletteContrast, TheUsersOwnColoursAreShownAndKeptAsStored)
{
    const QByteArray stored = "[Colors]\r\nBack=65535\r\nText=16777215\r\nEvenBack=8421504\r\nEvenText=12632256\r\nHolidayText=16711680\r\n";
    writeFile(paths().settingsFile, stored);
    {
        TfrmMain window(clock, paths());
        window.show();
        const QPalette v = window.mcMain->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))->palette();
        EXPECT_EQ(v.color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
        EXPECT_EQ(v.color(QPalette::Active, QPalette::Text), QColor(Qt::white));
        TfrmBig big(window, clock, dir.filePath(QStringLiteral("notes.dat")));
        big.show();
        big.model()->RefreshListBox(QDate(2026, 12, 1));
        const QModelIndex second = big.model()->index(1); // 2 December, an even day
        EXPECT_EQ(second.data(Qt::BackgroundRole).value<QColor>(), QColor(0x80, 0x80, 0x80));
        EXPECT_EQ(second.data(Qt::ForegroundRole).value<QColor>(), QColor(0xc0, 0xc0, 0xc0));
        EXPECT_EQ(big.model()->index(25).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue)) << "26 December";
        big.close();
        window.close();
    }
    const QByteArray saved = readFile(paths().settingsFile);
    for (const char* key : {"Back=65535\r\n", "Text=16777215\r\n", "EvenBack=8421504\r\n", "EvenText=12632256\r\n",
                            "HolidayText=16711680\r\n", "TitleBack=-2147483646\r\n", "OddText=0\r\n"})
        EXPECT_TRUE(saved.contains(key)) << key << " in\n" << saved.toStdString();
}

// The month calendar's and the day lines' colours as shown, to compare two windows.
QStringList shownColours(TfrmMain& window)
{
    QStringList out;
    auto* view = window.mcMain->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    auto* bar = window.mcMain->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    const QPalette v = view->palette(), b = bar->palette();
    out << hex(v.color(QPalette::Active, QPalette::Text)) << hex(v.color(QPalette::Active, QPalette::Base))
        << hex(v.color(QPalette::Disabled, QPalette::Text)) << hex(b.color(QPalette::WindowText)) << hex(b.color(QPalette::Window));
    for (QLabel* line : {window.stMain, window.stTomorow})
        out << hex(line->palette().color(QPalette::WindowText));
    return out;
}

// A theme switched while the program runs (light to dark and dark to light): the calendar and the day
// lines show what a window started under the new palette shows, and read where it is dark.
TEST_P(PaletteContrast, APaletteChangedWhileRunningIsFollowed)
{
    // A light theme whose text is not quite black: the day lines' black is then their own colour.
    QPalette light = colours::referenceLightPalette();
    light.setColor(QPalette::WindowText, QColor(0x1a, 0x1a, 0x1a));
    const bool endsDark = !GetParam();
    QApplication::setPalette(endsDark ? light : darkPalette());
    TfrmMain window(clock, paths());
    window.show();
    QApplication::setPalette(endsDark ? darkPalette() : light);
    QCoreApplication::processEvents();
    TfrmMain fresh(clock, paths());
    fresh.show();
    EXPECT_EQ(shownColours(window), shownColours(fresh));
    if (endsDark) {
        Readability r;
        checkMonth(r, window.mcMain);
        for (QLabel* line : {window.stMain, window.stTomorow})
            r.check(line->objectName(), line->palette().color(QPalette::WindowText), line->parentWidget()->palette().color(QPalette::Window));
        EXPECT_TRUE(r.faults.isEmpty()) << r.faults.join(QStringLiteral("\n")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteContrast, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

// Under the light palette the default colours look as they always did: a white month area with black
// days, even rows on the window colour and odd rows on the light caption colour, both black.
TEST(Contrast, TheDefaultLookUnderTheLightPaletteStays)
{
    const QPalette light = colours::referenceLightPalette();
    const tools::MonthColours month;
    const colours::ShownPair days = colours::readablePair(month.text, month.back, light, month.text, month.back);
    EXPECT_EQ(days.back, QColor(Qt::white));
    EXPECT_EQ(days.text, QColor(Qt::black));
    const tools::ListColours list;
    const colours::ShownPair even = colours::readablePair(list.evenText, list.evenBack, light, list.evenText, list.evenBack);
    EXPECT_EQ(even.back, colours::toColor(list.evenBack, light));
    EXPECT_EQ(even.text, QColor(Qt::black));
    const colours::ShownPair odd = colours::readablePair(list.oddText, list.oddBack, light, list.oddText, list.oddBack);
    EXPECT_EQ(odd.back, colours::toColor(list.oddBack, light));
    EXPECT_EQ(odd.text, QColor(Qt::black));
    // The title's white text on the caption blue, the neighbouring days in the inactive caption's grey.
    const colours::ShownPair title = colours::readablePair(month.titleText, month.titleBack, light, month.titleText, month.titleBack);
    EXPECT_EQ(title.text, QColor(Qt::white));
    EXPECT_EQ(title.back, light.color(QPalette::Highlight));
}

// The same seen in the windows: the calendar, the large view's holidays in pure red, the calculators'
// warnings in red.
TEST(Contrast, TheWindowsShowTheDefaultColoursUnderTheLightPalette)
{
    const QPalette saved = QApplication::palette();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = colours::referenceLightPalette();
    QApplication::setPalette(light);
    QTemporaryDir dir;
    FakeClock clock{QDate(2026, 12, 24), QTime(10, 0)};
    {
        TfrmMain window(clock, {dir.filePath(QStringLiteral("zorvanik.ini")), dir.filePath(QStringLiteral("inf.dat")), {}, {}});
        window.show();
        const QPalette v = window.mcMain->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))->palette();
        EXPECT_EQ(v.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(v.color(QPalette::Disabled, QPalette::Text), light.color(QPalette::Mid));
        const QPalette b = window.mcMain->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"))->palette();
        EXPECT_EQ(b.color(QPalette::Window), light.color(QPalette::Highlight));
        TfrmBig big(window, clock, dir.filePath(QStringLiteral("notes.dat")));
        big.show();
        big.model()->RefreshListBox(QDate(2026, 12, 1));
        EXPECT_EQ(big.model()->index(24).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)) << "25 December";
        EXPECT_EQ(big.model()->index(25).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red)) << "26 December";
        big.close();
        window.close();
    }
    TfrmVypocet vypocet(QDate(2026, 12, 24), [](const tools::Result&) {});
    EXPECT_EQ(vypocet.lblRozsah->palette().color(QPalette::WindowText), QColor(Qt::red));
    TfrmDMR dmr(QDate(2026, 12, 24), [](const tools::Result&) {});
    EXPECT_EQ(dmr.Memo1->palette().color(QPalette::Text), QColor(Qt::red));
    QApplication::setPalette(saved);
}

} // namespace
