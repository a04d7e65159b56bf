/*
 * Treats a key press as deletion when it is the platform's Delete shortcut or a Backspace without
 * modifiers.
 */
#include "EventUtils.h"

#include <QKeyEvent>
#include <QKeySequence>

bool EventUtils::match_KeyDelete(QKeyEvent* event)
{
    return event->matches(QKeySequence::Delete)
        || (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier);
}
