// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// File names keep their bytes through the suite's text: UTF-8 reads as the text it is, any other byte
// comes back as itself, and a message shows it as \xFF.
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(Paths, EveryNameKeepsItsBytes)
{
    struct Row {
        const char* name;
        QByteArray bytes;
        bool text;
        const char16_t* shown;
    };
    const Row rows[] = {
        {"ASCII", "notes.dat", true, u"notes.dat"},
        {"Slovak letters", "Poznámky/ďalšie.ics", true, u"Poznámky/ďalšie.ics"},
        {"a four-byte character", "\xf0\x9f\x93\x85.ics", true, u"\U0001F4C5.ics"},
        {"bytes that are no UTF-8", "bad\xff\xfename.ics", false, u"bad\\xFF\\xFEname.ics"},
        {"an overlong slash", "a\xc0\xaf" "b", false, u"a\\xC0\\xAFb"},
        {"an encoded surrogate", "x\xed\xa0\x80y", false, u"x\\xED\\xA0\\x80y"},
        {"a sequence cut short at the end", "end\xc5", false, u"end\\xC5"},
        {"a Latin-2 name from an old disk", "Pozn\xe1mky", false, u"Pozn\\xE1mky"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = paths::decode(row.bytes);
        EXPECT_EQ(paths::encode(name), row.bytes);
        EXPECT_EQ(paths::isText(name), row.text);
        EXPECT_EQ(paths::display(name), QString::fromUtf16(row.shown));
        if (row.text) // valid UTF-8 reads as Qt reads it
            EXPECT_EQ(name, QFile::decodeName(row.bytes));
        // A file: URL of it leads back to the same bytes, also through a link beside it (a help page's);
        // a text name gives the URL Qt gives.
        const QString absolute = paths::decode("/opt/" + row.bytes);
        const QUrl url = paths::fileUrl(absolute);
        EXPECT_EQ(paths::localFile(url), absolute) << url.toEncoded().constData();
        EXPECT_EQ(paths::encode(paths::localFile(url.resolved(QUrl(QStringLiteral("other.html"))))),
                  "/opt/" + row.bytes.left(row.bytes.lastIndexOf('/') + 1) + "other.html");
        if (row.text)
            EXPECT_EQ(url, QUrl::fromLocalFile(absolute));
    }
    EXPECT_TRUE(paths::localFile(QUrl(QStringLiteral("https://example.org/a"))).isEmpty());
    // A name typed without its folder is the current folder's (not a host named "kalendar.ics").
    EXPECT_EQ(paths::localFile(paths::fileUrl(QStringLiteral("kalendar.ics"))), QDir::currentPath() + QStringLiteral("/kalendar.ics"));
}
