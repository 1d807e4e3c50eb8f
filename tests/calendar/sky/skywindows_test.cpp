// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/dialogs/colourbox.h"
#include "calendar/dialogs/tmoon.h"
#include "calendar/documents/frminfo.h"
#include "calendar/model/moon.h"
#include "calendar/model/moonpicture.h"
#include "calendar/sky/biorytmy.h"
#include "calendar/sky/denmes.h"
#include "calendar/sky/fazy.h"
#include "calendar/sky/printpic.h"
#include "calendar/sky/skytexts.h"
#include "platform/clock.h"
#include "platform/datevalue.h"
#include "platform/records.h"
#include "tests/support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

TEST(TMoon, SizeAndDate)
{
    const double fullMoon = NextMoonPhase(2, datevalue::fromYmd(2024, 1, 20));
    TMoon moon(fullMoon);
    EXPECT_EQ(moon.size(), QSize(64, 64));
    EXPECT_EQ(moon.Picture(), moonpicture::shadedMoon(moonpicture::MoonSize::ms64, moon.angle()));
    moon.setMoonSize(TMoon::TMoonSize::ms32);
    EXPECT_EQ(moon.size(), QSize(32, 32));
    EXPECT_EQ(moon.Date(), fullMoon);
    EXPECT_EQ(moon.Picture(), moonpicture::shadedMoon(moonpicture::MoonSize::ms32, moon.angle()));
    const double newMoon = NextMoonPhase(0, fullMoon);
    moon.setDate(newMoon);
    EXPECT_EQ(moon.Picture().pixel(15, 14) & 0xFFFFFF, 0u);
    EXPECT_EQ(moon.grab().toImage().convertToFormat(QImage::Format_RGB32), moon.Picture());
}

TEST(TfrmFazyMesiaca, TextsResultsAndPickers)
{
    TfrmFazyMesiaca window(QDate(2024, 1, 15));
    QString shown[2];
    window.setDocumentViewer([&](const QString& sk, const QString& cz) { shown[0] = sk, shown[1] = cz; });
    for (bool slovak : {false, true}) {
        whenModal([&](QWidget* w) {
            EXPECT_EQ(w, &window);
            EXPECT_EQ(window.windowTitle(), skytexts::fazyCaptions(slovak).window);
            EXPECT_EQ(window.lblDna->text(), QStringLiteral("Fáza dňa:"));
            EXPECT_EQ(window.btnOK->text(), QStringLiteral("&OK"));
            EXPECT_EQ(window.btnInfo->text(),
                      slovak ? QStringLiteral("&Informácie") : QStringLiteral("&Informace"));
            EXPECT_EQ(window.gbAktualna->title(), skytexts::fazyCaptions(slovak).gbAktualna);
            const auto lines = skytexts::phaseLines(QDate(2024, 1, 15), slovak);
            EXPECT_EQ(window.lblPrevNew->text(), lines[0]);
            EXPECT_EQ(window.lblNextLast->text(), lines[7]);
            EXPECT_EQ(window.focusWidget(), window.btnOK);
            window.btnInfo->click();
            window.btnOK->click();
        });
        window.open(slovak, {});
    }
    EXPECT_EQ(shown[0], QStringLiteral("FAZYSK"));
    EXPECT_EQ(shown[1], QStringLiteral("FAZYCZ"));

    // The moon follows dtpDna; dtpFazy refills the lines; no date before the calendar reform.
    window.dtpDna->setDate(QDate(2024, 1, 11));
    EXPECT_EQ(window.moonMain->Date(), datevalue::fromYmd(2024, 1, 11));
    window.dtpFazy->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(window.lblNextFull->text(), skytexts::phaseLines(QDate(2024, 3, 1), true)[6]);
    window.dtpFazy->setDate(QDate(1582, 10, 20));
    EXPECT_EQ(window.dtpFazy->date(), skytexts::phasesMinimumDate());
    for (QLabel* label : {window.lblPrevNew, window.lblPrevFirst, window.lblNextNew})
        EXPECT_FALSE(label->text().contains(QStringLiteral("1899"))) << label->text().toStdString();

    // A later opening keeps the dates the user left.
    whenModal([&](QWidget*) { window.btnOK->click(); });
    window.open(true, {});
    EXPECT_EQ(window.dtpDna->date(), QDate(2024, 1, 11));
}

