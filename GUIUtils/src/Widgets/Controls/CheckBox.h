#pragma once

#include <QCheckBox>

// A check box that reports every change of its state, by the user or by code, as modified().
class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);

    // Neither toggled() nor modified().
    void setCheckedMuted(bool checked);

signals:
    void modified();
};
