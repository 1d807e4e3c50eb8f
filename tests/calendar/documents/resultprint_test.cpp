// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long result printed: every line on a page of its own count, the chosen pages only, and a file named
// for the print left as it was when the user stops it.
#include "calendar/documents/frminfo.h"
#include "platform/records.h"
#include "tests/calendar/documents/countedlines.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QPrinter>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// The pages of a PDF that Qt wrote.
int pdfPages(const QString& path)
{
    const QByteArray bytes = records::readWholeFile(path);
    return int(bytes.count("/Type /Page\n")) + int(bytes.count("/Type /Page\r"));
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setOutputFileName(path);
    return printer;
}

} // namespace

// The whole calendar's working days month by month are 720,000 lines: the text layout of them gave one
// empty page, as it did from some 150,000 lines on. Now the pages are as many as the lines need (an A4
// page holds some 60 of them), and a chosen range gives those pages.
TEST(ResultPrint, ALongResultTakesAsManyPagesAsItsLinesNeed)
{
    QTemporaryDir dir;
    TfrmInfo info;
    auto lines = std::make_shared<CountedLines>(150000);
    info.showResultLines(tools::Result{QStringLiteral("Počet pracovných dní"), {}, lines});
    ASSERT_TRUE(info.showsLongResult());

    const QString all = dir.filePath(QStringLiteral("all.pdf"));
    info.printTo(pdfPrinter(all).get());
    const int pages = pdfPages(all);
    EXPECT_GT(pages, 150000 / 100);
    EXPECT_LT(pages, 150000 / 30);
    EXPECT_EQ(lines->asked, 150000) << "every line once";

    const QString some = dir.filePath(QStringLiteral("some.pdf"));
    auto printer = pdfPrinter(some);
    printer->setPrintRange(QPrinter::PageRange);
    printer->setFromTo(2, 4);
    lines->asked = 0;
    info.printTo(printer.get());
    EXPECT_EQ(pdfPages(some), 3);
    EXPECT_LT(lines->asked, 400) << "only the lines of the chosen pages";
}

// Storno in the progress stops the print; the file named for it keeps what it held.
TEST(ResultPrint, StoppingTheProgressKeepsTheFile)
{
    QTemporaryDir dir;
    TfrmInfo info;
    info.showResultLines(tools::Result{QStringLiteral("Nadpis"), {}, std::make_shared<CountedLines>(720000)});
    const QString path = dir.filePath(QStringLiteral("old.pdf"));
    writeFile(path, "the old file");
    bool stopped = false;
    QTimer stop;
    stop.setInterval(5);
    QObject::connect(&stop, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* bar = qobject_cast<QProgressDialog*>(w); bar && bar->isVisible() && !stopped) {
                EXPECT_EQ(bar->labelText(), QStringLiteral("Tlačí sa..."));
                bar->cancel();
                stopped = true;
            }
    });
    stop.start();
    auto printer = pdfPrinter(path);
    info.printTo(printer.get());
    stop.stop();
    EXPECT_TRUE(stopped) << "the progress showed";
    EXPECT_EQ(records::readWholeFile(path), QByteArray("the old file"));
    EXPECT_EQ(printer->outputFileName(), path);
}
