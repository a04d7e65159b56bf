/*
 * Samples a picture into a list of colours, draws them as a grid and turns mouse positions into
 * colours. The constructor fills mColors row by row while painting the grid image, and setImage()
 * turns that image into the pixmap shown. Lookups go from a position through indexForPos() to a
 * cell, and from there to mColors or to the cell's rectangle. The mouse handlers report what they
 * find through signals, while paintEvent() works out the hovered cell afresh from the cursor
 * position.
 */
#include "PaletteColorWiget.h"

#include "ColorCtrlFrame.h"
#include "ColorPickerButton.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace {

const int kSourceStep = 10;
const int kSourceCentre = 5;
const QPoint kNoIndex(-1, -1);

} // namespace

// name() leaves alpha out, so alpha is compared apart. A red given as HSV and one given as RGB
// match here, though operator== tells their specs apart.
bool equalsColors(const QColor& a, const QColor& b)
{
    const QString nameA = a.name();
    const QString nameB = b.name();
    if (!nameA.isEmpty() && !nameB.isEmpty())
        return nameA.toLower() == nameB.toLower() && a.alpha() == b.alpha();
    return a == b;
}

PaletteColorWiget::PaletteColorWiget(ColorCtrlFrame* parent)
    : QWidget(parent)
{
    // The source image, cell size and grid size must all be set before generatedGradientGrid(),
    // which reads the three.
    init();
    mCellSize = QSize(10, 10);
    mGridSize = defaultGradientGridSize();
    mImage = generatedGradientGrid();
    setImage(mImage);
}

void PaletteColorWiget::init()
{
    mSourceImage = QImage(QStringLiteral(":/color_picker/gradient.png"));
    mCellBorderColor = Qt::red;
    mMarkerColor = Qt::red;
    mInitialColor = QColor();
    setMouseTracking(true);
    setCursor(QCursor(QPixmap(QStringLiteral(":/color_picker/cursor.png")), 8, 23));
}

void PaletteColorWiget::setCellSize(const QSize& cellSize)
{
    mCellSize = cellSize;
}

QSize PaletteColorWiget::defaultGradientGridSize()
{
    return QSize(27, 9);
}

QImage PaletteColorWiget::generatedGradientGrid()
{
    // Emptied first, since a colour's position in this list is its cell's number and a second run
    // would otherwise append behind the old colours.
    mColors.clear();
    // The extra pixel holds the last right and bottom lines: 27 cells of 10 give 271 pixels, 9
    // give 91.
    QImage grid(mCellSize.width() * mGridSize.width() + 1,
        mCellSize.height() * mGridSize.height() + 1, QImage::Format_ARGB32);
    grid.fill(Qt::white);
    QPainter painter(&grid);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    for (int row = 0; row < mGridSize.height(); ++row) {
        for (int column = 0; column < mGridSize.width(); ++column) {
            // The source's cells are 10 pixels apart whatever the cell size shown.
            const QPoint sample(
                kSourceStep * column + kSourceCentre, kSourceStep * row + kSourceCentre);
            // Column 26 of row 8 samples the point 265, 85. A point outside the source still adds
            // an invalid colour, so that later cells keep their place in mColors.
            const QColor color = mSourceImage.valid(sample)
                ? QColor::fromRgba(mSourceImage.pixel(sample))
                : QColor();
            mColors.append(color);
            painter.setBrush(color.isValid() ? QBrush(color) : QBrush(Qt::transparent));
            painter.drawRect(rectForIndex(QPoint(column, row)));
        }
    }
    return grid;
}

QRectF PaletteColorWiget::rectForIndex(const QPoint& index) const
{
    if (index.x() < 0 || index.x() >= mGridSize.width() || index.y() < 0
        || index.y() >= mGridSize.height())
        return QRectF();
    return QRectF(index.x() * mCellSize.width(), index.y() * mCellSize.height(), mCellSize.width(),
        mCellSize.height());
}

QRect PaletteColorWiget::pixmapRect() const
{
    return rect();
}

QPoint PaletteColorWiget::indexForPos(const QPoint& pos, bool relative) const
{
    // pixmapRect() starts at 0, 0, so both values of relative find the same cell.
    const QPointF point = relative ? pos - pixmapRect().topLeft() : pos;
    for (int row = 0; row < mGridSize.height(); ++row) {
        for (int column = 0; column < mGridSize.width(); ++column) {
            // Edges included: a point on a shared line belongs to the cell above or left.
            if (rectForIndex(QPoint(column, row)).contains(point))
                return QPoint(column, row);
        }
    }
    return kNoIndex;
}

QRectF PaletteColorWiget::rectForPos(const QPoint& pos, bool relative) const
{
    const QPoint index = indexForPos(pos, relative);
    return index == kNoIndex ? QRectF() : rectForIndex(index);
}

QColor PaletteColorWiget::colorAt(const QPoint& pos, bool relative) const
{
    const QPoint index = indexForPos(pos, relative);
    if (index == kNoIndex)
        return QColor();
    // Cells are numbered row by row: column 2 of row 1 is 1 * 27 + 2 = 29. The range check covers
    // a grid size set larger than the list sampled.
    const int i = index.y() * mGridSize.width() + index.x();
    return i >= 0 && i < mColors.size() ? mColors.at(i) : QColor();
}

