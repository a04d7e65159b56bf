#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>

class ColorCtrlFrame;
class CustomPaletteWidget;

// One cell of the custom palette, bound to its entry of the button's custom palette: a drop
// fills it, Delete or Backspace empties it, a click chooses its colour, a drag gives it away.
class CustomPaletteEntryWidget : public QWidget {
    Q_OBJECT

public:
    static const QSize CELL_SIZE;

    CustomPaletteEntryWidget(CustomPaletteWidget* palette, int index, ColorCtrlFrame* frame);

    void updateGui();
    // Also reports the whole palette to the host.
    void changeColor(const QColor& color);
    void removeColor();
    bool isValidColor() const;
    QColor color() const;
    int index() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QColor mColor;
    CustomPaletteWidget* mPalette = nullptr;
    ColorCtrlFrame* mFrame = nullptr;
    bool mDragArmed = false;
    QPoint mPressPosition;
    QPixmap mCheckerboard;
    int mIndex = 0;
};
