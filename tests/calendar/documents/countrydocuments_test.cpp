// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules library's four documents as bytes: the export runs in a folder of its own, and neither the
// current folder nor the temporary folders keep anything of it.
#include "calendar/documents/countrydocuments.h"

#include "platform/ioerror.h"
#include "platform/records.h"
#include "rules/dorvex.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class CountryDocuments : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_current.isValid());
        ASSERT_TRUE(m_temp.isValid());
        m_before = QDir::currentPath();
        QDir::setCurrent(m_current.path());
        qputenv("TMPDIR", m_temp.path().toLocal8Bit());
    }
    void TearDown() override
    {
        QDir::setCurrent(m_before);
        qunsetenv("TMPDIR");
    }
    static QStringList entries(const QTemporaryDir& dir)
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir m_current;
    QTemporaryDir m_temp;
    QTemporaryDir m_reference;
    QString m_before;
};

TEST_F(CountryDocuments, EachKindIsTheLibrarysDocumentAndLeavesNoFile)
{
    // What the library itself writes for each kind, made beforehand in a folder of the test's own.
    const QTemporaryDir& reference = m_reference;
    ASSERT_TRUE(reference.isValid());
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        QDir::setCurrent(reference.path());
        ExtractResourceFile(std::uint8_t(kind));
        const QByteArray expected = readFile(reference.filePath(QStringLiteral("pamstat.rtf")));
        QFile::remove(reference.filePath(QStringLiteral("pamstat.rtf")));
        QDir::setCurrent(m_current.path());
        ASSERT_TRUE(expected.startsWith("{\\rtf1"));

        EXPECT_EQ(docs::countryDocument(docs::CountryDocument(kind)), expected);
        EXPECT_EQ(QDir::currentPath(), m_current.path());
        EXPECT_TRUE(entries(m_current).isEmpty()) << entries(m_current).join(u' ').toStdString();
        EXPECT_TRUE(entries(m_temp).isEmpty()) << entries(m_temp).join(u' ').toStdString();
    }
    // The kinds are the library's numbers.
    EXPECT_EQ(int(docs::CountryDocument::PamatneDniSR), 1);
    EXPECT_EQ(int(docs::CountryDocument::VyznamneDniCR), 2);
    EXPECT_EQ(int(docs::CountryDocument::StatneSviatkySR), 3);
    EXPECT_EQ(int(docs::CountryDocument::StatneSviatkyCR), 4);
}

// A "pamstat.rtf" of the user's in the current folder is neither shown nor touched.
TEST_F(CountryDocuments, AFileOfThatNameInTheCurrentFolderIsLeftAlone)
{
    writeFile(m_current.filePath(QStringLiteral("pamstat.rtf")), "the user's own file");
    const QByteArray bytes = docs::countryDocument(docs::CountryDocument::StatneSviatkySR);
    EXPECT_TRUE(bytes.startsWith("{\\rtf1"));
    EXPECT_EQ(readFile(m_current.filePath(QStringLiteral("pamstat.rtf"))), QByteArray("the user's own file"));
}

TEST_F(CountryDocuments, AnExportThatWritesNothingIsAnErrorAndTheFolderIsRestored)
{
    int asked = -1;
    try {
        docs::countryDocument(docs::CountryDocument::VyznamneDniCR, [&](std::uint8_t kind) { asked = kind; });
        ADD_FAILURE() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.action(), IoError::Read);
        EXPECT_TRUE(e.text(true).contains(QStringLiteral("pamstat.rtf"))) << e.text(true).toStdString();
    }
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(QDir::currentPath(), m_current.path());
    EXPECT_TRUE(entries(m_temp).isEmpty());

    // The export's own error also leaves the current folder as it was.
    EXPECT_THROW(docs::countryDocument(docs::CountryDocument::PamatneDniSR,
                                       [](std::uint8_t) { throw IoError(QStringLiteral("export")); }),
                 IoError);
    EXPECT_EQ(QDir::currentPath(), m_current.path());
}

} // namespace
