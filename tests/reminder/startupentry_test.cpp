// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder's start-up entry: written, marked and deleted at closing, another program's entry left
// alone, the box ticked as the entry is.
#include "tests/reminder/windows_fixture.h"

namespace
{

TEST_F(ReminderWindow, StartupEntryIsWrittenMarkedAndDeletedAtClosing)
{
    open();
    window->FormActivate();
    auto* box = child<QCheckBox>(window.get(), "chkPCStart");
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
    closeWindow();
    const StartupEntry entry = readStartupEntry(linkPath);
    EXPECT_TRUE(entry.isOn());
    EXPECT_EQ(entry.exec, QStringList{programPath});
    EXPECT_TRUE(readFile(linkPath).contains("Exec=\"/opt/Zorvanik Pro/bin/reminder\"\n"));
    EXPECT_TRUE(readFile(linkPath).contains("Path=/opt/Zorvanik Pro/bin\n"));

    open();
    window->FormActivate();
    EXPECT_TRUE(child<QCheckBox>(window.get(), "chkPCStart")->isChecked());
    child<QCheckBox>(window.get(), "chkPCStart")->setChecked(false);
    closeWindow();
    EXPECT_FALSE(QFileInfo::exists(linkPath));
    EXPECT_TRUE(shown.empty());
}

TEST_F(ReminderWindow, AnotherProgramsEntryIsNotTickedNorChangedNorDeleted)
{
    const QByteArray foreign = "[Desktop Entry]\nType=Application\nName=Reminder\nExec=/usr/bin/other-reminder\n";
    QDir().mkpath(QFileInfo(linkPath).absolutePath());
    writeFile(linkPath, foreign);
    open();
    window->FormActivate();
    auto* box = child<QCheckBox>(window.get(), "chkPCStart");
    EXPECT_FALSE(box->isChecked());
    closeWindow();
    EXPECT_EQ(readFile(linkPath), foreign) << "unticked: left alone";
    EXPECT_TRUE(shown.empty());

    // Ticked: not overwritten, and the box says why in the interface language, to its last word.
    const struct {
        Language language;
        QString reason;
    } rows[] = {
        {Language::English, QStringLiteral("%1: another program's start-up entry has this name; it is left as it is")
                                .arg(linkPath)},
        {Language::Slovak, QStringLiteral("Súbor %1 sa nepodarilo uložiť: položka spúšťania s týmto názvom patrí "
                                          "inému programu, ponechaná je bez zmeny.")
                               .arg(linkPath)},
        {Language::Czech, QStringLiteral("Soubor %1 se nepodařilo uložit: položka spouštění s tímto názvem patří "
                                         "jinému programu, ponechána je beze změny.")
                              .arg(linkPath)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(int(r.language));
        shown.clear();
        open(r.language);
        window->FormActivate();
        child<QCheckBox>(window.get(), "chkPCStart")->setChecked(true);
        closeWindow();
        EXPECT_EQ(readFile(linkPath), foreign) << "ticked: not overwritten";
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text.toStdString(),
                  (CaptionsOf(r.language).startupEntryNotWritten + u'\n' + r.reason).toStdString());
    }
}

TEST_F(ReminderWindow, SwitchedOffEntryIsNotTickedAndTickingIsForgottenOnActivation)
{
    open();
    child<QCheckBox>(window.get(), "chkPCStart")->setChecked(true);
    closeWindow();
    writeFile(linkPath, readFile(linkPath) + "X-GNOME-Autostart-enabled=false\n");
    open();
    window->FormActivate();
    EXPECT_FALSE(child<QCheckBox>(window.get(), "chkPCStart")->isChecked());
    QFile::remove(linkPath);
    child<QCheckBox>(window.get(), "chkPCStart")->setChecked(true);
    window->FormActivate();
    EXPECT_FALSE(child<QCheckBox>(window.get(), "chkPCStart")->isChecked()) << "each activation reads the entry";
}

TEST_F(ReminderWindow, EntryThatCannotBeWrittenIsTold)
{
    QDir().mkpath(home.filePath(QStringLiteral(".config")));
    writeFile(QFileInfo(linkPath).absolutePath(), "a file where the autostart folder would be");
    open(Language::Czech);
    child<QCheckBox>(window.get(), "chkPCStart")->setChecked(true);
    closeWindow();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(shown[0].text.startsWith(CaptionsOf(Language::Czech).startupEntryNotWritten));
}

// The start-up box tells the entry as it is while the start pass's pop-up stands over the window.
TEST_F(ReminderWindow, StartupBoxIsTickedWhileTheStartPassPopupIsOpen)
{
    open();
    window->FormActivate();
    child<QCheckBox>(window.get(), "chkPCStart")->setChecked(true);
    closeWindow();
    ASSERT_TRUE(readStartupEntry(linkPath).isOn());

    TEvent E;
    E.DayKind = dkGroup;
    SetEventDay(E, 1, kRuleMonth, kRuleYear); // every day
    E.TimeKind = tkPCStart;
    E.Message.setText(QStringLiteral("ranná káva"));
    TReminder one;
    one.AddEvent(E);
    one.SaveToFile(dataPath);
    open();
    bool ticked = false;
    bool popupSeen = false;
    onNextModal([&](QWidget* modal) {
        popupSeen = qobject_cast<TfrmUdalosti*>(modal) != nullptr;
        ticked = child<QCheckBox>(window.get(), "chkPCStart")->isChecked();
        QTest::mouseClick(child<QPushButton>(modal, "btnPokracovat"), Qt::LeftButton);
    });
    window->FormActivate();
    EXPECT_TRUE(popupSeen);
    EXPECT_TRUE(ticked);
}

} // namespace
