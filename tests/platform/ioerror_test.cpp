// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ioerror.h"
#include "platform/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <gtest/gtest.h>


TEST(IoErrorReason, TheCommonReasonsInOurOwnWordsTheRestInTheSystemsText)
{
    const struct {
        int error;
        const char* slovak;
        const char* czech;
    } rows[] = {
        {ENOENT, "súbor alebo priečinok neexistuje", "soubor nebo složka neexistuje"},
        {EACCES, "prístup odmietnutý", "přístup odepřen"},
        {EPERM, "prístup odmietnutý", "přístup odepřen"},
        {ENOSPC, "disk je plný", "disk je plný"},
        {EDQUOT, "disk je plný", "disk je plný"},
        {EROFS, "systém súborov je len na čítanie", "systém souborů je jen pro čtení"},
        {EFBIG, "súbor je príliš veľký", "soubor je příliš velký"},
        {ioerror::kNotRegularFile, "nie je to obyčajný súbor", "není to obyčejný soubor"},
        {EIO, "chyba vstupu alebo výstupu zariadenia", "chyba vstupu nebo výstupu zařízení"},
        {ENOTDIR, "nie je to priečinok", "není to složka"},
        {ENAMETOOLONG, "názov súboru je príliš dlhý", "název souboru je příliš dlouhý"},
        {EISDIR, "je to priečinok", "je to složka"},
        {ELOOP, "príliš veľa odkazov (odkaz v kruhu)", "příliš mnoho odkazů (odkaz v kruhu)"},
        {EBADF, "súbor nie je otvorený", "soubor není otevřený"},
        {EMFILE, "príliš veľa otvorených súborov", "příliš mnoho otevřených souborů"},
        {EXDEV, "súbor je na inom disku", "soubor je na jiném disku"},
        {ioerror::kForeignEntry, "položka spúšťania s týmto názvom patrí inému programu, ponechaná je bez zmeny",
         "položka spouštění s tímto názvem patří jinému programu, ponechána je beze změny"},
        {EHWPOISON, nullptr, nullptr}, // no file operation of the suite meets it
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.error);
        const QString system = row.error == ioerror::kNotRegularFile ? QStringLiteral("Not a regular file")
                               : row.error == ioerror::kForeignEntry
                                   ? QStringLiteral("another program's start-up entry has this name; it is left as it is")
                                   : QString::fromLocal8Bit(std::strerror(row.error));
        EXPECT_EQ(ioerror::reason(row.error, u"sk"), row.slovak ? QString::fromUtf8(row.slovak) : system);
        EXPECT_EQ(ioerror::reason(row.error, u"cs"), row.czech ? QString::fromUtf8(row.czech) : system);
        EXPECT_EQ(ioerror::reason(row.error, u"en"), system);
        EXPECT_EQ(ioerror::reason(row.error, u""), system);
    }
}

// Real failures of the platform layer: the error box's sentence carries the reason in the interface
// language, the English message for logs the system's text.
TEST(IoErrorReason, RealFailuresGiveTheirReasonInTheInterfaceLanguage)
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath(QStringLiteral("gone/deeper/notes.dat"));
    const QString fifo = dir.filePath(QStringLiteral("inf.dat"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        const char* name;
        std::function<void()> body;
        QString slovak, czech, english;
    } rows[] = {
        {"a save into a folder that is gone", [&] { records::saveAtomically(missingFolder, "x"); },
         QStringLiteral("Súbor %1 sa nepodarilo uložiť: súbor alebo priečinok neexistuje.").arg(missingFolder),
         QStringLiteral("Soubor %1 se nepodařilo uložit: soubor nebo složka neexistuje.").arg(missingFolder),
         QStringLiteral("%1: %2").arg(missingFolder, QString::fromLocal8Bit(std::strerror(ENOENT)))},
        {"a read of a pipe", [&] { records::readWholeFile(fifo); },
         QStringLiteral("Súbor %1 sa nepodarilo prečítať: nie je to obyčajný súbor.").arg(fifo),
         QStringLiteral("Soubor %1 se nepodařilo přečíst: není to obyčejný soubor.").arg(fifo),
         QStringLiteral("%1: Not a regular file").arg(fifo)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.body();
            ADD_FAILURE() << "no error";
        } catch (const IoError& e) {
            EXPECT_EQ(e.text(true), row.slovak);
            EXPECT_EQ(e.text(false), row.czech);
            EXPECT_EQ(e.message(), row.english);
        }
    }
}
