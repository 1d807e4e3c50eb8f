// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folders.h"

#include "platform/ioerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

TEST(Folders, FollowTheXdgVariablesAndTheirDefaults)
{
    qputenv("XDG_CONFIG_HOME", "/tmp/cfg");
    qputenv("XDG_DATA_HOME", "/tmp/data/");
    EXPECT_EQ(folders::settingsFile(), QStringLiteral("/tmp/cfg/zorvanik/zorvanik.ini"));
    EXPECT_EQ(folders::dataFile(QStringLiteral("notes.dat")), QStringLiteral("/tmp/data/zorvanik/notes.dat"));

    // Unset or relative values fall back to the home folder.
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", "relative");
    EXPECT_EQ(folders::settingsDir(), QDir::homePath() + QStringLiteral("/.config/zorvanik"));
    EXPECT_EQ(folders::dataDir(), QDir::homePath() + QStringLiteral("/.local/share/zorvanik"));
    qunsetenv("XDG_DATA_HOME");
}

// A relative or empty $HOME would put the files wherever the program was started.
TEST(Folders, AreAbsoluteWhateverHomeSays)
{
    const QByteArray before = qgetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    for (const char* home : {".", "", "relative/home"}) {
        SCOPED_TRACE(home);
        qputenv("HOME", home);
        EXPECT_TRUE(QDir::isAbsolutePath(folders::dataDir())) << folders::dataDir().toStdString();
        EXPECT_TRUE(QDir::isAbsolutePath(folders::settingsFile())) << folders::settingsFile().toStdString();
    }
    qputenv("HOME", before);
}

// The data folder is made at start; a file of that name, or a parent without permission, is an error
// that names the folder and says why.
TEST(Folders, MakeFolderMakesTheChainOrSaysWhyNot)
{
    QTemporaryDir dir;
    const QString deep = dir.filePath(QStringLiteral("share/zorvanik"));
    folders::makeFolder(deep);
    EXPECT_TRUE(QFileInfo(deep).isDir());
    folders::makeFolder(deep); // already there
    const QString file = dir.filePath(QStringLiteral("zorvanik"));
    QFile(file).open(QIODevice::WriteOnly);
    for (const QString& path : {file, file + QStringLiteral("/inner")}) {
        try {
            folders::makeFolder(path);
            ADD_FAILURE() << "made " << path.toStdString();
        } catch (const IoError& e) {
            EXPECT_EQ(e.action(), IoError::MakeFolder);
            EXPECT_EQ(e.systemError(), ENOTDIR);
            EXPECT_EQ(e.text(true),
                      QStringLiteral("Priečinok %1 sa nepodarilo vytvoriť: nie je to priečinok. Súbory programu sa "
                                     "do neho nebudú dať uložiť.")
                          .arg(path));
        }
    }
}
