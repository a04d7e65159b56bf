#pragma once

#include <QSlider>

// A slider that leaves the mouse wheel to its parent, so that a wheel turned over a form
// scrolls the form instead of changing the value.
class Slider : public QSlider {
    Q_OBJECT

public:
    explicit Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

    // No valueChanged() follows.
    void setValueMuted(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
