// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/documents/helppages.h"
#include "platform/paths.h"
#include "tests/support/bytefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QString kBuildBin = QStringLiteral(ZORVANIK_BUILD_BIN_DIR);

QString readUtf8(const QString& path, bool* valid)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *valid = false;
        return {};
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    *valid = !decoder.hasError();
    return text;
}

TEST(HelpPages, EachProgramHasAPageInBothLanguagesInTheBuildTree)
{
    const struct {
        const char* program;
        bool slovak;
        const char* file;
        const char* lang;
        std::vector<const char*> mentions;
    } cases[] = {
        {"zorvanik",
         true,
         "zorvanik-sk.html",
         "sk",
         {"~/.config/zorvanik/zorvanik.ini", "~/.local/share/zorvanik/inf.dat",
          "~/.local/share/zorvanik/notes.dat", "~/.local/share/zorvanik/reminder.dat",
          "~/.config/autostart/meniny.desktop", "Ctrl</kbd>+<kbd>F1"}},
        {"zorvanik",
         false,
         "zorvanik-cz.html",
         "cs",
         {"~/.config/zorvanik/zorvanik.ini", "~/.local/share/zorvanik/inf.dat",
          "~/.local/share/zorvanik/notes.dat", "~/.local/share/zorvanik/reminder.dat",
          "~/.config/autostart/meniny.desktop", "Ctrl</kbd>+<kbd>F1"}},
        {"reminder",
         true,
         "reminder-sk.html",
         "sk",
         {"~/.local/share/zorvanik/reminder.dat", "~/.config/autostart/reminder.desktop", "Pokračovať..."}},
        {"reminder",
         false,
         "reminder-cz.html",
         "cs",
         {"~/.local/share/zorvanik/reminder.dat", "~/.config/autostart/reminder.desktop", "Pokračovat..."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = docs::helpPagePath(QString::fromLatin1(c.program), c.slovak, kBuildBin);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(QFileInfo(path).fileName(), QString::fromLatin1(c.file));
        EXPECT_TRUE(QFileInfo(path).isAbsolute());
        bool valid = false;
        const QString html = readUtf8(path, &valid);
        EXPECT_TRUE(valid) << "UTF-8";
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\">").arg(QString::fromLatin1(c.lang))));
        EXPECT_TRUE(html.contains(u"<meta charset=\"utf-8\">"));
        for (const char* mention : c.mentions)
            EXPECT_TRUE(html.contains(QString::fromUtf8(mention))) << mention;
    }
}

// Every link of a page leads to a page that is shipped with it.
TEST(HelpPages, LinksLeadToShippedPages)
{
    const QDir folder(kBuildBin + QStringLiteral("/help"));
    const QRegularExpression link(QStringLiteral("(?:href)=\"([^\"#]+)\""));
    for (const QString& name : {u"index.html"_qs, u"zorvanik-sk.html"_qs, u"zorvanik-cz.html"_qs,
                                u"reminder-sk.html"_qs, u"reminder-cz.html"_qs}) {
        SCOPED_TRACE(name.toStdString());
        bool valid = false;
        const QString html = readUtf8(folder.filePath(name), &valid);
        ASSERT_TRUE(valid);
        int links = 0;
        for (auto it = link.globalMatch(html); it.hasNext(); ++links) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(QFileInfo(folder.filePath(target)).isFile()) << target.toStdString();
        }
        EXPECT_GE(links, 2);
    }
}

TEST(HelpPages, InstalledPagesComeFirstAndMissingOnesAreEmpty)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(u"bin/help"_qs));
    ASSERT_TRUE(dir.mkpath(u"share/zorvanik/help"_qs));
    for (const QString& page : {u"share/zorvanik/help/reminder-cz.html"_qs, u"bin/help/reminder-cz.html"_qs,
                                u"bin/help/reminder-sk.html"_qs}) {
        QFile file(dir.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString bin = dir.filePath(u"bin"_qs);
    EXPECT_EQ(docs::helpPagePath(u"reminder", false, bin),
              dir.filePath(u"share/zorvanik/help/reminder-cz.html"_qs));
    EXPECT_EQ(docs::helpPagePath(u"reminder", true, bin), dir.filePath(u"bin/help/reminder-sk.html"_qs));
    EXPECT_TRUE(docs::helpPagePath(u"zorvanik", true, bin).isEmpty()) << "not shipped there";
    EXPECT_TRUE(docs::helpPagePath(u"meniny", true, bin).isEmpty()) << "no such page";
    EXPECT_TRUE(docs::helpPagePath(u"../bin/help/reminder", true, bin).isEmpty());
}

} // namespace

// A suite installed under a folder whose name is not UTF-8 finds its pages under that folder's bytes.
TEST(HelpPages, AProgramFolderThatIsNotUtf8FindsItsPages)
{
    ByteFolder root;
    const QByteArray bin = QFile::encodeName(root.path()) + "/Zorvan\xedk/bin";
    for (const QByteArray& folder : {QFile::encodeName(root.path()) + "/Zorvan\xedk", bin, bin + "/help"})
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const int fd = ::open((bin + "/help/zorvanik-sk.html").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QString page = docs::helpPagePath(u"zorvanik", true, paths::decode(bin));
    EXPECT_EQ(paths::encode(page), bin + "/help/zorvanik-sk.html");
}
