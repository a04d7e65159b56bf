/*
 * Lets the user pick a colour in a popup, from a grid, a hex edit, an opacity slider, Qt's colour
 * dialog or the screen itself. mCurrentColor is what the popup shows at the moment; mInitialColor
 * is the committed value that it falls back on and that the slider modifies. Choices leave through
 * colorSelected(), and colorClicked() also closes the popup, which then deletes itself. A screen
 * grab samples the cursor position on a timer and on mouse moves, and closing the popup during a
 * grab chooses the last sample.
 */
#include "ColorCtrlFrame.h"

#include "ColorCustomFile.h"
#include "ColorPickerButton.h"
#include "ColorPreviewWidget.h"
#include "CustomPaletteEntryWidget.h"
#include "CustomPaletteWidget.h"
#include "GrabMouseWidget.h"
#include "ImageUtils.h"
#include "LocalisationTools.h"
#include "PaletteColorWiget.h"
#include "TransparencySlider.h"

#include <QApplication>
#include <QBoxLayout>
#include <QColorDialog>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

const int kRowHeight = 23;
const int kGrabIntervalMs = 30;
const int kAlphaDelayMs = 20;
// The magnifier shows 15 logical pixels around the cursor, 8 times larger.
const int kMagnification = 8;
// 8 times 15 gives a magnifier 120 logical pixels wide.
const int kMagnifierSide = kMagnification * 15;
// As wide as one magnified logical pixel, so the mark frames the pixel under the cursor.
const int kCentreMarkSide = 8;

} // namespace

