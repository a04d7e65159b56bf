/*
 * Shows the popup's current colour in a framed rectangle and lets the user drag it out. setColor()
 * only stores the colour and asks for a repaint. A left-button move far enough from the press
 * hands the colour to ColorPickerButton::startStaticDrag().
 */
#include "ColorPreviewWidget.h"

#include "ColorCtrlFrame.h"
#include "ColorPickerButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

const QString ColorPreviewWidget::MIME_SONNEVALD_COLOR = QStringLiteral("sonnevald/color");

ColorPreviewWidget::ColorPreviewWidget(ColorCtrlFrame* frame)
    : QFrame(frame)
    , mCheckerboard(QStringLiteral(":/color_picker/img_transparent_motif.png"))
    , mFrame(frame)
{
}

void ColorPreviewWidget::setColor(const QColor& color)
{
    mColor = color;
    update();
}

QColor ColorPreviewWidget::color() const
{
    return mColor;
}

void ColorPreviewWidget::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
    mPressPosition = event->globalPos();
    mDragArmed = true;
}

void ColorPreviewWidget::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton) || !mDragArmed)
        return;
    if ((mPressPosition - event->globalPos()).manhattanLength()
        >= QApplication::startDragDistance()) {
        // Cleared before the blocking drag, so further moves need a new press to start another.
        mDragArmed = false;
        ColorPickerButton::startStaticDrag(mColor, this);
    }
}

void ColorPreviewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    mDragArmed = false;
    mPressPosition = QPoint(0, 0);
}

void ColorPreviewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // In a widget 40 wide the frame falls on columns 0 and 39 and the colour fills 1 to 38.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, 0, 0);
    painter.setPen(Qt::black);
    if (mFrame && mFrame->hasAlphaChoice())
        painter.setBrush(QBrush(mCheckerboard));
    painter.drawRect(outer);
    painter.setBrush(Qt::NoBrush);
    // The colour goes on last, over the checkerboard, which shows through when it is translucent.
    painter.fillRect(inner, mColor);
}
