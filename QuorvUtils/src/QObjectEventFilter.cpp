/*
 * Lets a function object decide which events reach a watched object. filter() creates the child
 * filter and stores the function in it, and eventFilter() then asks it about each event: true
 * stops the event, false lets it through.
 */
#include "QObjectEventFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>

QObjectEventFilter::QObjectEventFilter(QObject* watched)
    : QObject(watched)
{
    watched->installEventFilter(this);
}

void QObjectEventFilter::filter(QObject* watched, const Function& function)
{
    QObjectEventFilter* eventFilter = new QObjectEventFilter(watched);
    eventFilter->mFunction = function;
}

QObjectEventFilter::Function QObjectEventFilter::inputKeyReplacement(
    const QString& replaced, const QString& replacement)
{
    return [replaced, replacement](QObject* watched, QEvent* event) {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        QKeyEvent* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->text() != replaced) {
            return false;
        }
        // The event queue takes ownership of the posted event. It passes through this filter
        // again, so `replacement` must differ from `replaced`, or it would be swapped endlessly.
        QCoreApplication::postEvent(watched,
            new QKeyEvent(
                keyEvent->type(), Qt::Key_Period, keyEvent->modifiers(), replacement, false, 1));
        keyEvent->accept();
        return true;
    };
}

bool QObjectEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    // An empty function falls back to the base class, which stops nothing.
    if (mFunction) {
        return mFunction(watched, event);
    }
    return QObject::eventFilter(watched, event);
}
