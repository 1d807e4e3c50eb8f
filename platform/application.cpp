#include "application.h"

#include "ioerror.h"

#include <QMessageBox>

namespace {
Application::ErrorSink& sink()
{
    static Application::ErrorSink s;
    return s;
}
} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

void Application::setErrorSink(ErrorSink s) { sink() = std::move(s); }

void Application::showError(const QString& message)
{
    if (sink()) {
        sink()(message);
        return;
    }
    QMessageBox::critical(activeWindow(), applicationDisplayName(), message);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const IoError& e) {
        showError(e.message());
    } catch (const std::exception& e) {
        showError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
