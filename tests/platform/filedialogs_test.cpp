// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filedialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// A dialog never starts in a pseudo file system (where reading the folder's files can hang for good),
// nor in a folder that is gone: it starts in the fallback or the home folder instead.
TEST(FileDialogs, StartFolderKeepsOffPseudoFileSystems)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("export.ics"));
    const QString home = QDir::homePath();
    struct Row {
        const char* name;
        QString wanted;
        QString fallback;
        QString expected;
    };
    const Row rows[] = {
        {"a file in a normal folder", file, QString(), dir.path()},
        {"a normal folder", dir.path(), QString(), dir.path()},
        {"a file in /proc", QStringLiteral("/proc/version"), QString(), home},
        {"/proc itself", QStringLiteral("/proc"), QString(), home},
        {"a process's folder", QStringLiteral("/proc/self/fd"), QString(), home},
        {"sysfs", QStringLiteral("/sys/kernel"), QString(), home},
        {"a device", QStringLiteral("/dev/null"), QString(), home},
        {"/dev/shm is still /dev", QStringLiteral("/dev/shm"), QString(), home},
        {"a pseudo folder with a normal fallback", QStringLiteral("/proc/kmsg"), dir.path(), dir.path()},
        {"a folder that is gone", dir.filePath(QStringLiteral("gone/x.txt")), QString(), home},
        {"nothing", QString(), QString(), home},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(filedialogs::startFolder(row.wanted, row.fallback), row.expected);
    }
    EXPECT_FALSE(filedialogs::isPseudoFolder(dir.path()));
    EXPECT_TRUE(filedialogs::isPseudoFolder(QStringLiteral("/proc")));
}

TEST(FileDialogs, FilterExtension)
{
    EXPECT_EQ(filedialogs::filterExtension(QStringLiteral("Text file (*.txt)")), QStringLiteral("txt"));
    EXPECT_EQ(filedialogs::filterExtension(QStringLiteral("HTML (*.htm *.html)")), QStringLiteral("htm"));
    EXPECT_EQ(filedialogs::filterExtension(QStringLiteral("Všetky súbory (*)")), QString());
}

// A name typed without an extension is saved with the selected filter's one; a name with its own
// extension keeps it.
TEST(FileDialogs, SaveDialogAddsTheSelectedFiltersExtension)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Row {
        const char* typed;
        int filter;
        const char* saved;
    };
    const Row rows[] = {{"viadlg", 0, "viadlg.txt"}, {"viadlg", 1, "viadlg.rtf"}, {"notes.csv", 0, "notes.csv"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        const QStringList filters{QStringLiteral("Text file (*.txt)"), QStringLiteral("RTF file (*.rtf)")};
        dialog.setNameFilters(filters);
        filedialogs::addFilterExtension(dialog);
        dialog.selectNameFilter(filters.at(row.filter));
        emit dialog.filterSelected(filters.at(row.filter));
        filedialogs::startIn(dialog, dir.path());
        QTimer::singleShot(0, &dialog, [&dialog, &row] {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromLatin1(row.typed));
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        ASSERT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(dialog.selectedFiles().value(0), dir.filePath(QString::fromLatin1(row.saved)));
    }
}
