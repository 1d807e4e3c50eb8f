// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object of each program: an input or output error that escapes an event handler
// ends that operation and is shown in a critical message box with the system's message; the
// program goes on.
#include <QApplication>
#include <QStringList>
#include <functional>

class Application : public QApplication {
public:
    // Before the application is made: with no display to reach (no DISPLAY or WAYLAND_DISPLAY, or a
    // display that does not answer), the program prints one line on the standard error, "<program>:"
    // and the reason in the interface language ("sk", "cs" or "en", asked only then), and ends with
    // status 1, instead of Qt's abort with its many lines.
    static void requireDisplay(int argc, char** argv, const QString& program,
                               const std::function<QString()>& language);

    Application(int& argc, char** argv);
    ~Application() override;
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

    // Qt's own texts (the buttons of message boxes, the file and print dialogs) and the locale of every
    // widget that has none of its own (the drop-down calendars of the date pickers) in the interface
    // language: "sk", "cs" or "en", whatever the machine's locale is. Qt's catalogues come from
    // qt6-translations-l10n (without it Qt's texts stay in English); what they leave in English comes
    // from the suite's own catalogue, compiled in.
    static void setToolkitLanguage(const QString& language);
};