ColorCtrlFrame::ColorCtrlFrame(ColorPickerButton* parentControl, QWidget* parentDialog,
    const QColor& initialColor, bool hasAlphaChoice)
    : QFrame(parentControl ? parentControl->window() : nullptr, Qt::Popup)
    , mParentDialog(parentDialog)
    , mParentControl(parentControl)
    , mAlphaChoice(hasAlphaChoice)
{
    // The popup belongs to itself: whoever holds a pointer to it must expect it to vanish after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::ClickFocus);

    // Single-shot, and started again by onTimoutGrab() at each tick for as long as the grab lasts.
    mGrabTimer.setSingleShot(true);
    mGrabTimer.setInterval(kGrabIntervalMs);
    connect(&mGrabTimer, &QTimer::timeout, this, &ColorCtrlFrame::onTimoutGrab);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(5, 5, 5, 5);
    inner->setSpacing(5);
    auto* firstRow = new QHBoxLayout;
    firstRow->setContentsMargins(0, 0, 0, 0);
    firstRow->setSpacing(5);
    auto* secondRow = new QHBoxLayout;
    secondRow->setContentsMargins(0, 0, 0, 0);
    secondRow->setSpacing(5);

    mPalette = new PaletteColorWiget(this);
    connect(mPalette, &PaletteColorWiget::colorHighlighted, this,
        [this](const QColor& color) { colorHighlighted(color, true); });
    connect(mPalette, qOverload<const QColor&>(&PaletteColorWiget::colorClicked), this,
        &ColorCtrlFrame::colorClicked);

    mPreview = new ColorPreviewWidget(this);
    mPreview->setFixedSize(45, kRowHeight);

    mEditHexa = new QLineEdit(this);
    mEditHexa->setFixedSize(80, kRowHeight);
    QFont editFont = mEditHexa->font();
    editFont.setPixelSize(14);
    editFont.setBold(true);
    mEditHexa->setFont(editFont);
    // Accepts one to six hex digits with an optional leading #. Empty text or a lone # counts as
    // unfinished, not as a colour.
    mEditHexa->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{1,6}")), mEditHexa));
    // Leaving the edit takes over the typed colour without announcing it; the Enter key and the
    // apply button do the announcing.
    connect(mEditHexa, &QLineEdit::editingFinished, this, [this] { validateEditRgb(false); });
    connect(mEditHexa, &QLineEdit::returnPressed, this, &QWidget::close);
    connect(mEditHexa, &QLineEdit::textEdited, this, &ColorCtrlFrame::onHexaColorTextEdited);
    // The filter sees Enter before the edit does, so the colour is sent before returnPressed()
    // closes the popup.
    mEditHexa->installEventFilter(this);

    mApplyButton = new QToolButton(this);
    // Stays hidden until the user types in the hex edit.
    mApplyButton->hide();
    mApplyButton->setIcon(QIcon(QStringLiteral(":/color_picker/apply_hexa_color.png")));
    mApplyButton->setFixedSize(20, kRowHeight);
    connect(mApplyButton, &QToolButton::clicked, this, &ColorCtrlFrame::onValidHexaColor);

    mPipetteButton = new QToolButton(this);
    mPipetteButton->setIcon(
        ImageUtils::colorized(QPixmap(QStringLiteral(":/color_picker/pipette.png")),
            palette().color(QPalette::WindowText)));
    mPipetteButton->setIconSize(QSize(16, 16));
    mPipetteButton->setFixedSize(kRowHeight, kRowHeight);
    mPipetteButton->setToolTip(
        tr("Grab a color, you can validate selected color by pree space key"));
    connect(mPipetteButton, &QToolButton::clicked, this, &ColorCtrlFrame::onGrabColor);

    mCustomColorButton = new QToolButton(this);
    mCustomColorButton->setIcon(QIcon(QStringLiteral(":/color_picker/custom_color.png")));
    mCustomColorButton->setIconSize(QSize(20, 20));
    mCustomColorButton->setFixedSize(kRowHeight, kRowHeight);
    mCustomColorButton->setToolTip(tr("Custom colors"));
    connect(mCustomColorButton, &QToolButton::clicked, this, &ColorCtrlFrame::onCustomColor);

    firstRow->addWidget(mPreview);
    firstRow->addWidget(mEditHexa);
    firstRow->addWidget(mApplyButton);
    firstRow->addStretch();
    firstRow->addWidget(mPipetteButton);
    firstRow->addWidget(mCustomColorButton);

    mSlider = new TransparencySlider(this, Qt::Horizontal);
    mSlider->setAttribute(Qt::WA_MacSmallSize);
    mSlider->setVisible(mAlphaChoice);
    mSlider->setSliderButtonSymbols(QAbstractSpinBox::NoButtons);
    mSlider->setLabelMode(TransparencySlider::LabelHidden);
    mSlider->setOrientation(Qt::Horizontal);
    mSlider->setHorizontalAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Connected to the release, so dragging the handle does not send a colour for each step.
    connect(
        mSlider, &TransparencySlider::sliderReleased, this, &ColorCtrlFrame::onSliderAlphaReleased);

    mCloseButton = new QToolButton(this);
    mCloseButton->setAttribute(Qt::WA_MacSmallSize);
    mCloseButton->setText(LocalisationTools::trQtMessages(LocalisationTools::QtClose));
    mCloseButton->setFixedHeight(kRowHeight);
    connect(mCloseButton, &QToolButton::clicked, this, &QWidget::close);

    secondRow->addWidget(mSlider);
    secondRow->addStretch();
    secondRow->addWidget(mCloseButton);

    inner->addLayout(firstRow);
    inner->addLayout(secondRow);
    mainLayout->addWidget(mPalette);
    mainLayout->addLayout(inner);

    // Without a button there is no palette to show.
    if (mParentControl && mParentControl->enabledCustomPalette()) {
        mCustomPalette = new CustomPaletteWidget(this);
        mainLayout->addWidget(mCustomPalette);
    }

    // Has to come after the widgets are made, since it fills the preview, the edit and the slider
    // and sets the grid's mark.
    setInitialColor(initialColor, true);

    mAlphaTimer.setInterval(kAlphaDelayMs);
    mAlphaTimer.setSingleShot(true);
    connect(&mAlphaTimer, &QTimer::timeout, this, &ColorCtrlFrame::onAlphaTimerTimedOut);
}

