// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The programs on a screen at scale 2 (QT_SCALE_FACTOR=2, two device pixels to a pixel): the moon, the
// biorhythm chart and the icons are drawn at the screen's resolution, not blown up from their pixels,
// and no fixed-size window cuts a text. The saved chart stays the chart of its pixels.
#include "tests/desktop/windowtour.h"

#include "calendar/dialogs/tmoon.h"
#include "calendar/sky/biorhythm.h"
#include "calendar/sky/biorytmy.h"
#include "desktop/programicon.h"
#include "reminder/frmmain.h"
#include "reminder/pictures.h"
#include "tests/support/modal.h"

#include <QToolButton>

namespace
{

// A picture of device pixels that only doubles the pixels of a picture half its size has every 2 x 2
// block in one colour; a picture drawn at the resolution has edges inside the blocks.
bool finerThanItsPixels(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb a = image.pixel(x, y);
            if (image.pixel(x + 1, y) != a || image.pixel(x, y + 1) != a || image.pixel(x + 1, y + 1) != a)
                return true;
        }
    return false;
}

TEST(ScaleTwo, TheScreenHasTwoDevicePixelsToAPixel)
{
    EXPECT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR=2 did not take";
}

TEST(ScaleTwo, TheMoonIsDrawnAtTheScreensResolution)
{
    for (const auto size : {moonpicture::MoonSize::ms64, moonpicture::MoonSize::ms32}) {
        SCOPED_TRACE(size == moonpicture::MoonSize::ms64 ? "64" : "32");
        TMoon moon(46000.0); // a day with a crescent: the shadow's edge crosses the disc
        moon.setMoonSize(size);
        const auto g = moonpicture::geometry(size);
        EXPECT_EQ(moon.size(), QSize(g.width, g.height)) << "the control keeps its size in pixels";
        const QImage shown = moon.grab().toImage();
        EXPECT_EQ(shown.size(), QSize(2 * g.width, 2 * g.height));
        EXPECT_TRUE(finerThanItsPixels(shown)) << "the moon is its small picture blown up";
    }
    // At scale 1 the picture is exactly the one of its pixels.
    EXPECT_EQ(moonpicture::shadedMoon(moonpicture::MoonSize::ms64, 100.0, 1), moonpicture::shadedMoon(moonpicture::MoonSize::ms64, 100.0));
}

TEST(ScaleTwo, TheBiorhythmChartIsDrawnAtTheScreensResolutionAndSavedAtItsPixels)
{
    FakeClock clock(QDate(2026, 12, 24));
    TfrmBiorytmy window(clock);
    whenModal([&](QWidget*) {
        const QPixmap shown = window.imgMain->pixmap();
        EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), 2.0);
        EXPECT_EQ(shown.size(), QSize(2 * biorhythm::kWidth, 2 * biorhythm::kHeight));
        EXPECT_TRUE(finerThanItsPixels(shown.toImage())) << "the chart is blown up";
        tour::expectTextsWhole(&window);
        window.btnKoniec->click();
    });
    window.open(false, true, {true, true, true}, {});
    EXPECT_EQ(window.chart().size(), QSize(biorhythm::kWidth, biorhythm::kHeight)) << "what is saved and printed";
}

TEST(ScaleTwo, IconsAreSharp)
{
    QTemporaryDir home;
    FakeClock clock(QDate(2026, 12, 24), QTime(10, 0));
    TfrmMain window(clock, {home.filePath(QStringLiteral("zorvanik.ini")), home.filePath(QStringLiteral("inf.dat")), {}, {}});
    const struct {
        const char* name;
        QIcon icon;
        int size;
    } rows[] = {
        {"tool bar: previous year", window.tbPrevYear->icon(), window.tbPrevYear->iconSize().width()},
        {"tool bar: large view", window.ToolButton1->icon(), window.ToolButton1->iconSize().width()},
        {"program icon", desktop::programIcon(QStringLiteral("sk.zorvanik.Zorvanik")), 32},
        {"reminder's icon", desktop::programIcon(QStringLiteral("sk.zorvanik.Reminder")), 48},
        {"tray icon in a 22-pixel panel", reminder::trayImage(0), 22},
        {"tray icon in a 32-pixel panel", reminder::trayImage(1), 32},
        {"reminder's title-bar button", reminder::captionPicture(reminder::CaptionPicture::Close, Qt::black), 12},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.icon.isNull());
        const QPixmap pixmap = row.icon.pixmap(QSize(row.size, row.size), 2.0);
        EXPECT_EQ(pixmap.width(), 2 * row.size) << "no picture at the screen's resolution";
        EXPECT_TRUE(finerThanItsPixels(pixmap.toImage())) << "a picture of " << row.size << " pixels blown up";
    }
}

// Fixed-size windows at scale 2: the fonts are measured at the finer resolution, where a text can need
// a pixel more than at scale 1.
TEST(ScaleTwo, NoFixedSizeWindowCutsAText)
{
    QTemporaryDir home;
    FakeClock clock(QDate(2026, 12, 24), QTime(10, 0));
    for (const bool slovak : {true, false}) {
        SCOPED_TRACE(slovak ? "Slovak" : "Czech");
        tour::calendarWindows(home, clock, slovak, [](QWidget*, const QString&) {});
        tour::greeter(home, clock, slovak, [](QWidget*, const QString&) {});
    }
    for (const auto language : {reminder::Language::Slovak, reminder::Language::Czech, reminder::Language::English}) {
        reminder::TfrmMain reminderWindow(clock, {home.filePath(QStringLiteral("reminder.dat")), home.filePath(QStringLiteral("entry.desktop")),
                                                  QStringLiteral("/usr/bin/reminder")},
                                          language);
        reminderWindow.timer()->stop();
        reminderWindow.show();
        tour::expectTextsWhole(&reminderWindow);
    }
}

// The check itself sees a cut: a label, a button and a check box narrower than their texts.
TEST(ScaleTwo, TheCutTextCheckSeesACutText)
{
    QWidget window;
    auto* label = new QLabel(QString::fromUtf8("Prepočet dní na roky"), &window);
    label->setObjectName(QStringLiteral("lblCut"));
    label->setGeometry(0, 0, 60, 20);
    auto* button = new QPushButton(QStringLiteral("&Pokračovať..."), &window);
    button->setGeometry(0, 30, 50, 24);
    auto* box = new QCheckBox(QString::fromUtf8("Spúšťať aplikáciu pri štarte"), &window);
    box->setGeometry(0, 60, 80, 20);
    auto* whole = new QLabel(QStringLiteral("OK"), &window);
    whole->setGeometry(0, 90, 60, 20);
    window.show();
    const QString cut = tour::cutTexts(&window).join(QStringLiteral("; "));
    for (const char* text : {"Prepočet dní na roky", "Pokračovať...", "Spúšťať aplikáciu pri štarte"})
        EXPECT_TRUE(cut.contains(QString::fromUtf8(text))) << text << " not seen as cut in: " << cut.toStdString();
    EXPECT_FALSE(cut.contains(QStringLiteral(": OK"))) << cut.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_SCALE_FACTOR", "2");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    return RUN_ALL_TESTS();
}
