#pragma once

#include <QSlider>

// A slider that also reports every mouse release on it, whether or not the value changed.
class CustomSlider : public QSlider {
    Q_OBJECT

public:
    CustomSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void emitValueChange();

signals:
    void sliderChangedByUser();

protected slots:
    void onValueChange(int value);
    void onPress();
    void onRelease();
    void onMove(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool mHandleHeld = false;
};