TEST(TfrmBiorytmy, OpeningChecksAndTexts)
{
    FakeClock clock(QDate(2026, 12, 24));
    TfrmBiorytmy window(clock);
    whenModal([&](QWidget*) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Kondiciogram"));
        EXPECT_EQ(window.chkDusevny->text(), QStringLiteral("&Duševní"));
        EXPECT_EQ(window.btnTlac->text(), QStringLiteral("&Tisk"));
        EXPECT_EQ(window.dtpNarodenie->date(), QDate(1970, 1, 1));
        EXPECT_EQ(window.dtpZobraz->date(), QDate(2026, 12, 24));
        EXPECT_EQ(window.dtpZobraz->displayFormat(), QStringLiteral("M / yyyy"));
        EXPECT_FALSE(window.chkPsychicky->isChecked());
        window.chkFyzicky->setChecked(false);
        window.btnKoniec->click();
    });
    const auto checks = window.open(false, true, {true, false, true}, {});
    EXPECT_EQ(checks, (TfrmBiorytmy::Checks{false, false, true}));
    // The chart shows what the model draws for these inputs.
    const auto chart = biorhythm::layoutChart(QDate(1970, 1, 1), QDate(2026, 12, 24), QDate(2026, 12, 24),
                                              {false, false, true}, false);
    EXPECT_EQ(window.chart(), biorhythm::chartImage(chart, biorhythm::defaultColours()));

    // Without the reset mark the dates of the last use stay.
    window.dtpNarodenie->setDate(QDate(1985, 6, 1));
    whenModal([&](QWidget*) { window.btnKoniec->click(); });
    window.open(true, false, {true, true, true}, {});
    EXPECT_EQ(window.dtpNarodenie->date(), QDate(1985, 6, 1));
    EXPECT_EQ(window.chkFyzicky->text(), QStringLiteral("&Fyzický"));
}

TEST(TfrmBiorytmy, SavesTheChartAsBmpAtomically)
{
    FakeClock clock(QDate(2026, 12, 24));
    TfrmBiorytmy window(clock);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graf.bmp"));
    window.saveChart(path);
    QImage back(path, "BMP");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), window.chart());
    EXPECT_TRUE(QFile(path).open(QIODevice::ReadOnly));
    EXPECT_EQ(QFile(path).size(), QFileInfo(path).size());
    EXPECT_TRUE(QFile::exists(path));
}

TEST(TfrmBiorytmy, SaveErrorsGiveTheSystemsReasonAndNeverACutFile)
{
    FakeClock clock(QDate(2026, 12, 24));
    TfrmBiorytmy window(clock);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graf.bmp"));
    records::saveAtomically(path, QByteArray("old picture"));

    // No room: a file-size limit below the picture's size.
    struct rlimit old {
    };
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString message;
    try {
        window.saveChart(path);
    } catch (const IoError& e) {
        message = e.message();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(message.contains(QStringLiteral("graf.bmp"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("large"), Qt::CaseInsensitive)) << message.toStdString();
    EXPECT_EQ(records::readWholeFile(path), QByteArray("old picture"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("graf.bmp")});
}

TEST(TfrmBiorytmy, SaveIntoAReadOnlyFolderFails)
{
    FakeClock clock(QDate(2026, 12, 24));
    TfrmBiorytmy window(clock);
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(locked).isWritable())
        GTEST_SKIP() << "running as a user that may write anywhere";
    EXPECT_THROW(window.saveChart(locked + QStringLiteral("/graf.bmp")), IoError);
    EXPECT_FALSE(QFile::exists(locked + QStringLiteral("/graf.bmp")));
}

TEST(TfrmBiorytmy, SaveDialogStartsInThePicturesFolder)
{
    FakeClock clock(QDate(2026, 12, 24));
    TfrmBiorytmy window(clock);
    QString errors;
    window.setErrorSink([&](const std::exception& e) { errors += QString::fromLocal8Bit(e.what()); });
    whenModal([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("SaveDialog1"));
        EXPECT_EQ(static_cast<QFileDialog*>(dialog)->directory().absolutePath(),
                  QDir(TfrmBiorytmy::saveFolder()).absolutePath());
        EXPECT_EQ(static_cast<QFileDialog*>(dialog)->defaultSuffix(), QStringLiteral("bmp"));
        static_cast<QFileDialog*>(dialog)->reject();
    });
    window.btnUlozitClick();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_NE(TfrmBiorytmy::saveFolder(), QString());
}

