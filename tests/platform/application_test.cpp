#include "application.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

// The buttons of Qt's own boxes and dialogs speak the interface language.
TEST(Application, ToolkitTextsFollowTheInterfaceLanguage)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + QStringLiteral("/qtbase_sk.qm")) || !QFile::exists(folder + QStringLiteral("/qtbase_cs.qm")))
        GTEST_SKIP() << "Qt's translations are not installed";
    // Qt's Slovak catalogue lacks the message-box buttons, its Czech one has them; both have the file
    // dialog.
    struct Row {
        const char* language;
        const char* context;
        const char* english;
        const char* translated;
    };
    const Row rows[] = {
        {"cs", "QPlatformTheme", "Cancel", "Zrušit"},
        {"cs", "QFileDialog", "Open", "Otevřít"},
        {"sk", "QFileDialog", "Open", "Otvoriť"},
        {"xx", "QFileDialog", "Open", "Open"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        Application::setToolkitLanguage(QString::fromLatin1(r.language));
        EXPECT_EQ(QCoreApplication::translate(r.context, r.english), QString::fromUtf8(r.translated));
    }
    Application::setToolkitLanguage(QStringLiteral("cs"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("x"), QStringLiteral("y"), QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Zrušit"));
}
