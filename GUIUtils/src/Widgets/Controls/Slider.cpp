#include "Slider.h"

#include <QEvent>
#include <QSignalBlocker>

Slider::Slider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    installEventFilter(this);
}

void Slider::setValueMuted(int value)
{
    const QSignalBlocker blocker(this);
    setValue(value);
}

bool Slider::eventFilter(QObject* watched, QEvent* event)
{
    // Filtered out but left unaccepted: the application then offers the wheel to the parent.
    if (event->type() == QEvent::Wheel && qobject_cast<QAbstractSlider*>(watched)) {
        event->ignore();
        return true;
    }
    return false;
}