TEST(TfrmBiorytmy, PrintsThePageWithItsLegend)
{
    FakeClock clock(QDate(2026, 12, 24));
    TfrmBiorytmy window(clock);
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("graf.pdf")));
    window.printTo(&printer);
    const QImage& page = window.frmPrintPic()->page();
    ASSERT_EQ(page.size(), QSize(474, 310));
    EXPECT_EQ(page.copy(0, 16, 465, 161).pixel(100, 100), window.chart().pixel(100, 100));
    EXPECT_EQ(page.pixel(176 + 17, 184 + 7) & 0xFFFFFF, 0xFF0000u);
    QFile pdf(dir.filePath(QStringLiteral("graf.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST(TfrmDenMes, WritesTheSignsAndClosesWithTheViewer)
{
    TfrmInfo info;
    TfrmDenMes window(&info);
    whenModal([&](QWidget*) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Vyberte si den narození"));
        // The main window's date, however early, is kept.
        EXPECT_EQ(window.dtpDatum->date(), QDate(1, 1, 1));
        window.dtpDatum->setDate(QDate(2020, 2, 15));
        whenModal([&](QWidget* viewer) {
            EXPECT_EQ(viewer, &info);
            const QString text = info.memMain->toPlainText();
            EXPECT_TRUE(text.startsWith(QStringLiteral("Hledané znamení pro datum: 15.2.2020")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("zvěrokruhu pro zadaný dátum je : Krysa")));
            info.btnOK->click();
        });
        window.btnOK->click();
    });
    window.open(QDate(1, 1, 1), false, {});
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());

    info.clear();
    whenModal([&](QWidget*) { window.btnStorno->click(); });
    window.open(QDate(9999, 12, 31), true, {});
    EXPECT_EQ(window.dtpDatum->date(), QDate(9999, 12, 31));
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(info.memMain->toPlainText().isEmpty());
}

// Screen readers reach every control by a name in the interface language.
TEST(SkyWindows, EveryControlHasAnAccessibleName)
{
    FakeClock clock(QDate(2026, 12, 24));
    TfrmBiorytmy chart(clock);
    TfrmFazyMesiaca phases(QDate(2026, 12, 24));
    TfrmInfo info;
    TfrmDenMes signs(&info);
    chart.applyLanguage(false);
    phases.applyLanguage(false);
    whenModal([&](QWidget*) { signs.btnStorno->click(); });
    signs.open(QDate(2026, 12, 24), false, {});
    for (QWidget* window : std::initializer_list<QWidget*>{&chart, &phases, &signs}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const bool named = !w->accessibleName().isEmpty() || qobject_cast<QGroupBox*>(w) ||
                               qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w);
            EXPECT_TRUE(named) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(chart.colbDusevny->accessibleName(), QStringLiteral("Duševní"));
    EXPECT_EQ(chart.dtpNarodenie->accessibleName(), QStringLiteral("Datum narození:"));
    EXPECT_EQ(phases.dtpFazy->accessibleName(), QStringLiteral("Fáze měsíce vzhledem k datumu:"));
    // The chart says what it shows: the three cycles on the shown day, following the pickers.
    chart.dtpNarodenie->setDate(QDate(1990, 5, 17));
    chart.dtpZobraz->setDate(QDate(1990, 5, 17));
    EXPECT_EQ(chart.imgMain->accessibleDescription(),
              QStringLiteral("17.5.1990: Fyzický 0 %, Psychický 0 %, Duševní 0 %"));
}
