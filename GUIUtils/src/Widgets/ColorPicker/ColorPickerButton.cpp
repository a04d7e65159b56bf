/*
 * Holds one colour, paints it, and lets it be changed by the popup, by a drop or by code. These
 * changes go through setColor(), which adjusts the colour, writes it to the synchronized variables
 * and asks for a repaint without a signal; onColorChanged() wraps it for popup choices and drops
 * and adds the signals. A click reloads the custom palette, then builds and places a new popup.
 * The press, move and release handlers share mDragArmed to turn a press into a drag, while mHover
 * and mUndefined select what paintEvent() draws.
 */
#include "ColorPickerButton.h"

#include "ColorCtrlFrame.h"
#include "ColorUtils.h"
#include "DrawUtils.h"
#include "ImageUtils.h"
#include "WidgetUtils.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>

namespace {

const char* const kCheckerboard = ":/color_picker/img_transparent_motif.png";
const char* const kDropIcon = ":/color_picker/goutte_icon.png";
const int kPopupMargin = 5;
const int kDragImageSide = 30;
const int kMaximumDropSide = 30;
const qreal kSwatchRadius = 5;

} // namespace

ColorPickerGlobalOptions ColorPickerButton::mColorPickerGlobalOptions;

ColorPickerButton::ColorPickerButton(
    QWidget* parent, bool hasTransparencyChoice, const QColor& color, const char* name)
    : QToolButton(parent)
    , mHasTransparencyChoice(hasTransparencyChoice)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // Until synchronizeProperty() is called, both pointers aim at the button's own members, so
    // writeSynchronized() needs no null check. They must be set before the setColor() call below,
    // which already writes through them.
    mSynchronizedColor = &mOwnColor;
    mSynchronizedText = &mOwnText;

    connect(this, &QToolButton::clicked, this, &ColorPickerButton::onChooseColor);

    mCheckerboard = QPixmap(kCheckerboard);
    mDropIcon = QPixmap(kDropIcon);
    QColor tint(Qt::gray);
    tint.setAlphaF(0.8);
    ImageUtils::colorize(mDropIcon, tint);

    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Select color-tooltip"));
    setAcceptDrops(true);
    setColor(color);
    // Entering and leaving repaint the hover look.
    setAttribute(Qt::WA_Hover);
}

ColorPickerButton::~ColorPickerButton()
{
    // The popup deletes itself on closing, which clears the QPointer; only one that still exists
    // is deleted here.
    if (mPopup)
        mPopup->deleteLater();
}

QColor ColorPickerButton::currentColor() const
{
    return mColor;
}

void ColorPickerButton::setUndefined(bool undefined)
{
    mUndefined = undefined;
    update();
}

bool ColorPickerButton::isUndefined() const
{
    return mUndefined;
}

void ColorPickerButton::setFormatString(FormatStringColor format)
{
    mFormat = format;
}

ColorPickerButton::FormatStringColor ColorPickerButton::formatString() const
{
    return mFormat;
}

// An invalid colour becomes transparent, or black when there is no transparency choice. Without
// that choice alpha is forced to 255, so #80FF0000 is kept as #FFFF0000.
void ColorPickerButton::setColor(const QColor& color)
{
    mUndefined = false;
    QColor taken = color;
    if (!taken.isValid()) {
        taken = mHasTransparencyChoice ? QColor(Qt::transparent) : QColor(Qt::black);
    } else if (!mHasTransparencyChoice) {
        taken.setAlpha(255);
    }
    mColor = taken;
    writeSynchronized();
    update();
}

// Both variables are written at each change, whichever was synchronized, so an owner's variable
// must outlive the button or at least its last colour change.
void ColorPickerButton::writeSynchronized()
{
    *mSynchronizedColor = mColor;
    *mSynchronizedText = mFormat == FormatHexArgb ? mColor.name(QColor::HexArgb)
                                                  : ColorUtils::colorToCss(mColor, false);
}

void ColorPickerButton::setColorAndSendSignal(const QColor& color)
{
    onColorChanged(color);
}

void ColorPickerButton::onColorChanged(const QColor& color)
{
    setColor(color);
    writeSynchronized();
    // The signals carry mColor, the colour as setColor() adjusted it, and not the argument. The
    // synchronized variables are up to date by now, so a slot may read them.
    emit colorSelected(mColor);
    emit modified();
    mHover = false;
    update();
}

