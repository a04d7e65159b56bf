#include "SpinBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

SpinBox::SpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    setDecimals(0);
    setFocusPolicy(Qt::StrongFocus);
    installEventFilter(this);
    connect(this, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &SpinBox::modified);
}

void SpinBox::setValueMuted(double value)
{
    const QSignalBlocker blocker(this);
    setValue(value);
}

QString SpinBox::textFromValue(double value) const
{
    if (decimals() < 2) {
        return QDoubleSpinBox::textFromValue(value);
    }
    // Never fewer significant digits than the integer part has, or a large value would turn
    // into exponent form, which the field cannot read back.
    const int integerDigits = QString::number(qAbs(qRound64(value))).size();
    return QLocale().toString(value, 'g', qMax(decimals(), integerDigits));
}

double SpinBox::valueFromText(const QString& text) const
{
    // The text shown may hold fewer digits than the value: reading it back unchanged (Return
    // pressed without an edit) must not round the value.
    if (showsItsValue(text)) {
        return value();
    }
    return QDoubleSpinBox::valueFromText(text);
}

bool SpinBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && qobject_cast<QAbstractSpinBox*>(watched)) {
        event->ignore();
        return true;
    }
    return false;
}

void SpinBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !showsItsValue(lineEdit()->displayText())) {
        QDoubleSpinBox::keyPressEvent(event);
        return;
    }
    // With keyboard tracking Qt announces the value again on Return, even an unchanged one;
    // an untouched text has nothing new to say.
    const bool tracking = keyboardTracking();
    setKeyboardTracking(false);
    QDoubleSpinBox::keyPressEvent(event);
    setKeyboardTracking(tracking);
}

bool SpinBox::showsItsValue(const QString& text) const
{
    return text == prefix() + textFromValue(value()) + suffix();
}
