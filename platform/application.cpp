#include "platform/application.h"

#include "platform/ioerror.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

namespace {
Application::ErrorSink& sink()
{
    static Application::ErrorSink s;
    return s;
}

// "sk" or "cs", as last set.
QString& toolkitLanguage()
{
    static QString language;
    return language;
}

QString& title()
{
    static QString t;
    return t;
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

void Application::setErrorSink(ErrorSink s) { sink() = std::move(s); }

void Application::setProgramTitle(const QString& t)
{
    title() = t;
}

QString Application::programTitle()
{
    return title();
}

namespace
{
void showBox(QMessageBox::Icon icon, const QString& message, QWidget* window)
{
    QWidget* over = window ? window->window() : QApplication::activeWindow();
    if (sink()) {
        sink()(message, over);
        return;
    }
    QMessageBox box(icon, title(), message, QMessageBox::Ok, over);
    // The message holds file names: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
} // namespace

void Application::showError(const QString& message, QWidget* window)
{
    showBox(QMessageBox::Critical, message, window);
}

void Application::showInformation(const QString& message, QWidget* window)
{
    showBox(QMessageBox::Information, message, window);
}

void Application::setToolkitLanguage(const QString& language)
{
    // Every activation of the main window applies the settings again: the same language keeps the
    // catalogue it has instead of reading it from the disk and retranslating every window.
    QString& current = toolkitLanguage();
    static QTranslator* translator = nullptr;
    if (language == current)
        return;
    current = language;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    auto* next = new QTranslator;
    if (next->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(next);
        translator = next;
    } else {
        delete next;
    }
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const IoError& e) {
        showError(e.text(toolkitLanguage() != QLatin1String("cs")));
    } catch (const std::exception& e) {
        showError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
