#include "SpinBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

#include <cmath>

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
    const int digits = decimals();
    if (digits < 2) {
        return QDoubleSpinBox::textFromValue(value);
    }
    const double magnitude = qAbs(value);
    if (magnitude > 0 && magnitude < 1e-4) {
        // Below 1e-4 the general format turns to exponent form: the same significant digits
        // are written in places instead.
        const QString scientific = QString::number(magnitude, 'e', digits - 1);
        const int exponent = scientific.mid(scientific.indexOf(QLatin1Char('e')) + 1).toInt();
        QString fixed = QString::number(magnitude, 'f', qMax(0, digits - 1 - exponent));
        while (fixed.endsWith(QLatin1Char('0'))) {
            fixed.chop(1);
        }
        const int places = qMax(0, int(fixed.size() - fixed.indexOf(QLatin1Char('.')) - 1));
        return QLocale().toString(value, 'f', places);
    }
    // Never fewer significant digits than the integer part has, or a large value would turn
    // into exponent form, which the field cannot read back. The digits are counted on the
    // rounded value as text: no integer type holds every value of the range.
    const int integerDigits = QString::number(std::round(magnitude), 'f', 0).size();
    return QLocale().toString(value, 'g', qMax(digits, integerDigits));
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
