// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/settings/settings.h"
#include "platform/inifile.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using core::Settings;

namespace
{

TEST(Settings, TableHoldsEveryKeyOnceWithItsDefault)
{
    struct Row {
        const char* section;
        const char* key;
        QString written;
    };
    // The defaults as the settings save writes them into an empty file.
    const Row rows[] = {
        {"Moznosti", "CislovatTyzdne", "0"},
        {"Moznosti", "VypisatDnesnyDen", "1"},
        {"Moznosti", "ZakruzkovatDnesnyDen", "1"},
        {"Moznosti", "Fyz", "1"},
        {"Moznosti", "Psy", "1"},
        {"Moznosti", "Dus", "1"},
        {"Moznosti", "Slovencina", "1"},
        {"Moznosti", "PSlovencina", "1"},
        {"Meniny", "Link", ""},
        {"Program", "Left", "50"},
        {"Program", "Top", "50"},
        {"Colors", "Back", "16777215"},
        {"Colors", "Text", "-2147483640"},
        {"Colors", "TitleBack", "-2147483646"},
        {"Colors", "TitleText", "16777215"},
        {"Colors", "TrailingText", "-2147483645"},
        {"Colors", "EvenBack", "-2147483643"},
        {"Colors", "OddBack", "-2147483621"},
        {"Colors", "EvenText", "0"},
        {"Colors", "OddText", "0"},
        {"Colors", "HolidayText", "255"},
        {"Design", "FormType", "0"},
        {"Design", "BigLeft", "50"},
        {"Design", "BigTop", "50"},
        {"Design", "BigWidth", "600"},
        {"Design", "BigHeight", "400"},
    };
    IniFile file;
    core::writeSettings(file, core::defaultSettings());
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.section) + "/" + row.key);
        EXPECT_TRUE(file.hasKey(row.section, row.key));
        EXPECT_EQ(file.readString(row.section, row.key, QStringLiteral("missing")), row.written);
    }
    // The status-line keys belong to their dialog, not to the save on closing.
    EXPECT_FALSE(file.hasSection(QStringLiteral("Stavovy")));

    std::set<std::string> seen;
    for (const core::SettingKey& k : core::settingKeys())
        EXPECT_TRUE(seen.insert(std::string(k.section) + "/" + k.key).second) << k.key;
    // Beside them the two status-line keys and Moznosti/SviatkyPodlaZakona, written by its menu item.
    EXPECT_FALSE(file.hasKey("Moznosti", "SviatkyPodlaZakona"));
    EXPECT_EQ(seen.size(), std::size(rows) + 3);
}

TEST(Settings, NoFileGivesTheDefaults)
{
    const Settings s = core::readSettings(IniFile());
    EXPECT_EQ(s, core::defaultSettings());
    EXPECT_FALSE(s.cislovatTyzdne);
    EXPECT_TRUE(s.vypisatDnesnyDen);
    EXPECT_TRUE(s.zakruzkovatDnesnyDen);
    EXPECT_TRUE(s.slovencina);
    EXPECT_TRUE(s.pSlovencina);
    EXPECT_EQ(s.left, 50);
    EXPECT_EQ(s.top, 50);
    EXPECT_EQ(s.sekundy, 5);
    EXPECT_TRUE(s.stavovyMeniny);
    EXPECT_FALSE(s.formType);
    EXPECT_EQ(s.text, core::systemColour(8));
}

TEST(Settings, ValuesAreReadAsTheOtherProgramsWriteThem)
{
    struct Row {
        const char* name;
        QByteArray ini;
        std::function<bool(const Settings&)> holds;
    };
    const Row rows[] = {
        {"any non-zero boolean is true", "[Moznosti]\nPSlovencina=2\nCislovatTyzdne=-1\n",
         [](const Settings& s) { return s.pSlovencina && s.cislovatTyzdne; }},
        {"zero is false", "[Moznosti]\nSlovencina=0\nPSlovencina=0\n",
         [](const Settings& s) { return !s.slovencina && !s.pSlovencina; }},
        {"not a number gives the default", "[Program]\nLeft=abc\nTop=\n[Stavovy]\nSekundy=5s\n",
         [](const Settings& s) { return s.left == 50 && s.top == 50 && s.sekundy == 5; }},
        {"names match without regard to case", "[moznosti]\ncislovattyzdne=1\n[COLORS]\nback=255\n",
         [](const Settings& s) { return s.cislovatTyzdne && s.back == 255; }},
        {"a system colour is a negative number", "[Colors]\nTitleText=-2147483635\n",
         [](const Settings& s) { return s.titleText == core::systemColour(13); }},
        {"the greeter's start-up entry is a plain string",
         "[Meniny]\nLink=/home/a/.config/autostart/meniny.desktop\n",
         [](const Settings& s) {
             return s.link == QStringLiteral("/home/a/.config/autostart/meniny.desktop");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.holds(core::readSettings(IniFile::fromBytes(row.ini))));
    }
}

TEST(Settings, SaveKeepsWhatTheProgramDoesNotOwn)
{
    const QByteArray before = "; written by hand\n[Stavovy]\nSekundy=9\nMeniny=0\n[Greeter]\nX=1\n"
                              "[Moznosti]\nUnknown=keep me\nCislovatTyzdne=0\n";
    IniFile file = IniFile::fromBytes(before);
    Settings s = core::readSettings(file);
    s.cislovatTyzdne = true;
    s.back = core::systemColour(5);
    core::writeSettings(file, s);

    const IniFile after = IniFile::fromBytes(file.toBytes());
    EXPECT_EQ(after.readString("Stavovy", "Sekundy"), QStringLiteral("9"));
    EXPECT_EQ(after.readString("Stavovy", "Meniny"), QStringLiteral("0"));
    EXPECT_EQ(after.readString("Greeter", "X"), QStringLiteral("1"));
    EXPECT_EQ(after.readString("Moznosti", "Unknown"), QStringLiteral("keep me"));
    EXPECT_EQ(after.readString("Moznosti", "CislovatTyzdne"), QStringLiteral("1"));
    EXPECT_EQ(after.readString("Colors", "Back"), QStringLiteral("-2147483643"));
    EXPECT_TRUE(file.toBytes().startsWith("; written by hand\n"));
    EXPECT_EQ(core::readSettings(after), s);
}

TEST(Settings, SaveIntoAnEmptyFileWritesTheKeysInTheirOrder)
{
    IniFile file;
    core::writeSettings(file, core::defaultSettings());
    const QByteArray expected = "[Moznosti]\nCislovatTyzdne=0\nVypisatDnesnyDen=1\nZakruzkovatDnesnyDen=1\n"
                                "Slovencina=1\nPSlovencina=1\nFyz=1\nPsy=1\nDus=1\n"
                                "[Meniny]\nLink=\n"
                                "[Program]\nLeft=50\nTop=50\n"
                                "[Colors]\nBack=16777215\nText=-2147483640\nTitleBack=-2147483646\n"
                                "TitleText=16777215\nTrailingText=-2147483645\nEvenBack=-2147483643\n"
                                "OddBack=-2147483621\nEvenText=0\nOddText=0\nHolidayText=255\n"
                                "[Design]\nFormType=0\nBigLeft=50\nBigTop=50\nBigWidth=600\nBigHeight=400\n";
    EXPECT_EQ(file.toBytes(), expected);
}

TEST(Settings, StatusLineDialogWritesOnlyItsTwoKeys)
{
    IniFile file = IniFile::fromBytes("[Moznosti]\nCislovatTyzdne=1\n");
    core::writeStatusLineSettings(file, 0, false);
    EXPECT_EQ(file.toBytes(), QByteArray("[Moznosti]\nCislovatTyzdne=1\n[Stavovy]\nSekundy=0\nMeniny=0\n"));
}

} // namespace

