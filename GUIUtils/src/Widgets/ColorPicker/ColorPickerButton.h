#pragma once

#include "ColorPickerGlobalOptions.h"
#include "CustomPaletteDatas.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QToolButton>

class ColorCtrlFrame;

// A tool button that shows a colour as a rounded swatch over a checkerboard and opens the
// colour popup when clicked. Colours can be dropped on it and dragged from it; every change
// can be written into an owner's colour and text variables.
class ColorPickerButton : public QToolButton {
    Q_OBJECT

public:
    enum FormatStringColor {
        FormatHexArgb = 0,
        // Every other value reads as this one.
        FormatCss = 1,
    };
    Q_ENUM(FormatStringColor)

    ColorPickerButton(QWidget* parent, bool hasTransparencyChoice, const QColor& color,
        const char* name = nullptr);
    ~ColorPickerButton() override;

    QColor currentColor() const;

    // No single colour: a tiled checkerboard with a diagonal line. Lasts until the next colour.
    void setUndefined(bool undefined);
    bool isUndefined() const;

    // Takes effect at the next colour change.
    void setFormatString(FormatStringColor format);
    FormatStringColor formatString() const;

    // From now on every colour change is written into the variable; takes its value now,
    // without a signal.
    void synchronizeProperty(QColor& color);
    void synchronizeProperty(QString& text);
    void setColorFromString(const QString& text);

    static int alpha255ToAlpha100(int alpha);
    static int alpha100ToAlpha255(int percent);

    void setParentDialog(QWidget* dialog);
    // The dialog set, else the button's window.
    QWidget* parentDialog() const;

    bool hasTransparencyChoice() const;
    void setHasTransparencyChoice(bool on);

    bool enabledCustomPalette() const;
    void onCustomPaletteLoad();
    void onCustomPaletteChanged();
    CustomPaletteDatas& customPalette();

    // Recomputes the hover look from the cursor (the popup calls it as it closes).
    void checkOverState();

    ColorCtrlFrame* popup() const;

    // Where the popup of a button at buttonRect (global) opens: under the button, shifted
    // left at the screen's right edge, above the button at its bottom edge.
    static QPoint popupPosition(
        const QRect& buttonRect, const QSize& popupSize, const QRect& screenRect);

    // A drag of the colour (nothing for an invalid one). Its source is the main window, or
    // the dragging widget when there is none, since Qt runs no drag without a source.
    static void startStaticDrag(const QColor& color, QWidget* dragWidget = nullptr);

    static ColorPickerGlobalOptions mColorPickerGlobalOptions;

signals:
    void modified();
    void colorSelected(const QColor& color);

public slots:
    void setColor(const QColor& color);

protected slots:
    void onChooseColor();
    void setColorAndSendSignal(const QColor& color);
    void onColorChanged(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void writeSynchronized();

    QColor mColor;
    bool mHasTransparencyChoice = false;
    QPixmap mCheckerboard;
    QPixmap mDropIcon;
    QPixmap mScaledDropIcon;
    bool mUndefined = false;
    QWidget* mParentDialog = nullptr;
    QColor* mSynchronizedColor = nullptr;
    QColor mOwnColor;
    QString* mSynchronizedText = nullptr;
    QString mOwnText;
    FormatStringColor mFormat = FormatHexArgb;
    bool mHover = false;
    QPointer<ColorCtrlFrame> mPopup;
    bool mDragArmed = false;
    QPoint mPressPosition;
    CustomPaletteDatas mCustomPalette;
};
