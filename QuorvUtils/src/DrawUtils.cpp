/*
 * Helpers that recolour and restyle widgets, paint pixmaps, placeholders and messages, and build
 * rounded outlines. The widget setters copy the current palette or font, change the wanted
 * attributes and set the copy back, so the other attributes survive. The painting helpers save the
 * painter and restore it afterwards, so their pens, hints and clips do not leak to the caller. The
 * path builders only return geometry and draw nothing.
 */
#include "DrawUtils.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QTextOption>
#include <QWidget>

QMutex DrawUtils::mutex;

namespace {

// Covers the three groups so that a widget keeps its colour when its window loses focus or it is
// disabled.
void setRoleInAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, role, color);
    }
}

} // namespace

void DrawUtils::setWidgetColorBackground(QWidget* widget, const QColor& color)
{
    if (!widget) {
        return;
    }
    // Without this, an ordinary child widget would not paint the palette's background at all.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    setRoleInAllGroups(palette, QPalette::Window, color);
    // Buttons take their background from the Button role instead of Window.
    setRoleInAllGroups(palette, QPalette::Button, color);
    widget->setPalette(palette);
}

void DrawUtils::setWidgetColorText(QWidget* widget, const QColor& color)
{
    if (!widget) {
        return;
    }
    QPalette palette = widget->palette();
    const QPalette::ColorRole roles[]
        = { QPalette::WindowText, QPalette::Text, QPalette::ButtonText };
    for (auto role : roles) {
        setRoleInAllGroups(palette, role, color);
    }
    // The disabled group gets the same colour at half opacity. This has to follow the loop above,
    // which writes the full colour into that group too.
    QColor disabled = color;
    disabled.setAlphaF(0.5);
    for (auto role : roles) {
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    widget->setPalette(palette);
}

// A null label is harmless, as both setters return early on it.
void DrawUtils::setBootstrapColor(QLabel* label, ColorUtils::NotificationType type)
{
    setWidgetColorBackground(label, ColorUtils::bootstrapColorBackground(type));
    setWidgetColorText(label, ColorUtils::bootstrapColorText(type));
}

// Needs a non-null widget, like the other font setters, and a positive size. A pixel size replaces
// any point size the font had.
void DrawUtils::setWidgetTextPixelSize(QWidget* widget, int pixelSize)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    widget->setFont(font);
}

void DrawUtils::setWidgetTextFamily(QWidget* widget, const QString& family)
{
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

void DrawUtils::setWidgetTextBold(QWidget* widget, bool on)
{
    QFont font = widget->font();
    font.setBold(on);
    widget->setFont(font);
}

void DrawUtils::setWidgetTextItalic(QWidget* widget, bool on)
{
    QFont font = widget->font();
    font.setStyle(on ? QFont::StyleItalic : QFont::StyleNormal);
    widget->setFont(font);
}

void DrawUtils::drawSmoothPixmap(QPainter* painter, const QRect& target, const QPixmap& pixmap)
{
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Pre-scaling needs one pixmap side above 50 and one target side below 50. A 200x100 pixmap
    // for a 24x24 target is first scaled to 48x48, and the painter then halves it. Ignoring the
    // aspect ratio changes nothing visible, since drawing into the target stretches the pixmap
    // anyway.
    const bool largePixmap = pixmap.width() > 50 || pixmap.height() > 50;
    const bool smallTarget = target.width() < 50 || target.height() < 50;
    if (largePixmap && smallTarget) {
        // Scaling a large pixmap down in one painter step aliases badly; pre-scale it.
        const QPixmap scaled
            = pixmap.scaled(target.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter->drawPixmap(target, scaled);
    } else {
        painter->drawPixmap(target, pixmap);
    }
    painter->restore();
}

// Lays copies in columns and rows from the top left of rect, moved by offset. Both sides of
// tileSize must be positive, because they are the loop steps. With natural set, tileSize only
// spaces the copies and the pixmap is drawn at its own size; otherwise each copy is stretched to
// tileSize.
void DrawUtils::tile(QPainter* painter, const QPixmap& pixmap, const QSize& tileSize,
    const QRect& rect, const QPoint& offset, bool repeatX, bool repeatY, bool natural)
{
    if (pixmap.isNull() || !rect.isValid() || rect.isNull()) {
        return;
    }
    painter->save();
    // Cuts off copies that stick out over the edge. It replaces the caller's clip instead of
    // narrowing it, until restore() brings that back.
    painter->setClipRect(rect, Qt::ReplaceClip);
    int i = 0;
    // A rect from 0 with width 100 and tiles 40 wide gives columns at 0, 40 and 80, the last one
    // clipped.
    for (int x = rect.left() + offset.x(); x < rect.right(); x += tileSize.width(), ++i) {
        int j = 0;
        for (int y = rect.top() + offset.y(); y < rect.bottom(); y += tileSize.height(), ++j) {
            // Without repetition in a direction, only the first column or row is drawn, even if
            // the offset puts it partly outside rect.
            if ((repeatX || i == 0) && (repeatY || j == 0)) {
                if (natural) {
                    painter->drawPixmap(x, y, pixmap);
                } else {
                    painter->drawPixmap(QRect(QPoint(x, y), tileSize), pixmap);
                }
            }
        }
    }
    painter->restore();
}

void DrawUtils::drawTiledPixmap(QPainter* painter, const QPixmap& pixmap, const QSize& tileSize,
    const QRect& rect, const QPoint& offset, bool repeatX, bool repeatY)
{
    tile(painter, pixmap, tileSize, rect, offset, repeatX, repeatY, false);
}

// Steps by the pixmap's own size with no offset; the first rectangle has no influence.
void DrawUtils::drawTiledPixmap(QPainter* painter, const QPixmap& pixmap, const QRect& unused,
    const QRect& rect, bool repeatX, bool repeatY)
{
    Q_UNUSED(unused)
    tile(painter, pixmap, pixmap.size(), rect, QPoint(0, 0), repeatX, repeatY, true);
}

void DrawUtils::drawUndefinedRectOblique(QPainter* painter, const QRect& rect)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QColor color(Qt::black);
    color.setAlphaF(0.2);
    painter->setPen(color);
    // The inset of 2 keeps the ends of the diagonal off the border of the rectangle.
    const QRect r = rect.adjusted(2, 2, -2, -2);
    painter->drawLine(r.topLeft(), r.bottomRight());
    painter->restore();
}

void DrawUtils::drawUndefinedRectStraight(QPainter* painter, const QRect& rect, bool dark)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QColor color = dark ? QColor(Qt::black) : QColor(Qt::red);
    color.setAlphaF(0.9);
    painter->setPen(color);
    // Draws a horizontal line at mid-height with a gap in the centre. For a 40x20 rect at the
    // origin, the pieces run from x = 5 to 18 and from 22 to 34, because topRight() lies at x =
    // 39.
    const int h2 = rect.height() / 2;
    const int w2 = rect.width() / 2;
    painter->drawLine(rect.topLeft() + QPoint(5, h2), rect.topLeft() + QPoint(w2 - 2, h2));
    painter->drawLine(rect.topLeft() + QPoint(w2 + 2, h2), rect.topRight() + QPoint(-5, h2));
    painter->restore();
}

