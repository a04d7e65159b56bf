/*
 * Turns the presses, moves and keys that a frameless tool window receives into signals. Each
 * signal passes on Qt's own event pointer, which receivers must not keep after the handler
 * returns.
 */
#include "GrabMouseWidget.h"

#include "ColorCtrlFrame.h"

GrabMouseWidget::GrabMouseWidget(ColorCtrlFrame* frame)
    : QWidget(frame, Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , mFrame(frame)
{
    setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,100%)"));
    // A faint dark veil over the screen.
    setWindowOpacity(0.1);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
}

ColorCtrlFrame* GrabMouseWidget::frame() const
{
    return mFrame;
}

bool GrabMouseWidget::event(QEvent* event)
{
    return QWidget::event(event);
}

void GrabMouseWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    emit mouseClicked(event);
}

void GrabMouseWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    emit mouseMoved(event);
}

void GrabMouseWidget::keyPressEvent(QKeyEvent* event)
{
    emit keyPress(event);
}

void GrabMouseWidget::paintEvent(QPaintEvent*) { }