void ColorCtrlFrame::setParentDialog(QWidget* dialog)
{
    mParentDialog = dialog;
}

QWidget* ColorCtrlFrame::parentDialog() const
{
    if (mParentDialog)
        return mParentDialog;
    // Null once the button has been destroyed, so callers must check the result.
    return mParentControl.data();
}

QColor ColorCtrlFrame::initialColor() const
{
    return mInitialColor;
}

QColor ColorCtrlFrame::currentColor() const
{
    return mCurrentColor;
}

bool ColorCtrlFrame::hasAlphaChoice() const
{
    return mAlphaChoice;
}

ColorPickerButton* ColorCtrlFrame::parentControl() const
{
    return mParentControl.data();
}

QLineEdit* ColorCtrlFrame::editHexaColor() const
{
    return mEditHexa;
}

CustomPaletteWidget* ColorCtrlFrame::customPalette() const
{
    return mCustomPalette;
}

bool ColorCtrlFrame::isGrabbing() const
{
    return mGrabbing;
}

void ColorCtrlFrame::colorHighlighted(const QColor& color, bool updateLineEdit)
{
    // An invalid colour means nothing is highlighted, and the popup goes back to the committed
    // one.
    mCurrentColor = color.isValid() ? color : mInitialColor;
    const int percent = ColorPickerButton::alpha255ToAlpha100(mCurrentColor.alpha());
    if (mPreview)
        mPreview->setColor(mCurrentColor);
    // name() gives #rrggbb without the alpha. While the user types, callers pass false: otherwise
    // typing abc would at once turn the text into #abc000.
    if (updateLineEdit && mEditHexa)
        mEditHexa->setText(mCurrentColor.name());
    if (mSlider && mSlider->value() != percent) {
        // Showing a colour is no opacity change.
        const QSignalBlocker blocker(mSlider);
        mSlider->setValue(percent);
    }
}

void ColorCtrlFrame::setInitialColor(const QColor& color, bool updateLineEdit)
{
    // Both fields are set before colorHighlighted() runs, because it falls back on mInitialColor
    // when the colour is invalid.
    mInitialColor = color;
    mCurrentColor = color;
    colorHighlighted(color, updateLineEdit);
    // The grid marks the colour the popup was opened with; later changes leave the mark.
    if (mPalette && !mPalette->initialColor().isValid())
        mPalette->setInitialColor(mInitialColor);
}

void ColorCtrlFrame::colorClicked(const QColor& color)
{
    colorHighlighted(color, true);
    // Sent before close(), so receivers run while the popup still exists.
    emit colorSelected(color);
    close();
}

void ColorCtrlFrame::validateEditRgb(bool emitSignal)
{
    if (!mEditHexa)
        return;
    // A copy, because validate() takes its text and position by reference and may change them.
    QString text = mEditHexa->text();
    int position = 0;
    if (mEditHexa->validator()->validate(text, position) != QValidator::Acceptable) {
        // Shows the committed colour again but leaves the unfinished text alone, so the user can
        // go on typing.
        colorHighlighted(mInitialColor, false);
        return;
    }
    if (!text.startsWith(QLatin1Char('#')))
        text.prepend(QLatin1Char('#'));
    // No three-digit shorthand: what is missing is zeros on the right.
    text = text.leftJustified(7, QLatin1Char('0'));
    // For example 1a2 has become #1a2000, which is red 26, green 32, blue 0.
    QColor color(text);
    // Hex text carries no opacity, so it is taken from the slider; without an alpha choice the
    // colour stays opaque.
    if (mAlphaChoice && mSlider)
        color.setAlpha(ColorPickerButton::alpha100ToAlpha255(mSlider->value()));
    if (!color.isValid())
        return;
    // The typed colour becomes the committed one at each valid edit. Typing 12 and then clearing
    // the edit therefore shows #120000, not the colour the popup was opened with.
    setInitialColor(color, false);
    if (emitSignal)
        emit colorSelected(color);
}

