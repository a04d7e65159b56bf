#pragma once

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QWidget>

// Drag events for widgets without a running drag, handed straight to the widget's handlers.
// Not through QApplication::sendEvent: there an accepted enter makes the widget the drag
// manager's current target, a plain pointer that only a drop or leave passing through
// QApplication::notify clears, and every later drag move of the process goes to it. A test drag
// that ends otherwise (its drop handed to the widget directly) leaves it dangling once the widget
// is destroyed, and a later test's drag move crashes.
namespace TestSupport {

// Any drag event, as QWidget::event dispatches it to the widget's drag handlers.
inline bool deliverDragEvent(QWidget* widget, QEvent* event)
{
    // QWidget::event is protected; QObject's is public and virtual.
    return static_cast<QObject*>(widget)->event(event);
}

// A drag event of the given kind at position (widget coordinates); returns whether the widget
// accepted it.
template <class DragEvent>
bool sendDrag(QWidget* widget, const QMimeData* data, const QPoint& position,
    Qt::DropActions actions)
{
    DragEvent event(position, actions, data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    deliverDragEvent(widget, &event);
    return event.isAccepted();
}

// A drag entering the widget.
inline bool dragEnter(QWidget* widget, const QMimeData* data, const QPoint& position,
    Qt::DropActions actions = Qt::MoveAction)
{
    return sendDrag<QDragEnterEvent>(widget, data, position, actions);
}

// A drag moving over the widget.
inline bool dragMove(QWidget* widget, const QMimeData* data, const QPoint& position,
    Qt::DropActions actions = Qt::MoveAction)
{
    return sendDrag<QDragMoveEvent>(widget, data, position, actions);
}

} // namespace TestSupport
