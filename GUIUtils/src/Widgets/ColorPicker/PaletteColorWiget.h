#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QWidget>

class ColorCtrlFrame;

// Whether two colours are the same palette colour: the same 8-bit red, green, blue and alpha,
// whatever their colour specs (an invalid colour equals opaque black).
bool equalsColors(const QColor& a, const QColor& b);

// The grid of 27 x 9 palette colours of the colour popup, sampled once from an image and drawn
// as 10-pixel cells between black lines. Frames the cell under the pointer, marks the cell of
// the popup's initial colour, reports hovered, pressed and clicked colours and lets a cell's
// colour be dragged away.
class PaletteColorWiget : public QWidget {
    Q_OBJECT

public:
    explicit PaletteColorWiget(ColorCtrlFrame* parent);

    void init();
    // Only stored: the grid is sampled and drawn once, at construction.
    void setCellSize(const QSize& cellSize);
    static QSize defaultGradientGridSize();
    QImage generatedGradientGrid();

    QRectF rectForIndex(const QPoint& index) const;
    QRect pixmapRect() const;
    QPoint indexForPos(const QPoint& pos, bool relative) const;
    QRectF rectForPos(const QPoint& pos, bool relative) const;
    QColor colorAt(const QPoint& pos, bool relative) const;
    QPoint colorIndex(const QColor& color, QRect* rect = nullptr) const;

    QSize gridSize() const;
    QImage image() const;
    QColor cellBorderColor() const;
    QColor initialColor() const;
    QList<QColor> colors() const;

    // Leaving, for owners that forward a leave: no base handling.
    void customLeaveEvent(QEvent* event);

    void drawColorHighlight(QPainter* painter, const QRect& rect, const QColor& color);
    void drawColorInitial(QPainter* painter, const QRect& rect, const QColor& color);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void colorHighlighted(const QColor& color);
    void colorPressed(const QColor& color);
    void colorPressed(const QColor& color, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers);
    void colorClicked(const QColor& color);
    void colorClicked(const QColor& color, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers);

public slots:
    void setGridSize(const QSize& gridSize);
    // The picture shown; the colours stay those sampled at construction.
    void setImage(const QImage& image);
    void setCellBorderColor(const QColor& color);
    // The mark is drawn in the colour itself.
    void setInitialColor(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize mGridSize;
    QSize mCellSize;
    QImage mImage;
    QImage mSourceImage;
    QPixmap mPixmap;
    QColor mCellBorderColor;
    QColor mMarkerColor;
    QColor mInitialColor;
    QColor mDragColor;
    QList<QColor> mColors;
    QPoint mPressPosition;
    bool mDragArmed = false;
};
