// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The greeter's window over a fresh home folder: what it shows for the settings and inf.dat, and what
// "Od teraz nezobrazovať" removes (only the greeter's own start-up entry, then Meniny/Link).
#include "greeter/frmmeniny.h"

#include "desktop/shortcut.h"
#include "platform/application.h"
#include "platform/datevalue.h"
#include "platform/folders.h"
#include "platform/inifile.h"
#include "tests/support/scopedenv.h"
#include "tests/support/testfiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace
{

class GreeterTest : public ::testing::Test
{
    QTemporaryDir m_dir; // first: the members below are made from it

protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Application::setErrorSink([this](const QString& message, QWidget*) { errors.append(message); });
        // Any message box is recorded and closed, so that a test never waits for a user.
        QObject::connect(&m_boxes, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.append(box->text());
                box->reject();
            }
        });
        m_boxes.start(5);
    }
    void TearDown() override
    {
        window.reset();
        Application::setErrorSink({});
    }

    TfrmMeniny& open(const QDate& today = QDate(2024, 12, 23))
    {
        clock.set(today);
        window = std::make_unique<TfrmMeniny>(clock, GreeterPaths::standard());
        window->show();
        QApplication::processEvents();
        return *window;
    }

    // The user's way out: tick the box or not, then "&OK".
    void closeWith(bool ticked)
    {
        window->chkNezobrazovat->setChecked(ticked);
        window->btnOK->click();
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
    }

    void writeInformations(int count)
    {
        TInformacie list;
        for (int i = 0; i < count; ++i)
            list.AddItem({3, 0, datevalue::fromDate(QDate(2024, 12, 24 + i)), QStringLiteral("udalosti %1").arg(i + 1)});
        list.SaveToFile(informacie::FilePath());
    }

    void writeSettings(const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(folders::settingsDir()));
        writeFile(folders::settingsFile(), bytes);
    }
    QString link() const { return IniFile(folders::settingsFile()).readString(u"Meniny"_qs, u"Link"_qs); }

    // The entry the main program writes for the greeter.
    void writeOwnEntry()
    {
        TShortCut s;
        s.Path = QStringLiteral("/usr/bin/meniny");
        s.WorkingDirectory = QStringLiteral("/usr/bin");
        s.Description = QStringLiteral("Meniny");
        CreateShortcut(s, entry);
    }

    const QString home = m_dir.path();
    const QString entry = home + QStringLiteral("/.config/autostart/meniny.desktop");
    FakeClock clock;
    std::unique_ptr<TfrmMeniny> window;
    QStringList errors;
    QStringList boxes;

private:
    ScopedEnv m_home{"HOME", home.toUtf8()};
    ScopedEnv m_config{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv m_data{"XDG_DATA_HOME", std::nullopt};
    ScopedEnv m_configDirs{"XDG_CONFIG_DIRS", std::nullopt};
    QTimer m_boxes;
};

} // namespace

TEST_F(GreeterTest, TitleAndNamesWithoutAnySettingsFile)
{
    TfrmMeniny& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Zorvanik Pro 2.0 - Meniny:"));
    EXPECT_EQ(w.gbSK->title(), QStringLiteral("Meniny SK"));
    EXPECT_EQ(w.lblSK->text(), QStringLiteral("Dnes - Nadežda"));
    EXPECT_EQ(w.lblSKZajtra->text(), QStringLiteral("Zajtra - Adam, Eva"));
    EXPECT_EQ(w.lblCZ->text(), QStringLiteral("Dnes - Vlasta"));
    EXPECT_EQ(w.chkNezobrazovat->text(), QStringLiteral("Od teraz &nezobrazovať"));
    EXPECT_FALSE(w.chkNezobrazovat->isChecked());
    EXPECT_TRUE(w.btnOK->isDefault());
    EXPECT_EQ(w.gbInformacie, nullptr);
    EXPECT_EQ(w.lblSK->textFormat(), Qt::PlainText);
    EXPECT_TRUE(errors.isEmpty());
    // Closing without the tick writes nothing.
    closeWith(false);
    EXPECT_FALSE(QFileInfo::exists(folders::settingsFile()));
}

TEST_F(GreeterTest, CzechInterface)
{
    writeSettings("[Moznosti]\nPSlovencina=0\n");
    TfrmMeniny& w = open();
    EXPECT_EQ(w.gbSK->title(), QStringLiteral("Jmeniny SK"));
    EXPECT_EQ(w.gbCZ->title(), QStringLiteral("Jmeniny CZ"));
    EXPECT_EQ(w.lblCZZajtra->text(), QStringLiteral("Zítra - Adam, Eva"));
    EXPECT_EQ(w.chkNezobrazovat->text(), QStringLiteral("Od teď &nezobrazovat"));
}

