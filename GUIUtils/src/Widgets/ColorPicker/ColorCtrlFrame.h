#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QTimer>

class ColorPickerButton;
class ColorPreviewWidget;
class CustomPaletteWidget;
class GrabMouseWidget;
class PaletteColorWiget;
class QLineEdit;
class QScreen;
class QToolButton;
class TransparencySlider;

// The popup a colour picker button opens under itself: the palette grid; a preview, a
// hexadecimal edit, a screen colour grabber and the standard colour dialog; an opacity slider
// and a Close button; the custom palette when enabled. Choosing a colour emits colorSelected()
// and closes the popup, which deletes itself.
class ColorCtrlFrame : public QFrame {
    Q_OBJECT

public:
    // The Edit-menu commands a host can route to an open popup.
    enum HackShortcut {
        ShortcutCopy = 0,
        ShortcutCut = 1,
        ShortcutPaste = 2,
        ShortcutDelete = 3,
    };

    ColorCtrlFrame(ColorPickerButton* parentControl, QWidget* parentDialog,
        const QColor& initialColor, bool hasAlphaChoice);

    void setParentDialog(QWidget* dialog);
    // The dialog set, else the parent control.
    QWidget* parentDialog() const;

    QColor initialColor() const;
    void setInitialColor(const QColor& color, bool updateLineEdit);
    // The colour the preview shows.
    QColor currentColor() const;

    bool hasAlphaChoice() const;
    ColorPickerButton* parentControl() const;
    QLineEdit* editHexaColor() const;
    CustomPaletteWidget* customPalette() const;

    bool isGrabbing() const;
    void startGrabMouse();
    void stopGrabMouse();
    void grabCurrentColor();
    QColor grabScreenColor(const QPoint& globalPos);

    // Routes a command of the host's Edit menu to the visible popup; false when there is none,
    // and the host handles the command itself.
    static bool hackFixShortcutEditHexa(HackShortcut command);

signals:
    void colorSelected(const QColor& color);

public slots:
    void colorClicked(const QColor& color);

protected slots:
    void onSliderAlphaReleased();
    void validateEditRgb(bool emitSignal = false);
    void colorHighlighted(const QColor& color, bool updateLineEdit = true);
    void onHexaColorTextEdited(const QString& text);
    void onCustomColor();
    void onGrabColor();
    void onTimoutGrab();
    void onValidHexaColor();
    void onGrabMouseMove(QMouseEvent* event);
    void onGrabMousePress(QMouseEvent* event);
    void onGrabKeyPress(QKeyEvent*);
    void onAlphaTimerTimedOut();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The picture of the whole screen that a grab samples; tests give their own.
    virtual QImage captureScreen(QScreen* screen) const;

private:
    // Stops the grab and chooses the grabbed colour, which closes the popup; false, with
    // nothing chosen, when the grab never sampled a colour.
    bool endGrabChoosing();
    void setMagnifierCursor(const QPoint& globalPos, const QRect& screenGeometry, qreal ratio);

    QWidget* mParentDialog = nullptr;
    // The button may go before its popup, which then works without it.
    QPointer<ColorPickerButton> mParentControl;
    QTimer mAlphaTimer;
    bool mAlphaChoice = false;
    bool mGrabbing = false;
    QColor mInitialColor;
    QColor mCurrentColor;
    QImage mScreenImage;
    GrabMouseWidget* mGrabWidget = nullptr;
    QScreen* mGrabbedScreen = nullptr;
    QColor mGrabbedColor;
    QTimer mGrabTimer;
    QPointer<PaletteColorWiget> mPalette;
    QPointer<ColorPreviewWidget> mPreview;
    QPointer<QLineEdit> mEditHexa;
    QPointer<QToolButton> mApplyButton;
    QPointer<QToolButton> mPipetteButton;
    QPointer<QToolButton> mCustomColorButton;
    QPointer<TransparencySlider> mSlider;
    QPointer<QToolButton> mCloseButton;
    CustomPaletteWidget* mCustomPalette = nullptr;
};
