// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include <memory>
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
    // Qt's Slovak catalogue lacks the message-box buttons, its Czech one has them; the suite's own
    // catalogue gives them in Slovak. Both of Qt's have the file dialog.
    struct Row {
        const char* language;
        const char* context;
        const char* english;
        const char* translated;
    };
    const Row rows[] = {
        {"cs", "QPlatformTheme", "Cancel", "Zrušit"},
        {"sk", "QPlatformTheme", "Cancel", "Zrušiť"},
        {"sk", "QPlatformTheme", "Close", "Zavrieť"},
        {"sk", "QFileDialog", "All files (*)", "Všetky súbory (*)"},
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

namespace
{
QString monthButtonText(QCalendarWidget* calendar)
{
    auto* button = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    return button ? button->text() : QString();
}

QStringList buttonTexts(QWidget* dialog)
{
    QStringList texts;
    for (auto* box : dialog->findChildren<QDialogButtonBox*>())
        for (auto* button : box->buttons())
            texts << button->text();
    return texts;
}
} // namespace

// The drop-down calendar of a date picker is a window of its own: it follows the interface language,
// not the machine's locale (C in the tests), whether the picker was made before the language was set
// or after; so do the buttons of the file and print dialogs.
TEST(Application, CalendarsAndDialogsFollowTheInterfaceLanguageNotTheMachine)
{
    if (!translationsInstalled())
        GTEST_SKIP() << "Qt's translations are not installed";
    struct Row {
        const char* language;
        const char* month;    // December, as the calendar's title shows it
        const char* saturday; // its short name in the day header
        const char* cancel;
        const char* print;
    };
    const Row rows[] = {
        {"sk", "december", "so", "Zrušiť", "&Tlačiť"},
        {"cs", "prosinec", "so", "Zrušit", "&Tisk"},
        {"sk", "december", "so", "Zrušiť", "&Tlačiť"},
    };
    Application::setToolkitLanguage(QStringLiteral("xx"));
    auto makePicker = [] {
        auto picker = std::make_unique<QDateEdit>(QDate(2026, 12, 25));
        picker->setCalendarPopup(true);
        return picker;
    };
    const auto earlier = makePicker();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.language);
        Application::setToolkitLanguage(QString::fromLatin1(r.language));
        const auto later = makePicker();
        for (QDateEdit* picker : {earlier.get(), later.get()}) {
            QCalendarWidget* calendar = picker->calendarWidget();
            EXPECT_EQ(monthButtonText(calendar), QString::fromUtf8(r.month));
            EXPECT_EQ(calendar->locale().dayName(6, QLocale::ShortFormat), QString::fromUtf8(r.saturday));
        }
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_TRUE(buttonTexts(&files).contains(QString::fromUtf8(r.cancel))) << buttonTexts(&files).join(u'|').toStdString();
        QPrinter printer;
        QPrintDialog print(&printer);
        const QStringList printButtons = buttonTexts(&print);
        EXPECT_TRUE(printButtons.contains(QString::fromUtf8(r.cancel))) << printButtons.join(u'|').toStdString();
        EXPECT_TRUE(printButtons.contains(QString::fromUtf8(r.print))) << printButtons.join(u'|').toStdString();
    }
}
