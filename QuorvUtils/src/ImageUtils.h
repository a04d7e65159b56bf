/*
 * Declares a set of static picture functions that are called through the class name, with no
 * object and no state kept between calls. Functions that take a non-const QImage or QPixmap
 * reference can change the caller's picture in place, while those that take a const reference
 * leave it alone and return their result. Several operations exist for both picture types, and the
 * argument picks the overload; QPixmap belongs to the graphical thread, whereas QImage can also be
 * used on others.
 */
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// A forward declaration is enough because setLabelPixmap takes only a pointer, so including this
// header does not pull in the widgets module.
class QLabel;

// Picture operations shared by the widgets: tints, SVG loading, opacity, grey copies,
// square crops, fitting, small tests on names and contents, and writing pictures.
// Only static operations; never instantiated.
class ImageUtils : public QObject {
    Q_OBJECT

public:
    static int defaultJpegCompression();
    static bool writeProgressiveImage(
        const QImage& image, const QString& path, const QByteArray& format, int compression);
    static QStringList imageExtensionsAccordingImageFormat(const QStringList& formats);
    static bool imageNameIsVectoriel(const QString& name);
    static bool filenameHasWebImageExtension(const QString& name);
    static bool hasTransparentPixel(const QImage& image);

    static QSize resizeImageToWidthKeepingRatio(int width, const QSize& size);
    static QSize resizeImageToHeightKeepingRatio(int height, const QSize& size);
    static QRect retinaRect(const QPixmap& pixmap);
    static void setLabelPixmap(QLabel* label, int boxSize, const QPixmap& pixmap);
    static QPixmap scaledPixmapFromFilepath(const QString& path, const QSize& maximum);
    static bool resizeImageToSquare(QImage& image, const QSize& limit);
    static bool resizeImageToSquare(QPixmap& pixmap, bool transparent);

    // The picture is passed by mutable reference, so a caller that still needs the original keeps
    // a copy first; Qt shares the data until one of the two changes.
    static bool applyOpacity(QImage& image, double factor);
    static bool applyOpacity(QPixmap& pixmap, double factor);
    static void colorize(QPixmap& pixmap, const QColor& color);
    static void colorize(QImage& image, const QColor& color);
    static QPixmap colorized(const QPixmap& pixmap, const QColor& color);
    static QImage toGray(const QImage& image);
    static QPixmap toGray(const QPixmap& pixmap);
    static QImage createTransparentPixmap(const QImage& image, const QColor& color, int percent);
    static bool fusionImage(const QString& prefix, const QString& baseName,
        const QString& overlayName, const QColor& unused, const QString& resultName);
    static QImage loadSvgImage(const QString& path, const QColor& tint, const QSize& size);
    static QPixmap loadSvgIcon(const QString& path, const QColor& tint, const QSize& size);

private:
    ImageUtils() = delete;
    static QImage readScaled(const QString& path, const QSize& size);
};