TEST_F(GreeterTest, InformationGroupForZeroOneAndFiveInformations)
{
    for (int count : {0, 1, 5}) {
        SCOPED_TRACE(count);
        writeInformations(count);
        TfrmMeniny& w = open();
        if (count == 0) {
            EXPECT_EQ(w.gbInformacie, nullptr);
            continue;
        }
        ASSERT_NE(w.gbInformacie, nullptr);
        EXPECT_EQ(w.gbInformacie->title(), QStringLiteral("Informácie:"));
        EXPECT_EQ(w.gbInformacie->height(), count * 24 + 25);
        EXPECT_GT(w.gbInformacie->y(), w.Panel1->geometry().bottom());
        EXPECT_TRUE(w.geometry().contains(w.gbInformacie->geometry().translated(w.pos())));
        ASSERT_EQ(w.lblInformacie.size(), count);
        for (int i = 0; i < count; ++i) {
            const QLabel* line = w.lblInformacie.at(i);
            EXPECT_EQ(line->text(), QStringLiteral("%1 dní do udalosti %2").arg(i + 1).arg(i + 1));
            EXPECT_EQ(line->textFormat(), Qt::PlainText);
            EXPECT_NEAR(QRectF(line->geometry()).center().y(), (i + 1) * 24 + 7, 1.0); // 14 high at i × 24
            EXPECT_EQ(line->x(), 8);
        }
        closeWith(false);
    }
}

TEST_F(GreeterTest, InformationsSwitchedOffShowOnlyTheNames)
{
    writeInformations(3);
    writeSettings("[Stavovy]\nMeniny=0\n");
    TfrmMeniny& w = open();
    EXPECT_EQ(w.gbInformacie, nullptr);
    EXPECT_EQ(w.lblSK->text(), QStringLiteral("Dnes - Nadežda"));
}

TEST_F(GreeterTest, DamagedInformationsFileShowsItsErrorAndTheNamesStillAppear)
{
    writeInformations(1);
    QByteArray bytes = readFile(informacie::FilePath());
    bytes.append(QByteArray(30, 'x')); // a second record cut short
    writeFile(informacie::FilePath(), bytes);
    TfrmMeniny& w = open();
    for (int i = 0; i < 100 && errors.isEmpty(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("inf.dat")));
    EXPECT_EQ(w.lblSK->text(), QStringLiteral("Dnes - Nadežda"));
    ASSERT_EQ(w.lblInformacie.size(), 1); // the whole record before the damage
    EXPECT_EQ(w.lblInformacie.at(0)->text(), QStringLiteral("1 dní do udalosti 1"));
}

TEST_F(GreeterTest, InformationTextIsNeverMarkup)
{
    TInformacie list;
    list.AddItem({3, 0, datevalue::fromDate(QDate(2024, 12, 24)), QStringLiteral("<b>Vianoc</b>")});
    list.SaveToFile(informacie::FilePath());
    TfrmMeniny& w = open();
    ASSERT_EQ(w.lblInformacie.size(), 1);
    EXPECT_EQ(w.lblInformacie.at(0)->textFormat(), Qt::PlainText);
    EXPECT_EQ(w.lblInformacie.at(0)->text(), QStringLiteral("1 dní do <b>Vianoc</b>"));
}

TEST_F(GreeterTest, TickedBoxDeletesOnlyTheOwnEntryAndEmptiesLink)
{
    const QString document = home + QStringLiteral("/diplomovka.odt");
    writeFile(document, "thesis");
    const QByteArray foreign = "[Desktop Entry]\nType=Application\nName=Meniny\nExec=/opt/other/meniny\n";
    struct Row {
        const char* name;
        bool ownEntry;        // the main program's entry is in the autostart folder
        bool foreignEntry;    // another program's meniny.desktop is there instead
        QString link;         // Meniny/Link before
        bool ticked;
        bool entryAfter;      // a meniny.desktop is still there
        QString linkAfter;
    };
    const Row rows[] = {
        {"own entry: deleted, key emptied", true, false, entry, true, false, {}},
        {"Link naming another file: that file is left alone, our entry goes", true, false, document, true,
         false, {}},
        {"foreign entry of the same name is left alone", false, true, entry, true, true, {}},
        {"vanished entry: the key is emptied, no error", false, false, entry, true, false, {}},
        {"box not ticked: nothing changes", true, false, entry, false, true, entry},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(entry);
        if (row.ownEntry)
            writeOwnEntry();
        if (row.foreignEntry)
            writeFile(entry, foreign);
        writeSettings("; kept\r\n[Moznosti]\r\nPSlovencina=1\r\n[Meniny]\r\nLink=" + row.link.toUtf8() +
                      "\r\n[Program]\r\nLeft=7\r\n");
        open();
        closeWith(row.ticked);
        EXPECT_EQ(QFileInfo::exists(entry), row.entryAfter);
        if (row.foreignEntry)
            EXPECT_EQ(readFile(entry), foreign);
        EXPECT_EQ(readFile(document), QByteArray("thesis"));
        EXPECT_EQ(link(), row.linkAfter);
        // Only the one key changes; comments, line endings and the other keys stay.
        EXPECT_EQ(readFile(folders::settingsFile()),
                  "; kept\r\n[Moznosti]\r\nPSlovencina=1\r\n[Meniny]\r\nLink=" + row.linkAfter.toUtf8() +
                      "\r\n[Program]\r\nLeft=7\r\n");
        EXPECT_TRUE(boxes.isEmpty());
        EXPECT_TRUE(errors.isEmpty());
    }
}
