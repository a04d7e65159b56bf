/*
 * Watches the key presses of its parent and emits keyDetected once the characters of mKey have
 * been typed in order, ignoring case. The event filter hands each press to keyPressEvent, which
 * moves mPosition forward on a match and back to zero on a mismatch. Nothing can be detected until
 * setKey has given a key that is not empty.
 */
#include "KeyPressCheatCodeDetection.h"

#include <QKeyEvent>

KeyPressCheatCodeDetection::KeyPressCheatCodeDetection(QObject* parent)
    : QObject(parent)
{
    // The parent is used at once, so it must not be null.
    parent->installEventFilter(this);
}

void KeyPressCheatCodeDetection::setKey(const QString& key)
{
    mKey = key;
    mPosition = 0;
}

void KeyPressCheatCodeDetection::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Modifier, arrow and function keys carry no text; composed input carries several units.
    if (text.size() != 1 || mKey.isEmpty()) {
        return;
    }
    if (QString::compare(text, mKey.mid(mPosition, 1), Qt::CaseInsensitive) != 0) {
        mPosition = 0;
        return;
    }
    ++mPosition;
    if (mPosition == mKey.size()) {
        // Reset before the signal, so a slot that calls setKey or sends further keys starts from a
        // clean position.
        mPosition = 0;
        emit keyDetected();
    }
}

bool KeyPressCheatCodeDetection::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
    }
    // Returning false lets the parent still receive the key.
    return false;
}
