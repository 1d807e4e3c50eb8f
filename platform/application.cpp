// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"

#include "platform/arguments.h"

#include "platform/ioerror.h"
#include "platform/paths.h"
#include "platform/terminaltext.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

#include <memory>
#include <utility>
#include <vector>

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

namespace
{
// While the application is being made: the line that replaces Qt's when no display can be reached.
// A message Qt gave while it connected, held back until the connection is made.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

struct NoDisplay {
    QString program;
    std::function<QString()> language;
    QtMessageHandler previous = nullptr;
    bool active = false;
    std::vector<HeldMessage> held;
};
NoDisplay& noDisplay()
{
    static NoDisplay n;
    return n;
}

// `display` is the display that did not answer, empty when none was named.
QString noDisplayText(const QString& program, const QString& language, const QString& display)
{
    const bool named = !display.isEmpty();
    if (language == QLatin1String("cs"))
        return program + (named ? QStringLiteral(": grafický displej „%1“ není dostupný, okno nelze otevřít").arg(display)
                                : QStringLiteral(": není dostupné grafické prostředí (DISPLAY ani WAYLAND_DISPLAY), "
                                                 "okno nelze otevřít"));
    if (language == QLatin1String("en"))
        return program + (named ? QStringLiteral(": the graphical display \"%1\" cannot be reached, the window cannot "
                                                 "be opened").arg(display)
                                : QStringLiteral(": no graphical display is available (DISPLAY or WAYLAND_DISPLAY), "
                                                 "the window cannot be opened"));
    return program + (named ? QStringLiteral(": grafický displej „%1“ nie je dostupný, okno sa nedá otvoriť").arg(display)
                            : QStringLiteral(": nie je dostupné grafické prostredie (DISPLAY ani WAYLAND_DISPLAY), "
                                             "okno sa nedá otvoriť"));
}

[[noreturn]] void endWithoutDisplay()
{
    const NoDisplay& n = noDisplay();
    const QString language = n.language ? n.language() : QString();
    const QString display = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? qEnvironmentVariable("DISPLAY")
                                                                           : qEnvironmentVariable("WAYLAND_DISPLAY");
    terminaltext::write(stderr, noDisplayText(n.program, language, display) + u'\n');
    std::_Exit(1);
}

void passOn(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (noDisplay().previous)
        noDisplay().previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void whileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The platform plugin's complaints are said in the one line instead: those of its category are
    // dropped, the others (the Wayland plugin's "Failed to create wl_display" has none) are held back
    // and said only once the display has answered.
    if (type == QtFatalMsg)
        endWithoutDisplay();
    if (context.category && QByteArrayView(context.category).startsWith("qt.qpa"))
        return;
    noDisplay().held.push_back({type, QByteArray(context.file), QByteArray(context.function),
                                QByteArray(context.category), context.line, message});
}

} // namespace

void Application::requireDisplay(int argc, char** argv, const QString& program,
                                 const std::function<QString()>& language)
{
    QByteArray platform = arguments::platformArgument(argc, argv);
    if (platform.isEmpty())
        platform = qgetenv("QT_QPA_PLATFORM");
    NoDisplay& n = noDisplay();
    n.program = program;
    n.language = language;
    const bool x11 = platform.isEmpty() || platform.startsWith("xcb");
    const bool wayland = platform.isEmpty() || platform.startsWith("wayland");
    if ((x11 || wayland) && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        endWithoutDisplay();
    n.previous = qInstallMessageHandler(whileConnecting);
    n.active = true;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    NoDisplay& n = noDisplay();
    if (n.active) {
        qInstallMessageHandler(n.previous);
        n.active = false;
        for (const HeldMessage& m : std::exchange(n.held, {})) {
            const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                             m.function.isNull() ? nullptr : m.function.constData(),
                                             m.category.isNull() ? nullptr : m.category.constData());
            passOn(m.type, context, m.text);
        }
    }
}

Application::~Application() = default;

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

namespace
{
// The locale of an interface language: month and weekday names of every calendar, the order of the
// date's parts, the decimal comma.
QLocale interfaceLocale(const QString& language)
{
    if (language == QLatin1String("sk"))
        return QLocale(QLocale::Slovak, QLocale::Slovakia);
    if (language == QLatin1String("cs"))
        return QLocale(QLocale::Czech, QLocale::CzechRepublic);
    if (language == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    return QLocale::system();
}

// Loads a catalogue into a new translator, or gives nothing when there is none.
std::unique_ptr<QTranslator> catalogue(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    return translator;
}
} // namespace

void Application::setToolkitLanguage(const QString& language)
{
    // Every activation of the main window applies the settings again: the same language keeps the
    // catalogue it has instead of reading it from the disk and retranslating every window.
    QString& current = toolkitLanguage();
    static std::vector<std::unique_ptr<QTranslator>> translators;
    if (language == current)
        return;
    current = language;
    for (const auto& t : translators)
        QCoreApplication::removeTranslator(t.get());
    translators.clear();

    // Every widget that was given no locale of its own follows the interface language, not the
    // machine's: the drop-down calendars of the date pickers are windows of their own and take the
    // default locale, not their picker's.
    QLocale::setDefault(interfaceLocale(language));
    QEvent localeChange(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &localeChange);

    // Qt's catalogue first, then ours for what Qt's leaves in English: the one installed last is asked
    // first.
    std::unique_ptr<QTranslator> found[] = {
        catalogue(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)),
        catalogue(QStringLiteral("zorvanik_qt_") + language, QStringLiteral(":/toolkit"))};
    for (auto& next : found)
        if (next) {
            QCoreApplication::installTranslator(next.get());
            translators.push_back(std::move(next));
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
