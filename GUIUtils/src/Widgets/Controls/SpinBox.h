#pragma once

#include <QDoubleSpinBox>

// A number field with no decimals by default that reports changes as modified() and leaves the
// mouse wheel to its parent.
class SpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit SpinBox(QWidget* parent = nullptr);

    // Neither valueChanged() nor modified().
    void setValueMuted(double value);

    // From 2 decimals on, the decimals count significant digits rather than places.
    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;

signals:
    void modified();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether the field still holds the text written for the current value.
    bool showsItsValue(const QString& text) const;
};