void DrawUtils::drawInformativeMessage(
    QPainter* painter, QWidget* widget, QString text, const QRect& area)
{
    Q_UNUSED(widget)
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::white);
    QFont font;
    font.setPixelSize(16);
    // The font must be set before boundingRect(), which measures with the painter's current font.
    painter->setFont(font);

    const int margin = 10;
    // Leaves 40 pixels in each direction for the surroundings: a 300x200 area gives text up to
    // 260x160, and its box with the margins added up to 280x180.
    const QRectF layout(0, 0, area.width() - 4 * margin, area.height() - 4 * margin);
    QRect bounds = painter->boundingRect(layout, text, QTextOption()).toRect();
    // The text was measured at the origin, so its rectangle is moved to the middle of the area
    // before the box is derived from it.
    bounds.moveCenter(area.center());

    QPainterPath box;
    box.addRoundedRect(
        QRectF(bounds.adjusted(-margin, -margin, margin, margin)), 9, 9, Qt::AbsoluteSize);
    painter->fillPath(box, QBrush(Qt::lightGray, Qt::SolidPattern));
    painter->drawText(bounds, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter->restore();
}

void DrawUtils::drawInformativeMessage(
    QPainter* painter, QWidget* widget, QString text, const QRectF& area)
{
    drawInformativeMessage(painter, widget, text, area.toRect());
}

// Builds the outline clockwise at the origin, starting after the top left corner, and moves it
// into place at the end. Width and height are cut to whole numbers, so a rect 100.7 wide gives a
// path 100 wide.
QPainterPath DrawUtils::makePathRoundedShape(
    const QRectF& rect, int topLeft, int topRight, int bottomRight, int bottomLeft)
{
    const int w = int(rect.width());
    const int h = int(rect.height());
    // Keeps neighbouring corners from overlapping: in a 100x40 rect, a radius of 30 is reduced to
    // 20.
    const auto limit = [w, h](int r) { return qMin(r, qMin(w / 2, h / 2)); };
    const int a = limit(topLeft);
    const int b = limit(topRight);
    const int c = limit(bottomRight);
    const int d = limit(bottomLeft);

    QPainterPath path;
    path.moveTo(a, 0);
    // arcTo() first draws a straight line from the current point to the start of the arc, so the
    // edges need no lineTo() of their own. The negative sweep turns clockwise. A zero radius has
    // no arc, and the line goes right to the corner.
    if (b != 0) {
        path.arcTo(QRectF(w - 2 * b, 0, 2 * b, 2 * b), 90, -90);
    } else {
        path.lineTo(w, 0);
    }
    if (c != 0) {
        path.arcTo(QRectF(w - 2 * c, h - 2 * c, 2 * c, 2 * c), 0, -90);
    } else {
        path.lineTo(w, h);
    }
    if (d != 0) {
        path.arcTo(QRectF(0, h - 2 * d, 2 * d, 2 * d), 270, -90);
    } else {
        path.lineTo(0, h);
    }
    if (a != 0) {
        path.arcTo(QRectF(0, 0, 2 * a, 2 * a), 180, -90);
    } else {
        path.lineTo(0, 0);
    }
    path.translate(rect.left(), rect.top());
    return path;
}

// One radius applies to all four corners. Otherwise the order is top left, top right, bottom
// right, bottom left, and missing entries count as 0: {8, 8} rounds only the top, and an empty
// list gives a plain rectangle. Entries after the fourth are ignored.
QPainterPath DrawUtils::makePathRoundedShape(const QRectF& rect, const QVector<int>& radii)
{
    if (radii.size() == 1) {
        return makePathRoundedShape(rect, radii[0], radii[0], radii[0], radii[0]);
    }
    const auto at = [&radii](int i) { return i < radii.size() ? radii[i] : 0; };
    return makePathRoundedShape(rect, at(0), at(1), at(2), at(3));
}