// In the hex format, text that QColor cannot parse gives an invalid colour, which setColor()
// replaces with its fallback.
void ColorPickerButton::setColorFromString(const QString& text)
{
    setColor(mFormat == FormatHexArgb ? QColor(text) : ColorUtils::colorFromCss(text));
}

// The variable is rewritten at once by setColor(): an invalid colour in it comes back as the
// fallback, and a translucent one as opaque when there is no transparency choice.
void ColorPickerButton::synchronizeProperty(QColor& color)
{
    mSynchronizedColor = &color;
    const QColor value = color;
    const QSignalBlocker blocker(this);
    setColor(value);
}

// The text is parsed and then written back in the current format, so setFormatString() has to come
// before this call when the text is CSS.
void ColorPickerButton::synchronizeProperty(QString& text)
{
    mSynchronizedText = &text;
    const QString value = text;
    const QSignalBlocker blocker(this);
    setColorFromString(value);
}

// Percentages are coarser than 0-255 alphas, so a round trip can shift the value: 127 gives 50,
// and 50 gives back 128.
int ColorPickerButton::alpha255ToAlpha100(int alpha)
{
    return qRound(alpha / 255.0 * 100.0);
}

int ColorPickerButton::alpha100ToAlpha255(int percent)
{
    return qRound(percent / 100.0 * 255.0);
}

void ColorPickerButton::setParentDialog(QWidget* dialog)
{
    mParentDialog = dialog;
}

QWidget* ColorPickerButton::parentDialog() const
{
    return mParentDialog ? mParentDialog : window();
}

bool ColorPickerButton::hasTransparencyChoice() const
{
    return mHasTransparencyChoice;
}

// The present colour keeps its alpha; the new setting applies from the next setColor().
void ColorPickerButton::setHasTransparencyChoice(bool on)
{
    mHasTransparencyChoice = on;
}

bool ColorPickerButton::enabledCustomPalette() const
{
    return mColorPickerGlobalOptions.enabledCustomPalette;
}

void ColorPickerButton::onCustomPaletteLoad()
{
    if (mColorPickerGlobalOptions.customPaletteLoad)
        mCustomPalette = mColorPickerGlobalOptions.customPaletteLoad();
}

void ColorPickerButton::onCustomPaletteChanged()
{
    if (mColorPickerGlobalOptions.customPaletteChanged)
        mColorPickerGlobalOptions.customPaletteChanged(mCustomPalette);
}

// The reference lets a caller edit the palette in place; the host is told of the edit only by
// onCustomPaletteChanged().
CustomPaletteDatas& ColorPickerButton::customPalette()
{
    return mCustomPalette;
}

void ColorPickerButton::checkOverState()
{
    if (isVisible() && isEnabled())
        mHover = hitButton(mapFromGlobal(QCursor::pos()));
    update();
}

ColorCtrlFrame* ColorPickerButton::popup() const
{
    return mPopup;
}

// On a screen whose right and bottom are 1919 and 1079, take a button at (1800, 1000), 30 high,
// and a popup of 300 x 400. As 2100 passes 1919, x becomes 1919 - 300 - 5 = 1614; as 1429 passes
// 1079, y becomes 1000 - 400 = 600. The margin applies to the right edge only.
QPoint ColorPickerButton::popupPosition(
    const QRect& buttonRect, const QSize& popupSize, const QRect& screenRect)
{
    QPoint p = buttonRect.bottomLeft();
    if (screenRect.right() < p.x() + popupSize.width())
        p.setX(screenRect.right() - popupSize.width() - kPopupMargin);
    if (screenRect.bottom() < p.y() + popupSize.height())
        p.setY(buttonRect.top() - popupSize.height());
    return p;
}

void ColorPickerButton::onChooseColor()
{
    onCustomPaletteLoad();
    const QPoint topLeft
        = parentWidget() ? parentWidget()->mapToGlobal(pos()) : mapToGlobal(QPoint());
    const QRect buttonRect(topLeft, size());
    QScreen* screen = WidgetUtils::widgetScreen(this);
    const QRect screenRect = screen ? screen->geometry() : QRect();

    mPopup = new ColorCtrlFrame(this, parentDialog(), currentColor(), hasTransparencyChoice());
    connect(mPopup, &ColorCtrlFrame::colorSelected, this, &ColorPickerButton::onColorChanged);
    // The first show lets the layout settle the popup's size, which popupPosition() needs to test
    // the screen edges.
    mPopup->show();
    mPopup->move(popupPosition(buttonRect, mPopup->size(), screenRect));
    mPopup->show();
}

