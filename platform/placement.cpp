// SPDX-FileCopyrightText: 2026 The Zorvanik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/placement.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>

namespace placement
{

namespace
{

// The decoration last seen around one of the program's windows: the best guess for a window that the
// window manager has not framed yet (all of a program's windows get the same frame from it).
QMargins lastFrame;

QMargins frameOf(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// Where the window's client area stands when its frame (of the given decoration) is centred on the
// screen's free area; nothing without a screen.
std::optional<QRect> centredGeometry(const QWidget* window, const QMargins& frame)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const QSize size = window->size();
    const QSize outerSize = size.grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint frameTopLeft(area.left() + (area.width() - outerSize.width()) / 2,
                              area.top() + (area.height() - outerSize.height()) / 2);
    return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size);
}

class CentreOnShow : public QObject
{
public:
    CentreOnShow(QWidget* window, bool firstShowOnly) : QObject(window), m_firstShowOnly(firstShowOnly)
    {
        m_frameWatch.setInterval(20);
        connect(&m_frameWatch, &QTimer::timeout, this, [this, window] { checkFrame(window); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        // Before the dialog's own show handling, which would centre it over its parent (and clamp it to
        // the screen's corner when the parent is smaller than the dialog).
        if (event->type() == QEvent::Show && !event->spontaneous() && !m_done) {
            centreNow(window);
            m_size = window->size();
            m_done = m_firstShowOnly;
            // An X11 window manager frames the window a moment later (a busy machine: seconds later),
            // and the window may still grow to its contents: both are watched until the frame is known,
            // half a minute at most. Other platforms know the frame from the start, or have none.
            m_checks = 0;
            m_moves = 0;
            m_shown.start();
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                m_frameWatch.start();
        } else if (event->type() == QEvent::Resize && m_shown.isValid() && m_shown.elapsed() < kSettleMs &&
                   window->size() != m_size) {
            // Grown to its contents after the showing (the frame may be known by then already).
            m_size = window->size();
            centreNow(window);
        }
        return false;
    }

private:
    void checkFrame(QWidget* window)
    {
        const QMargins frame = window->isVisible() ? frameOf(window) : QMargins();
        if (!frame.isNull()) {
            lastFrame = frame;
            // Framed: the window must stand where it was put. A busy window manager may have placed it
            // by its own rule (under the mouse, say) before the program's place reached it, or the frame
            // differs from the one reckoned with; then it is put again, until it stands there once (a
            // few tries at most: a window manager that will not have it so is left alone). From then
            // on a move is the user's, and the window stays where the user puts it.
            const std::optional<QRect> target = centredGeometry(window, frame);
            if (!target || window->geometry() == *target || ++m_moves > kMaxMoves)
                m_frameWatch.stop();
            else
                centreNow(window);
        } else if (++m_checks >= 1500 || !window->isVisible()) {
            m_frameWatch.stop(); // a window manager that draws no frame, or a window hidden again
        }
    }

    // How long after its showing a window that changes its size is still centred again.
    static constexpr qint64 kSettleMs = 3000;
    static constexpr int kMaxMoves = 5;
    bool m_firstShowOnly;
    bool m_done = false;
    QElapsedTimer m_shown;
    QTimer m_frameWatch;
    int m_checks = 0;
    int m_moves = 0;
    QSize m_size;
};

} // namespace

void centreOnScreen(QWidget* window)
{
    window->installEventFilter(new CentreOnShow(window, false));
}

void centreOnFirstShow(QWidget* window)
{
    window->installEventFilter(new CentreOnShow(window, true));
}

QMargins centreNow(QWidget* window)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    // The decoration: the window's own once it has one, else the owner's, else the last one seen.
    QMargins frame;
    for (const QWidget* framed : {static_cast<const QWidget*>(window), owner}) {
        if (framed && framed->isVisible()) {
            frame = frameOf(framed);
            if (!frame.isNull())
                break;
        }
    }
    if (frame.isNull())
        frame = lastFrame;
    else
        lastFrame = frame;
    const std::optional<QRect> target = centredGeometry(window, frame);
    if (!target)
        return {};
    window->setGeometry(*target);
    return frame;
}

namespace
{

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Whether Qt has been seen drawing a title bar of its own; one window tells for all.
bool& ownTitleBars()
{
    static bool seen = false;
    return seen;
}

// Qt's Wayland title bar: the title in a 14-pixel font centred over the whole width, clipped on the right
// by its three buttons (18 pixels each, 5 apart, 8 from the edge) and the gap before them.
constexpr int kTitlePixelSize = 14;
constexpr int kButtonsReserve = 3 * 18 + 3 * 5 + 8 + 3;

class TitleKeeper : public QObject
{
public:
    TitleKeeper(QWidget* window, std::function<void(int)> widen) : QObject(window), m_widen(std::move(widen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) {
            // After the show itself: the title bar comes with the native window.
            auto* window = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [this, window] {
                const int needed = titleBarWidth(window);
                if (needed > window->width())
                    m_widen(needed);
            });
        }
        return false;
    }

private:
    std::function<void(int)> m_widen;
};

} // namespace

bool windowsCanBePlaced() { return !onWayland(); }

bool windowsStayOnTop() { return !onWayland(); }

int titleBarWidth(const QWidget* window)
{
    if (!onWayland())
        return 0;
    if (const QWindow* native = window->windowHandle(); native && native->isVisible() && native->frameMargins().top() > 0)
        ownTitleBars() = true;
    if (!ownTitleBars())
        return 0;
    QFont font = QGuiApplication::font();
    font.setPixelSize(kTitlePixelSize);
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 2 * kButtonsReserve;
}

void keepTitleWhole(QWidget* window, std::function<void(int width)> widen)
{
    if (!onWayland())
        return;
    window->installEventFilter(new TitleKeeper(window, std::move(widen)));
}

} // namespace placement
