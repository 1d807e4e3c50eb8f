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

    // The program's title: the title of its error boxes. Window titles stay exactly their captions
    // (no application display name is set, which Qt would append to every one of them).
    static void setProgramTitle(const QString& title);
    static QString programTitle();

    // Shows the error box over the window (the active window when none is given); replaceable so that
    // tests can see what the user would be shown and over which window.
    using ErrorSink = std::function<void(const QString& message, QWidget* window)>;
    static void setErrorSink(ErrorSink sink);
    static void showError(const QString& message, QWidget* window = nullptr);
    // The same for a message that reports rather than warns (an information box); the same sink.
    static void showInformation(const QString& message, QWidget* window = nullptr);

    // Qt's own texts (the buttons of message boxes, the file and print dialogs) in the interface
    // language: "sk" or "cs". Without the translations installed they stay in English.
    static void setToolkitLanguage(const QString& language);
};
