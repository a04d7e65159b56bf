/*
 * Declares the shared toolbox for widget styling and custom painting. The methods are static and
 * the constructor is deleted, so callers go through the class name, and the one piece of shared
 * data is a static mutex. The private tile method takes the union of what the two public
 * drawTiledPixmap overloads accept, plus a flag for the tile size.
 */
#pragma once

#include <QColor>
#include <QMutex>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>

#include "ColorUtils.h"

// Only pointers to these types appear below, so forward declarations are enough; a source file
// that uses the objects must include their headers itself.
class QLabel;
class QPainter;
class QWidget;

// Static helpers that colour and style widgets through their palette and font, and
// paint recurring marks. Every painting operation leaves the painter as it found it.
class DrawUtils {
public:
    DrawUtils() = delete;

    // One instance for the whole process, so any two users of it exclude each other, even for
    // unrelated work.
    static QMutex mutex;

    static void setWidgetColorBackground(QWidget* widget, const QColor& color);
    static void setWidgetColorText(QWidget* widget, const QColor& color);
    static void setBootstrapColor(QLabel* label, ColorUtils::NotificationType type);
    static void setWidgetTextPixelSize(QWidget* widget, int pixelSize);
    static void setWidgetTextFamily(QWidget* widget, const QString& family);
    static void setWidgetTextBold(QWidget* widget, bool on);
    static void setWidgetTextItalic(QWidget* widget, bool on);

    static void drawSmoothPixmap(QPainter* painter, const QRect& target, const QPixmap& pixmap);
    static void drawTiledPixmap(QPainter* painter, const QPixmap& pixmap, const QSize& tileSize,
        const QRect& rect, const QPoint& offset, bool repeatX, bool repeatY);
    static void drawTiledPixmap(QPainter* painter, const QPixmap& pixmap, const QRect& unused,
        const QRect& rect, bool repeatX, bool repeatY);
    static void drawUndefinedRectOblique(QPainter* painter, const QRect& rect);
    static void drawUndefinedRectStraight(QPainter* painter, const QRect& rect, bool dark);
    static void drawInformativeMessage(
        QPainter* painter, QWidget* widget, QString text, const QRect& area);
    static void drawInformativeMessage(
        QPainter* painter, QWidget* widget, QString text, const QRectF& area);
    // Radii run clockwise from the top-left corner, so swapping two of these plain ints compiles
    // without a warning.
    static QPainterPath makePathRoundedShape(
        const QRectF& rect, int topLeft, int topRight, int bottomRight, int bottomLeft);
    static QPainterPath makePathRoundedShape(const QRectF& rect, const QVector<int>& radii);

private:
    // Tiles over rect; natural == true draws each tile at the pixmap's own size.
    static void tile(QPainter* painter, const QPixmap& pixmap, const QSize& tileSize,
        const QRect& rect, const QPoint& offset, bool repeatX, bool repeatY, bool natural);
};
