#include "platform/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace placement
{

namespace
{

class CentreOnShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the dialog's own show handling, which would centre it over its parent (and clamp it to
        // the screen's corner when the parent is smaller than the dialog).
        if (event->type() == QEvent::Show && !event->spontaneous())
            centreNow(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void centreOnScreen(QWidget* window)
{
    window->installEventFilter(new CentreOnShow(window));
}

void centreNow(QWidget* window)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The decoration: the window's own once it has one, else the owner's as the nearest guess.
    const QWidget* framed = window->isVisible() ? window : owner;
    QMargins frame;
    if (framed) {
        const QRect outer = framed->frameGeometry();
        const QRect inner = framed->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const QSize size = window->size();
    const QSize outerSize = size.grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint frameTopLeft(area.left() + (area.width() - outerSize.width()) / 2,
                              area.top() + (area.height() - outerSize.height()) / 2);
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size));
}

} // namespace placement
