#include "folders.h"

#include <QDir>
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