void ColorCtrlFrame::onHexaColorTextEdited(const QString&)
{
    validateEditRgb(false);
    if (mApplyButton)
        mApplyButton->show();
}

void ColorCtrlFrame::onValidHexaColor()
{
    // Copied before the signal, since a receiver could cause mCurrentColor to change.
    const QColor chosen = mCurrentColor;
    emit colorSelected(chosen);
    if (mApplyButton)
        mApplyButton->hide();
    setInitialColor(chosen, false);
}

void ColorCtrlFrame::onSliderAlphaReleased()
{
    // Built on the committed colour, so a colour merely highlighted in the grid is not picked up
    // by moving the slider.
    QColor copy = mInitialColor;
    copy.setAlpha(ColorPickerButton::alpha100ToAlpha255(mSlider->value()));
    setInitialColor(copy, true);
    // The signal waits 20 ms; a second release within that time restarts the timer, and one signal
    // goes out for both.
    mAlphaTimer.start();
}

void ColorCtrlFrame::onAlphaTimerTimedOut()
{
    emit colorSelected(mInitialColor);
}

void ColorCtrlFrame::onCustomColor()
{
    // Hidden now, deleted only once the dialog has returned to the event loop.
    close();
    // A button without a defined colour starts the dialog on white.
    const QColor start
        = mParentControl && mParentControl->isUndefined() ? QColor(Qt::white) : mInitialColor;
    const QColorDialog::ColorDialogOptions options
        = mAlphaChoice ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions();
    // Read before the dialog opens and written after it returns, even when the user cancels.
    ColorCustomFile file;
    file.readCustomColor();
    const QColor color = QColorDialog::getColor(start, this, QString(), options);
    file.writeCustomColors();
    // An invalid colour means the dialog was cancelled; nothing is sent then.
    if (color.isValid()) {
        setInitialColor(color, true);
        colorClicked(color);
    }
}

void ColorCtrlFrame::onGrabColor()
{
    startGrabMouse();
}

void ColorCtrlFrame::startGrabMouse()
{
    if (mGrabbing)
        return;
    // Forgets the sample of an earlier grab, so that it cannot be chosen if this one samples
    // nothing.
    mGrabbedColor = QColor();
    mGrabbing = true;
    mGrabTimer.start();
    if (!mGrabWidget) {
        mGrabWidget = new GrabMouseWidget(this);
        connect(mGrabWidget, &GrabMouseWidget::mouseMoved, this, &ColorCtrlFrame::onGrabMouseMove);
        connect(
            mGrabWidget, &GrabMouseWidget::mouseClicked, this, &ColorCtrlFrame::onGrabMousePress);
        connect(mGrabWidget, &GrabMouseWidget::keyPress, this, &ColorCtrlFrame::onGrabKeyPress);
        // Samples at once instead of waiting for the first tick; this call also places and shows
        // the veil.
        grabCurrentColor();
    }
}

void ColorCtrlFrame::stopGrabMouse()
{
    if (mGrabWidget) {
        // Deferred, because this can run inside a signal that the veil itself is sending, as after
        // a click on it.
        mGrabWidget->deleteLater();
        mGrabWidget = nullptr;
    }
    mGrabbing = false;
    mGrabTimer.stop();
    // Image and screen are reset together: a null screen is what makes the next grab capture
    // afresh.
    mScreenImage = QImage();
    mGrabbedScreen = nullptr;
}

bool ColorCtrlFrame::endGrabChoosing()
{
    // The grab ends before the choice, so that closing does not choose a second time.
    const QColor grabbed = mGrabbedColor;
    stopGrabMouse();
    // A grab that never sampled (the cursor over no screen) has nothing to choose.
    if (!grabbed.isValid())
        return false;
    colorClicked(grabbed);
    return true;
}

void ColorCtrlFrame::onTimoutGrab()
{
    // Started again before sampling; stopGrabMouse() ends the chain by stopping the timer.
    mGrabTimer.start();
    grabCurrentColor();
}