// Compares the colour found at each cell's centre, away from the shared lines, and stops at the
// first match in row order. Of two cells with the same colour the upper one is found, or the left
// one within a row. The rectangle is left null when nothing matches.
QPoint PaletteColorWiget::colorIndex(const QColor& color, QRect* rect) const
{
    if (rect)
        *rect = QRect();
    if (mPixmap.isNull())
        return kNoIndex;
    for (int row = 0; row < mGridSize.height(); ++row) {
        for (int column = 0; column < mGridSize.width(); ++column) {
            const QRectF cell = rectForIndex(QPoint(column, row));
            if (equalsColors(colorAt(cell.center().toPoint(), false), color)) {
                if (rect)
                    *rect = cell.toRect();
                return QPoint(column, row);
            }
        }
    }
    return kNoIndex;
}

QSize PaletteColorWiget::gridSize() const
{
    return mGridSize;
}

QImage PaletteColorWiget::image() const
{
    return mImage;
}

QColor PaletteColorWiget::cellBorderColor() const
{
    return mCellBorderColor;
}

QColor PaletteColorWiget::initialColor() const
{
    return mInitialColor;
}

QList<QColor> PaletteColorWiget::colors() const
{
    return mColors;
}

void PaletteColorWiget::setGridSize(const QSize& gridSize)
{
    mGridSize = gridSize;
    update();
}

void PaletteColorWiget::setImage(const QImage& image)
{
    mImage = image;
    mPixmap = QPixmap::fromImage(mImage);
    // The cells are where the picture puts them: the grid takes no other size.
    setFixedSize(mImage.size());
    updateGeometry();
}

void PaletteColorWiget::setCellBorderColor(const QColor& color)
{
    mCellBorderColor = color;
    update();
}

void PaletteColorWiget::setInitialColor(const QColor& color)
{
    mInitialColor = color;
    mMarkerColor = color;
    update();
}

void PaletteColorWiget::customLeaveEvent(QEvent*)
{
    // An invalid colour tells listeners that no cell is under the pointer.
    emit colorHighlighted(QColor());
    update();
}

namespace {

// Both marks are a one-pixel outline of the cell, drawn crisp.
void drawCellMark(QPainter* painter, const QRect& rect, const QColor& color, bool crossed)
{
    // rectForPos() yields a null rectangle off the grid, and then no mark is drawn.
    if (rect.isNull())
        return;
    // paintEvent() hands in a painter with antialiasing on, so the changes made here are undone at
    // the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(color, 1, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    if (crossed) {
        const QRectF r(rect);
        painter->drawLine(r.topLeft(), r.bottomRight());
        painter->drawLine(r.topRight(), r.bottomLeft());
    }
    painter->drawRect(rect);
    painter->restore();
}

} // namespace

void PaletteColorWiget::drawColorHighlight(
    QPainter* painter, const QRect& rect, const QColor& color)
{
    drawCellMark(painter, rect, color, false);
}

void PaletteColorWiget::drawColorInitial(QPainter* painter, const QRect& rect, const QColor& color)
{
    drawCellMark(painter, rect, color, true);
}

QSize PaletteColorWiget::sizeHint() const
{
    return mImage.size();
}

QSize PaletteColorWiget::minimumSizeHint() const
{
    return mImage.size();
}

void PaletteColorWiget::mousePressEvent(QMouseEvent* event)
{
    mPressPosition = event->globalPos();
    const QColor color = colorAt(event->pos(), true);
    // Outside every cell there is nothing to drag.
    mDragArmed = color.isValid();
    if (!color.isValid())
        return;
    // Kept from the press, since the pointer may be over another cell once the drag distance is
    // reached.
    mDragColor = color;
    emit colorPressed(color);
    emit colorPressed(color, event->button(), event->buttons(), event->modifiers());
}

void PaletteColorWiget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    emit colorHighlighted(colorAt(event->pos(), false));
    // The hover frame follows the cursor only through repaints, so every move asks for one.
    update();
    if (!(event->buttons() & Qt::LeftButton) || !mDragArmed)
        return;
    if ((mPressPosition - event->globalPos()).manhattanLength()
        >= QApplication::startDragDistance()) {
        mDragArmed = false;
        ColorPickerButton::startStaticDrag(mDragColor, this);
    }
}

void PaletteColorWiget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // The colour comes from the cell under the release, which need not be the one pressed.
    const QColor color = colorAt(event->pos(), true);
    if (!color.isValid())
        return;
    emit colorClicked(color);
    // In a release event buttons() no longer includes the released button; button() names it.
    emit colorClicked(color, event->button(), event->buttons(), event->modifiers());
}

void PaletteColorWiget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    customLeaveEvent(event);
}

void PaletteColorWiget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(pixmapRect(), mPixmap);

    // While some widget holds a mouse grab, the cursor's position does not count as hovering.
    if (!QWidget::mouseGrabber()) {
        const QRect hovered = rectForPos(mapFromGlobal(QCursor::pos()), false).toRect();
        drawColorHighlight(&painter, hovered, mCellBorderColor);
    }
    // Marked after the hover frame, so the cross and its outline stay on top when both fall on one
    // cell.
    if (mInitialColor.isValid()) {
        QRect cell;
        if (colorIndex(mInitialColor, &cell) != kNoIndex)
            drawColorInitial(&painter, cell, mMarkerColor);
    }
}
