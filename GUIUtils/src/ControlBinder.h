#pragma once

#include <QString>

class CheckBoxSwitch;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QSpinBox;

// Two-way binding of a caller-owned variable to the widget that edits it: binding shows the
// value without emitting any change signal; every later change writes the value back and
// invokes "modified()" on the notifier when one is given. The variable must live as long as
// the widget; the connection ends with the widget.
class ControlBinder {
public:
    ControlBinder() = delete;

    static void bindModification(QLineEdit* edit, QObject* notifier = nullptr);

    // Combo boxes compare and write back the item data of role Qt::UserRole.
    static void bind(int& value, QComboBox* combo, QObject* notifier = nullptr);
    static void bind(QString& value, QComboBox* combo, QObject* notifier = nullptr);

    // Line edits write back only what the user types (textEdited); text that does not parse
    // as a number writes 0.
    static void bind(QString& value, QLineEdit* edit, QObject* notifier = nullptr);
    static void bind(double& value, QLineEdit* edit, QObject* notifier = nullptr);
    static void bind(int& value, QLineEdit* edit, QObject* notifier = nullptr);
    static void bind(long long& value, QLineEdit* edit, QObject* notifier = nullptr);

    static void bind(int& value, QSpinBox* spin, QObject* notifier = nullptr);
    // The spin box's value is truncated toward zero.
    static void bind(int& value, QDoubleSpinBox* spin, QObject* notifier = nullptr);
    static void bind(double& value, QDoubleSpinBox* spin, QObject* notifier = nullptr);

    static void bind(bool& value, QGroupBox* group, QObject* notifier = nullptr);
    static void bind(bool& value, CheckBoxSwitch* check, QObject* notifier = nullptr);
    static void bind(bool& value, QCheckBox* check, QObject* notifier = nullptr);

    static void bind(QString& value, QPlainTextEdit* edit, QObject* notifier = nullptr);
};