namespace
{

// The store is the one reader and writer of the file: a save keeps what it does not own, a load sees
// what another program wrote, and a file that cannot be read gives the defaults and says why.
TEST(SettingsStore, SavesWhatItOwnsKeepsTheRestAndReloadsTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("zorvanik.ini"));
    writeFile(path, "[Foreign]\nKey=stays\n[Stavovy]\nSekundy=9\n[Moznosti]\nCislovatTyzdne=0\n");
    core::SettingsStore store(path);
    EXPECT_EQ(store.current(), core::defaultSettings());
    EXPECT_EQ(store.load().sekundy, 9);
    EXPECT_FALSE(store.loadFailure().has_value());

    Settings s = store.current();
    s.cislovatTyzdne = true;
    s.sekundy = 1; // not the main window's to write
    store.save(s);
    const IniFile after(path);
    EXPECT_EQ(after.readString("Foreign", "Key"), QStringLiteral("stays"));
    EXPECT_EQ(after.readString("Moznosti", "CislovatTyzdne"), QStringLiteral("1"));
    EXPECT_EQ(after.readString("Stavovy", "Sekundy"), QStringLiteral("9"));
    EXPECT_TRUE(store.current().cislovatTyzdne);
    EXPECT_EQ(store.current().sekundy, 9);

    store.saveStatusLine(3, false);
    EXPECT_EQ(store.current().sekundy, 3);
    EXPECT_EQ(IniFile(path).readString("Stavovy", "Meniny"), QStringLiteral("0"));

    writeFile(path, "[Moznosti]\nCislovatTyzdne=0\n");
    EXPECT_FALSE(store.load().cislovatTyzdne);

    // A folder where the file should be: the defaults, the reason, and a save that refuses to replace it.
    QFile::remove(path);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zorvanik.ini")));
    EXPECT_EQ(store.load(), core::defaultSettings());
    ASSERT_TRUE(store.loadFailure().has_value());
    EXPECT_EQ(store.loadFailure()->path(), path);
    EXPECT_THROW(store.save(store.current()), IoError);
}

} // namespace

namespace
{

// The option "Sviatky podľa zákona platného v danom roku": off without the key, written alone and at
// once by its item, and neither written nor dropped by the save on closing.
TEST(SettingsStore, LawHolidaysKeyIsWrittenOnlyByItsItem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("zorvanik.ini"));
    writeFile(path, "[Moznosti]\nCislovatTyzdne=1\n");
    core::SettingsStore store(path);
    EXPECT_FALSE(store.load().sviatkyPodlaZakona);

    store.save(store.current());
    EXPECT_FALSE(IniFile(path).hasKey(QStringLiteral("Moznosti"), QStringLiteral("SviatkyPodlaZakona")));

    const QByteArray before = readFile(path);
    store.saveLawHolidays(true);
    EXPECT_TRUE(store.current().sviatkyPodlaZakona);
    const QByteArray after = readFile(path);
    // The file's lines as they were, and the one new line.
    QList<QByteArray> added = after.split('\n');
    for (const QByteArray& line : before.split('\n'))
        EXPECT_TRUE(added.removeOne(line)) << line.toStdString();
    EXPECT_EQ(added, QList<QByteArray>{"SviatkyPodlaZakona=1"}) << after.toStdString();

    Settings s = store.current();
    s.cislovatTyzdne = false;
    store.save(s);
    EXPECT_TRUE(store.load().sviatkyPodlaZakona) << "the save on closing keeps the key as the item wrote it";
    store.saveLawHolidays(false);
    EXPECT_FALSE(store.load().sviatkyPodlaZakona);
}

} // namespace
