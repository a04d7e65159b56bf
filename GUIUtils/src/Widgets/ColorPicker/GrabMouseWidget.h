#pragma once

#include <QWidget>

class ColorCtrlFrame;

// The nearly transparent window over the whole screen that catches the mouse while the colour
// popup samples the screen's colours.
class GrabMouseWidget : public QWidget {
    Q_OBJECT

public:
    explicit GrabMouseWidget(ColorCtrlFrame* frame);

    ColorCtrlFrame* frame() const;

signals:
    void mouseMoved(QMouseEvent* event);
    void mouseClicked(QMouseEvent* event);
    void keyPress(QKeyEvent* e);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ColorCtrlFrame* mFrame = nullptr;
};
