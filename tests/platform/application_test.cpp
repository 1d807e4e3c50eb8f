#include "platform/application.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
bool translationsInstalled()
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return QFile::exists(folder + QStringLiteral("/qtbase_sk.qm")) &&
           QFile::exists(folder + QStringLiteral("/qtbase_cs.qm"));
}
} // namespace

// The buttons of Qt's own boxes and dialogs speak the interface language.
TEST(Application, ToolkitTextsFollowTheInterfaceLanguage)
{
    if (!translationsInstalled())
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

// The settings are applied again on every activation of the main window; a language that does not
// change leaves the windows alone instead of retranslating them each time.
TEST(Application, TheSameToolkitLanguageAgainRetranslatesNothing)
{
    if (!translationsInstalled())
        GTEST_SKIP() << "Qt's translations are not installed";
    struct LanguageChanges : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::LanguageChange;
            return false;
        }
    } changes;
    Application::setToolkitLanguage(QStringLiteral("sk"));
    qApp->installEventFilter(&changes);
    Application::setToolkitLanguage(QStringLiteral("sk"));
    EXPECT_EQ(changes.count, 0);
    Application::setToolkitLanguage(QStringLiteral("cs"));
    EXPECT_GT(changes.count, 0);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
    qApp->removeEventFilter(&changes);
}
