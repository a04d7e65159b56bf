/*
 * Ties variables to widgets through one template, bindWith(), that the bind() overloads share.
 * Each overload supplies the change signal, a function that shows the value and a function that
 * reads it back. At binding time the value goes to the widget; afterwards each signal sends the
 * widget's content to the variable and then calls notify(). The variable and the notifier are held
 * as plain pointers, so both must stay valid as long as the widget can emit.
 */
#include "ControlBinder.h"

#include "MetaObjectUtils.h"
#include "Widgets/Controls/CheckBoxSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

void notify(QObject* notifier)
{
    // Without a notifier the value is still written back, just not announced. The leading 2 in the
    // string is the code that Qt's SIGNAL macro puts before a signal's signature.
    if (notifier) {
        MetaObjectUtils::invokeSignalOrSlot(notifier, "2modified()");
    }
}

// Shows the value with the widget's signals blocked, then connects the change signal to a
// write-back of the value read from the widget.
template <typename T, typename Widget, typename Signal, typename Show, typename Read>
void bindWith(T& value, Widget* widget, QObject* notifier, Signal signal, Show show, Read read)
{
    {
        // The inner scope ends the blocking before the connection is made. Listeners connected to
        // the widget earlier do not hear of the initial value either.
        const QSignalBlocker blocker(widget);
        show(widget, value);
    }
    // The lambda outlives this call, so it carries a copy of this pointer to the caller's
    // variable.
    T* target = &value;
    // Using the widget as context ends the connection with it, and the direct connection writes
    // the value before the emitting call returns. Binding the same widget again adds a second
    // connection and leaves the first one writing to its own variable.
    QObject::connect(
        widget, signal, widget,
        [target, widget, notifier, read]() {
            *target = read(widget);
            // This comes after the write, so whoever reacts to the notification already finds the
            // new value.
            notify(notifier);
        },
        Qt::DirectConnection);
}

void showComboData(QComboBox* combo, const QVariant& data)
{
    // When no item carries the data, findData() gives -1 and the combo shows no selection. The
    // variable keeps its value, since signals are blocked at that point.
    combo->setCurrentIndex(
        combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Where Qt overloads these signals, a bare member address would be ambiguous, so the argument type
// is named.
const auto comboChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
const auto spinChanged = QOverload<int>::of(&QSpinBox::valueChanged);
const auto doubleSpinChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);

} // namespace

// Only reports typing and stores nothing; setText() calls from code do not trigger it.
void ControlBinder::bindModification(QLineEdit* edit, QObject* notifier)
{
    QObject::connect(
        edit, &QLineEdit::textEdited, edit, [notifier]() { notify(notifier); },
        Qt::DirectConnection);
}

// Fill the combo before binding: the first item added to an empty combo can become current, and
// that signal would overwrite the value. With no current item, the value written back is 0.
void ControlBinder::bind(int& value, QComboBox* combo, QObject* notifier)
{
    bindWith(
        value, combo, notifier, comboChanged, [](QComboBox* w, int v) { showComboData(w, v); },
        [](QComboBox* w) { return w->currentData(Qt::UserRole).toInt(); });
}

void ControlBinder::bind(QString& value, QComboBox* combo, QObject* notifier)
{
    bindWith(
        value, combo, notifier, comboChanged,
        [](QComboBox* w, const QString& v) { showComboData(w, v); },
        [](QComboBox* w) { return w->currentData(Qt::UserRole).toString(); });
}

void ControlBinder::bind(QString& value, QLineEdit* edit, QObject* notifier)
{
    bindWith(
        value, edit, notifier, &QLineEdit::textEdited,
        [](QLineEdit* w, const QString& v) { w->setText(v); },
        [](QLineEdit* w) { return w->text(); });
}

