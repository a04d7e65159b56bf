/*
 * Shows one cell of a stored colour list and lets the user fill, empty, pick or drag its colour.
 * The colour is held twice, in mColor and at mIndex in the button's palette list, and
 * changeColor() writes both; drops and removals go through it. A press sets mDragArmed, and then
 * either a long enough move spends it on a drag or the release spends it on a click.
 */
#include "CustomPaletteEntryWidget.h"

#include "ColorCtrlFrame.h"
#include "ColorPickerButton.h"
#include "CustomPaletteWidget.h"
#include "EventUtils.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

const QSize CustomPaletteEntryWidget::CELL_SIZE(20, 20);

CustomPaletteEntryWidget::CustomPaletteEntryWidget(
    CustomPaletteWidget* palette, int index, ColorCtrlFrame* frame)
    : QWidget(palette)
    , mPalette(palette)
    , mFrame(frame)
    , mCheckerboard(QStringLiteral(":/color_picker/img_transparent_motif.png"))
    , mIndex(index)
{
    setFixedSize(CELL_SIZE);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);
    if (ColorPickerButton* button = mFrame ? mFrame->parentControl() : nullptr) {
        // Pads the list with invalid colours up to this index, so index 3 on an empty list adds
        // four entries and at() stays in range.
        QList<QColor>& colors = button->customPalette().colors();
        while (colors.size() < index + 1)
            colors.append(QColor());
        mColor = colors.at(index);
    }
    updateGui();
    // Moves must arrive with no button held, or hovering over an empty cell would not bring up the
    // hint.
    setMouseTracking(true);
}

void CustomPaletteEntryWidget::updateGui()
{
    if (mColor.isValid()) {
        setToolTip(mColor.name());
        setCursor(Qt::PointingHandCursor);
    } else {
        setToolTip(tr("Drag color a this custom color"));
        unsetCursor();
    }
}

void CustomPaletteEntryWidget::changeColor(const QColor& color)
{
    ColorPickerButton* button = mFrame ? mFrame->parentControl() : nullptr;
    if (button) {
        QList<QColor>& colors = button->customPalette().colors();
        while (colors.size() < mIndex + 1)
            colors.append(QColor());
        colors[mIndex] = color;
    }
    mColor = color;
    update();
    // Told last, so that the list and mColor already hold the new colour when the button reacts.
    if (button)
        button->onCustomPaletteChanged();
    updateGui();
}

void CustomPaletteEntryWidget::removeColor()
{
    changeColor(QColor());
}

bool CustomPaletteEntryWidget::isValidColor() const
{
    return mColor.isValid();
}

QColor CustomPaletteEntryWidget::color() const
{
    return mColor;
}

int CustomPaletteEntryWidget::index() const
{
    return mIndex;
}

void CustomPaletteEntryWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    mPressPosition = event->globalPos();
    mDragArmed = true;
}

void CustomPaletteEntryWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (event->buttons() & Qt::LeftButton) {
        if (mDragArmed
            && (mPressPosition - event->globalPos()).manhattanLength()
                >= QApplication::startDragDistance()) {
            // Disarmed before the drag, so that this press starts no second drag and its release
            // picks no colour.
            mDragArmed = false;
            ColorPickerButton::startStaticDrag(mColor, this);
        }
        return;
    }
    if (!mColor.isValid() && mPalette)
        mPalette->flashInformation(tr("Drag color a this custom color"));
}

void CustomPaletteEntryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A press that turned into a drag chooses nothing.
    const bool click = mDragArmed && mColor.isValid();
    mDragArmed = false;
    mPressPosition = QPoint(0, 0);
    if (click && mFrame)
        mFrame->colorClicked(mColor);
}

void CustomPaletteEntryWidget::keyPressEvent(QKeyEvent* event)
{
    // The base handler ignores the key, so accept() has to come after it to keep the key from the
    // parent.
    QWidget::keyPressEvent(event);
    if (EventUtils::match_KeyDelete(event)) {
        removeColor();
        event->accept();
    }
}

void CustomPaletteEntryWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A one-pixel pen draws one pixel past the rectangle's size, so 19 by 19 covers the 20 by 20
    // cell exactly.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (mColor.isValid()) {
        painter.setBrush(QBrush(mCheckerboard));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(r);
        // A translucent colour lets the checkerboard show through.
        painter.fillRect(r, mColor);
    }
    // The fill covers the top and left of the first outline, so the border is drawn again over it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(mColor.isValid() ? Qt::darkGray : Qt::lightGray);
    painter.drawRect(r);
}

void CustomPaletteEntryWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasColor())
        event->acceptProposedAction();
}

void CustomPaletteEntryWidget::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasColor())
        return;
    // With the focus here, Delete acts on the cell just filled.
    setFocus();
    changeColor(qvariant_cast<QColor>(event->mimeData()->colorData()));
    event->accept();
}