void ColorCtrlFrame::onGrabMouseMove(QMouseEvent*)
{
    grabCurrentColor();
}

void ColorCtrlFrame::onGrabMousePress(QMouseEvent*)
{
    // Closing is enough to choose: closeEvent() finds the grab still running and takes the last
    // sample.
    close();
}

void ColorCtrlFrame::onGrabKeyPress(QKeyEvent*)
{
    // A key reported by the veil chooses the sampled colour in the same way as a click.
    close();
}

QImage ColorCtrlFrame::captureScreen(QScreen* screen) const
{
    const QRect g = screen->geometry();
    return screen->grabWindow(0, g.left(), g.top(), g.width(), g.height()).toImage();
}

QColor ColorCtrlFrame::grabScreenColor(const QPoint& globalPos)
{
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        return QColor(Qt::black);
    const QRect g = screen->geometry();
    // Each screen is captured once per grab, not at every sample.
    if (screen != mGrabbedScreen) {
        mScreenImage = captureScreen(screen);
        mGrabbedScreen = screen;
    }
    // The capture is in device pixels, the cursor in logical ones. With a screen starting at
    // (1920, 0) and a ratio of 2, the cursor at (2020, 50) reads pixel (200, 100).
    const QPointF scaled = QPointF(globalPos - g.topLeft()) * screen->devicePixelRatio();
    const QPoint pixel = scaled.toPoint();
    // Guards the read below against a position outside the captured image.
    if (!mScreenImage.valid(pixel))
        return QColor(Qt::black);
    return QColor(mScreenImage.pixel(pixel));
}

void ColorCtrlFrame::grabCurrentColor()
{
    const QPoint p = QCursor::pos();
    // Sampled before the veil is moved or shown, so that the capture of a screen is taken before
    // the veil covers it.
    const QColor color = grabScreenColor(p);
    QScreen* screen = QGuiApplication::screenAt(p);
    // Off all screens the previous sample is kept, and the black returned above is not used.
    if (!screen)
        return;
    const QRect g = screen->geometry();
    if (mGrabWidget) {
        // The veil follows the cursor from screen to screen.
        mGrabWidget->setGeometry(g);
        mGrabWidget->show();
    }
    // Remembered for endGrabChoosing(), which may run long after this sample.
    mGrabbedColor = color;
    colorHighlighted(color, true);
    if (mGrabWidget)
        setMagnifierCursor(p, g, screen->devicePixelRatio());
}

// Needs a live mGrabWidget and a capture of the same screen in mScreenImage, so it runs after the
// sampling in grabCurrentColor().
void ColorCtrlFrame::setMagnifierCursor(
    const QPoint& globalPos, const QRect& screenGeometry, qreal ratio)
{
    QPixmap magnifier(kMagnifierSide, kMagnifierSide);
    magnifier.fill(Qt::transparent);

    // Side of the area to enlarge, in device pixels: 15 at a ratio of 1, 30 at a ratio of 2.
    const int sourceSide = qRound(kMagnifierSide * ratio / kMagnification);
    QRect source(0, 0, sourceSide, sourceSide);
    source.moveCenter((QPointF(globalPos - screenGeometry.topLeft()) * ratio).toPoint());
    const int targetSide = qRound(kMagnifierSide * ratio);
    // copy() fills whatever lies beyond the image with zero pixels, so the magnifier needs no
    // clipping at the screen's edge. The fast transformation keeps the enlarged pixels sharp
    // instead of blending them.
    const QImage zoomed = mScreenImage.copy(source).scaled(
        targetSide, targetSide, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    QPainter painter(&magnifier);
    painter.setRenderHint(QPainter::Antialiasing);
    QBrush brush(zoomed);
    // The zoomed picture is in device pixels; the pixmap in logical ones.
    brush.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    // Painting the picture as a brush gives a round magnifier; the corners stay transparent.
    painter.drawEllipse(magnifier.rect());

    // Switched off so that the thin square is drawn in full pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QColor markColor(Qt::black);
    markColor.setAlphaF(0.7);
    painter.setPen(markColor);
    painter.setBrush(Qt::NoBrush);
    // Visible on any colour.
    painter.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination);
    QRect mark(0, 0, kCentreMarkSide, kCentreMarkSide);
    mark.moveCenter(magnifier.rect().center());
    // One less on each side, because the outline adds a pixel: the mark covers 8 by 8 pixels.
    painter.drawRect(mark.adjusted(0, 0, -1, -1));
    // Painting has to be finished before the pixmap is handed to the cursor.
    painter.end();

    mGrabWidget->setCursor(QCursor(magnifier));
}

