#pragma once

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QWidget>

// Mouse events and drags for widgets on the offscreen platform, where QTest's own mouse
// functions cannot hold a button during a move and a drag ends at once.
namespace TestSupport {

// A press, move or release at position with `held` down; presses and releases are of the left
// button.
inline void sendMouse(
    QWidget* widget, QEvent::Type type, const QPoint& position, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The drag last started from source: offscreen a drag ends at once, but its object stays a
// child of its source until the event loop runs again.
inline QDrag* startedDrag(QObject* source)
{
    return source->findChild<QDrag*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace TestSupport
