#pragma once
// The application object of each program: an input or output error that escapes an event handler
// ends that operation and is shown in a critical message box with the system's message; the
// program goes on.
#include <QApplication>
#include <functional>

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error box; replaceable so that tests can see what the user would be shown.
    using ErrorSink = std::function<void(const QString& message)>;
    static void setErrorSink(ErrorSink sink);
    static void showError(const QString& message);

    // Qt's own texts (the buttons of message boxes, the file and print dialogs) in the interface
    // language: "sk" or "cs". Without the translations installed they stay in English.
    static void setToolkitLanguage(const QString& language);
};