void ColorPickerButton::startStaticDrag(const QColor& color, QWidget* dragWidget)
{
    if (!color.isValid())
        return;
    QObject* source = WidgetUtils::topLevelMainWindow();
    if (!source)
        source = dragWidget;
    auto* drag = new QDrag(source);
    QPixmap picture(kDragImageSide, kDragImageSide);
    picture.fill(color);
    drag->setPixmap(picture);
    auto* data = new QMimeData;
    // The colour travels as Qt's standard colour data, the kind dragEnterEvent() and dropEvent()
    // look for with hasColor().
    data->setColorData(color);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void ColorPickerButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    mPressPosition = event->globalPos();
    mDragArmed = true;
}

void ColorPickerButton::mouseMoveEvent(QMouseEvent* event)
{
    QToolButton::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton) || !mDragArmed)
        return;
    if ((mPressPosition - event->globalPos()).manhattanLength()
        >= QApplication::startDragDistance()) {
        // Disarmed first, because exec() returns only when the drag is over; one press thus starts
        // at most one drag. With a start distance of 10, moving 6 across and 4 down is enough.
        mDragArmed = false;
        startStaticDrag(mColor, this);
    }
}

void ColorPickerButton::mouseReleaseEvent(QMouseEvent* event)
{
    QToolButton::mouseReleaseEvent(event);
    mDragArmed = false;
    mPressPosition = QPoint(0, 0);
}

void ColorPickerButton::enterEvent(QEvent* event)
{
    if (isEnabled()) {
        mHover = true;
        update();
    }
    QToolButton::enterEvent(event);
}

void ColorPickerButton::leaveEvent(QEvent* event)
{
    if (isEnabled()) {
        mHover = false;
        update();
    }
    QToolButton::leaveEvent(event);
}

void ColorPickerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF swatch = QRectF(rect()).translated(1, 1);
    swatch.setWidth(swatch.width() - 3);
    swatch.setHeight(swatch.height() - 3);

    QColor penColor(Qt::lightGray);
    penColor.setAlphaF(mHover ? 0.8 : 0.5);
    QPen pen(penColor, 0, Qt::NoPen);
    painter.setPen(pen);

    // A translucent colour lets the checkerboard show through.
    QPixmap filled = mCheckerboard;
    {
        // Painting on the copy leaves mCheckerboard as it was for the next repaint. The inner
        // scope ends this painter before the pixmap serves as a brush.
        QPainter fill(&filled);
        fill.fillRect(filled.rect(), mColor);
    }

    if (!mUndefined) {
        pen.setStyle(Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(isEnabled() ? QBrush(filled) : QBrush(Qt::transparent));
        painter.drawRoundedRect(swatch.translated(0.5, -0.5), kSwatchRadius, kSwatchRadius);
        if (!isEnabled())
            DrawUtils::drawUndefinedRectOblique(&painter, swatch.toRect());
    } else {
        painter.drawTiledPixmap(swatch, mCheckerboard);
        DrawUtils::drawUndefinedRectOblique(&painter, swatch.toRect());
    }

    if (mHover) {
        // The icon takes half the button's shorter side, up to 30: a 100 x 24 button gets 12 x 12,
        // and the limit is reached at 60.
        const int side = qMin(int(0.5 * qMin(width(), height())), kMaximumDropSide);
        QRect target(0, 0, side, side);
        target.moveCenter(rect().center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, mScaledDropIcon);
    }
}

void ColorPickerButton::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    // Scaled once per resize, so that repaints on hover start from a pixmap near the button's size
    // and not from the full icon.
    if (!mDropIcon.isNull())
        mScaledDropIcon
            = mDropIcon.scaled(size() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void ColorPickerButton::dragEnterEvent(QDragEnterEvent* event)
{
    // Without this acceptance Qt would not deliver the drop to dropEvent().
    if (event->mimeData()->hasColor())
        event->acceptProposedAction();
}

void ColorPickerButton::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasColor())
        return;
    onColorChanged(qvariant_cast<QColor>(event->mimeData()->colorData()));
    event->acceptProposedAction();
}