bool ColorCtrlFrame::eventFilter(QObject* object, QEvent* event)
{
    // With empty text, Enter still sends the committed colour, but the popup stays open: the edit
    // reports no returnPressed() for text its validator refuses.
    if (object == mEditHexa && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Not consumed: the edit then reports returnPressed(), which closes the popup.
        if (key == Qt::Key_Enter || key == Qt::Key_Return)
            onValidHexaColor();
    }
    return QFrame::eventFilter(object, event);
}

void ColorCtrlFrame::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
}

void ColorCtrlFrame::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
}

void ColorCtrlFrame::keyPressEvent(QKeyEvent* event)
{
    if (mGrabbing) {
        // Escape ends the grab without choosing. The base handler below then closes the popup, and
        // closeEvent() finds no grab to complete.
        if (event->key() == Qt::Key_Escape)
            stopGrabMouse();
        else if (!endGrabChoosing())
            close(); // Nothing sampled, nothing chosen: the popup closes all the same.
    }
    // A popup closes on Escape.
    QFrame::keyPressEvent(event);
}

void ColorCtrlFrame::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
}

void ColorCtrlFrame::closeEvent(QCloseEvent* event)
{
    // Clicks, keys and the close button all pass through here, so a running grab ends in a choice
    // whichever way the popup closes.
    if (mGrabbing)
        endGrabChoosing();
    // Still true on the first close, because Qt hides the widget after this handler. It is false
    // when colorClicked() closes an already hidden popup after the colour dialog.
    if (isVisible() && mParentControl)
        mParentControl->checkOverState();
    QFrame::closeEvent(event);
}

// Routes an editing shortcut to the open colour popup and tells the caller whether there was one.
// It is found among the top-level widgets, as a popup is a window of its own.
bool ColorCtrlFrame::hackFixShortcutEditHexa(HackShortcut command)
{
    const QStringList classNames
        = { QStringLiteral("ColorCtrlFrame"), QStringLiteral("CustomPaletteEntryWidget") };
    ColorCtrlFrame* frame = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!classNames.contains(QString::fromLatin1(widget->metaObject()->className())))
            continue;
        auto* candidate = qobject_cast<ColorCtrlFrame*>(widget);
        // A closed popup can outlive its closing while the colour dialog runs.
        if (candidate && candidate->isVisible()) {
            frame = candidate;
            break;
        }
    }
    // No popup is open, so the shortcut remains for the caller to handle.
    if (!frame)
        return false;
    QLineEdit* edit = frame->editHexaColor();
    // Copy, cut and paste go to the hex edit whether or not it has the focus.
    switch (command) {
    case ShortcutCopy:
        if (edit)
            edit->copy();
        break;
    case ShortcutCut:
        if (edit)
            edit->cut();
        break;
    case ShortcutPaste:
        if (edit)
            edit->paste();
        break;
    case ShortcutDelete:
        // Delete applies to the palette cell that has the focus; with the focus elsewhere nothing
        // is removed.
        if (auto* cell = qobject_cast<CustomPaletteEntryWidget*>(QApplication::focusWidget()))
            cell->removeColor();
        break;
    }
    // True as soon as a popup is open, even if the command had nothing to act on.
    return true;
}
