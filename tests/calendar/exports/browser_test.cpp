// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A month export as a browser reads it: Chromium's DOM of the page must hold the Slovak and Czech letters
// (the page declares its code page) and the cells in their order. Skipped where Chromium is missing.
#include "calendar/exports/monthexport.h"
#include "tests/support/qtprint.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(Browser, MonthExportReadsRightInChromium)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium is not installed";

    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("február 2024.htm"));
    tools::MonthExport settings;
    settings.columns = {QStringLiteral("Dátum"), QStringLiteral("Skratka dne (česky)"),
                        QStringLiteral("Mená (slovenské)"), QStringLiteral("Jména (česká)")};
    settings.headingForm = 6;
    settings.background = QColor(0xA6, 0xCA, 0xF0);
    settings.text = Qt::black;
    tools::monthHtml(settings, 2, QStringLiteral("2024"), 2024).save(page);

    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--disable-dev-shm-usage"),
                          QStringLiteral("--user-data-dir=") + dir.filePath(QStringLiteral("profile")),
                          QStringLiteral("--dump-dom"),
                          QUrl::fromLocalFile(page).toString()};
    // The sandbox cannot start as root; as any other user it stays on.
    if (::geteuid() == 0)
        arguments.prepend(QStringLiteral("--no-sandbox"));
    QProcess browser;
    browser.setProcessChannelMode(QProcess::SeparateChannels);
    browser.start(chromium, arguments);
    // About a second on an idle machine; a busy one (the whole suite's tests in parallel) can take far
    // longer to start a browser.
    const bool finished = browser.waitForFinished(240000);
    if (!finished)
        browser.kill();
    ASSERT_TRUE(finished) << "chromium did not finish within four minutes";
    ASSERT_EQ(browser.exitCode(), 0) << browser.readAllStandardError().toStdString();
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());

    EXPECT_TRUE(dom.contains(QStringLiteral("<title>Február / Únor, 2024</title>"))) << dom.left(400).toStdString();
    EXPECT_TRUE(dom.contains(QStringLiteral("<h3>Február / Únor, 2024</h3>")));
    // The text of each row's cells (the no-break spaces around them dropped).
    QStringList rows;
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<t[hd]>(.*?)</t[hd]>"));
    for (const QRegularExpressionMatch& r : row.globalMatch(dom)) {
        QStringList cells;
        for (const QRegularExpressionMatch& c : cell.globalMatch(r.captured(1)))
            cells << c.captured(1).replace(QStringLiteral("&nbsp;"), QString()).replace(QChar(0xA0), QString());
        rows << cells.join(u'|');
    }
    ASSERT_EQ(rows.size(), 30);
    EXPECT_EQ(rows[0], QStringLiteral("Dátum|Skratka dne|Mená|Jména"));
    EXPECT_EQ(rows[1], QStringLiteral("1.2.2024|Čt|Tatiana|Hynek"));
    EXPECT_EQ(rows[29], QStringLiteral("29.2.2024|Čt|Radomír|Horymír"));
    for (const QString& r : rows)
        EXPECT_FALSE(r.contains(QChar(0xFFFD)) || r.contains(QStringLiteral("Ă")) || r.contains(QStringLiteral("Ã")))
            << r.toStdString();
}