// Shows six significant digits, so 0.1234567 appears as 0.123457, while the variable keeps full
// precision until the user types. Showing and parsing both use the C locale, so "3,5" is not a
// number here.
void ControlBinder::bind(double& value, QLineEdit* edit, QObject* notifier)
{
    bindWith(
        value, edit, notifier, &QLineEdit::textEdited,
        [](QLineEdit* w, double v) { w->setText(QString::number(v, 'g', 6)); },
        [](QLineEdit* w) { return w->text().toDouble(); });
}

// A number outside the range of int fails to parse as well, so typing 3000000000 writes 0.
void ControlBinder::bind(int& value, QLineEdit* edit, QObject* notifier)
{
    bindWith(
        value, edit, notifier, &QLineEdit::textEdited,
        [](QLineEdit* w, int v) { w->setText(QString::number(v, 10)); },
        [](QLineEdit* w) { return w->text().toInt(nullptr, 10); });
}

void ControlBinder::bind(long long& value, QLineEdit* edit, QObject* notifier)
{
    bindWith(
        value, edit, notifier, &QLineEdit::textEdited,
        [](QLineEdit* w, long long v) { w->setText(QString::number(v, 10)); },
        [](QLineEdit* w) { return w->text().toLongLong(nullptr, 10); });
}

// The widget clamps to its own range: with a maximum of 99, a value of 150 shows as 99 while the
// variable stays 150 until the next change.
void ControlBinder::bind(int& value, QSpinBox* spin, QObject* notifier)
{
    bindWith(
        value, spin, notifier, spinChanged, [](QSpinBox* w, int v) { w->setValue(v); },
        [](QSpinBox* w) { return w->value(); });
}

// Going from 2.3 to 2.9 still notifies, although the variable is 2 both times.
void ControlBinder::bind(int& value, QDoubleSpinBox* spin, QObject* notifier)
{
    bindWith(
        value, spin, notifier, doubleSpinChanged, [](QDoubleSpinBox* w, int v) { w->setValue(v); },
        [](QDoubleSpinBox* w) { return static_cast<int>(w->value()); });
}

// The widget rounds to its decimals, so with two of them 1.234 shows as 1.23; the variable changes
// only on the next change signal.
void ControlBinder::bind(double& value, QDoubleSpinBox* spin, QObject* notifier)
{
    bindWith(
        value, spin, notifier, doubleSpinChanged,
        [](QDoubleSpinBox* w, double v) { w->setValue(v); },
        [](QDoubleSpinBox* w) { return w->value(); });
}

// The group box must be made checkable first, otherwise setChecked() has no effect and toggled()
// does not fire.
void ControlBinder::bind(bool& value, QGroupBox* group, QObject* notifier)
{
    bindWith(
        value, group, notifier, &QGroupBox::toggled, [](QGroupBox* w, bool v) { w->setChecked(v); },
        [](QGroupBox* w) { return w->isChecked(); });
}

void ControlBinder::bind(bool& value, CheckBoxSwitch* check, QObject* notifier)
{
    bindWith(
        value, check, notifier, &CheckBoxSwitch::toggled,
        [](CheckBoxSwitch* w, bool v) { w->setChecked(v); },
        [](CheckBoxSwitch* w) { return w->isChecked(); });
}

void ControlBinder::bind(bool& value, QCheckBox* check, QObject* notifier)
{
    bindWith(
        value, check, notifier, &QCheckBox::toggled, [](QCheckBox* w, bool v) { w->setChecked(v); },
        [](QCheckBox* w) { return w->isChecked(); });
}

// Unlike textEdited of the line edits, textChanged also fires when code changes the text, so such
// changes reach the variable too.
void ControlBinder::bind(QString& value, QPlainTextEdit* edit, QObject* notifier)
{
    bindWith(
        value, edit, notifier, &QPlainTextEdit::textChanged,
        [](QPlainTextEdit* w, const QString& v) { w->setPlainText(v); },
        [](QPlainTextEdit* w) { return w->toPlainText(); });
}
