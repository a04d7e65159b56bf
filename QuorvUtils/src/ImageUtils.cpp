/*
 * Loads, resizes, crops, tints, fades and saves images, and classifies image file names. Tinting,
 * fading and graying each exist for QImage and QPixmap, one version converting and calling the
 * other. Tinting and fading a QImage pass through a QPixmap, which needs a running
 * QGuiApplication. The SVG loaders read at the target size through readScaled and then tint with
 * colorize. Methods that take a non-const reference change the caller's image in place.
 */
#include "ImageUtils.h"

#include "LogUtils.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>

int ImageUtils::defaultJpegCompression()
{
    return 80;
}

// The given format decides the encoding, not the suffix of path; formats without progressive
// writing ignore that setting.
bool ImageUtils::writeProgressiveImage(
    const QImage& image, const QString& path, const QByteArray& format, int compression)
{
    QImageWriter writer(path);
    writer.setFormat(format);
    writer.setCompression(compression);
    writer.setProgressiveScanWrite(true);
    if (writer.write(image)) {
        return true;
    }
    LOG_ERROR << "can't save writeProgressiveImage " << path
              << " errorString=" << writer.errorString() << " size=" << image.size();
    return false;
}

QStringList ImageUtils::imageExtensionsAccordingImageFormat(const QStringList& formats)
{
    const auto has = [&formats](const char* name) {
        return formats.contains(QLatin1String(name), Qt::CaseInsensitive);
    };
    QStringList out;
    if (has("jpeg") || has("jpg")) {
        out << QStringLiteral("jpeg") << QStringLiteral("jpg");
    }
    for (const char* name : { "gif", "png", "svg" }) {
        if (has(name)) {
            out << QLatin1String(name);
        }
    }
    return out;
}

bool ImageUtils::imageNameIsVectoriel(const QString& name)
{
    return QFileInfo(name).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

bool ImageUtils::filenameHasWebImageExtension(const QString& name)
{
    static const QStringList web = { "jpg", "jpeg", "png", "gif", "svg" };
    return web.contains(QFileInfo(name).suffix(), Qt::CaseInsensitive);
}

// Only alpha 0 counts; a half transparent pixel does not. An opaque image costs a full scan.
bool ImageUtils::hasTransparentPixel(const QImage& image)
{
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) == 0) {
                return true;
            }
        }
    }
    return false;
}

// The width of size must not be zero, as it divides: 800x600 brought to width 400 gives 400x300.
QSize ImageUtils::resizeImageToWidthKeepingRatio(int width, const QSize& size)
{
    return QSize(width, qRound(size.height() * (double(width) / size.width())));
}

QSize ImageUtils::resizeImageToHeightKeepingRatio(int height, const QSize& size)
{
    return QSize(qRound(size.width() * (double(height) / size.height())), height);
}

QRect ImageUtils::retinaRect(const QPixmap& pixmap)
{
    return QRect(0, 0, qRound(pixmap.width() / 2.0), qRound(pixmap.height() / 2.0));
}

// The label gets the fitted size but a pixmap of twice that, so that high density screens have the
// extra pixels: 200x100 in a box of 50 makes a 50x25 label with a 100x50 pixmap.
void ImageUtils::setLabelPixmap(QLabel* label, int boxSize, const QPixmap& pixmap)
{
    const QSize fitted = pixmap.size().scaled(boxSize, boxSize, Qt::KeepAspectRatio);
    label->setFixedSize(fitted);
    label->setScaledContents(true);
    label->setPixmap(pixmap.scaled(fitted * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QPixmap ImageUtils::scaledPixmapFromFilepath(const QString& path, const QSize& maximum)
{
    QPixmap pixmap;
    if (!pixmap.load(path)) {
        return QPixmap();
    }
    if (pixmap.width() > maximum.width() || pixmap.height() > maximum.height()) {
        pixmap = pixmap.scaled(maximum, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return pixmap;
}

// Cuts out the centred square, then shrinks it to the smaller side of limit: 900x600 with limit
// 300x200 is cut to 600x600 and scaled to 200x200. False means the image was left alone.
bool ImageUtils::resizeImageToSquare(QImage& image, const QSize& limit)
{
    const int w = image.width();
    const int h = image.height();
    if (w == h && (limit.isEmpty() || limit.width() >= w)) {
        return false;
    }
    const int m = qMin(w, h);
    QRect square(0, 0, m, m);
    square.moveCenter(image.rect().center());
    QImage result = image.copy(square);
    // An empty limit means no limit: the crop keeps its size.
    if (!limit.isEmpty()) {
        const int t = qMin(limit.width(), limit.height());
        if (result.width() > t || result.height() > t) {
            result = result.scaled(t, t, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    image = result;
    return true;
}

// A fresh pixmap has undefined content, so pass transparent for a pixmap with alpha; applyOpacity
// then clears the square first.
bool ImageUtils::resizeImageToSquare(QPixmap& pixmap, bool transparent)
{
    if (pixmap.width() == pixmap.height()) {
        return false;
    }
    const int m = qMin(pixmap.width(), pixmap.height());
    QPixmap square(m, m);
    if (transparent) {
        applyOpacity(square, 0.0);
    }
    {
        QPainter painter(&square);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        QRect target(QPoint(0, 0), pixmap.size());
        // Centring the larger rectangle on the square gives a negative offset, and the painter
        // clips the rest: for 300x100 drawing starts at x = -100.
        target.moveCenter(square.rect().center());
        painter.drawPixmap(target.topLeft(), pixmap);
    }
    pixmap = square;
    return true;
}

bool ImageUtils::applyOpacity(QImage& image, double factor)
{
    const double x = qBound(0.0, factor, 1.0);
    // qBound returns exactly 1.0 for larger factors, so the comparison holds; the image then keeps
    // its format, while any other factor leaves it premultiplied ARGB.
    if (x == 1.0) {
        return true;
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int k = qRound(x * 255);
    const int w = image.width() > 0 ? image.width() : 20;
    const int h = image.height() > 0 ? image.height() : 20;
    QPixmap alpha(w, h);
    alpha.fill(QColor(k, k, k, k));
    image.setAlphaChannel(alpha.toImage());
    return true;
}

bool ImageUtils::applyOpacity(QPixmap& pixmap, double factor)
{
    pixmap.detach();
    QImage image = pixmap.toImage();
    applyOpacity(image, factor);
    pixmap.convertFromImage(image);
    return true;
}

// SourceAtop with the opaque colour replaces the colours but keeps each pixel's alpha, then
// DestinationIn multiplies that alpha by the colour's own. Painting the translucent colour at once
// would let the old colours show through. At alpha 0.5 a pixel of alpha 200 ends near 100.
void ImageUtils::colorize(QPixmap& pixmap, const QColor& color)
{
    if (pixmap.isNull()) {
        return;
    }
    QColor opaque = color;
    opaque.setAlphaF(1.0);
    {
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(pixmap.rect(), opaque);
    }
    if (color.alphaF() < 1.0) {
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(pixmap.rect(), color);
    }
}

void ImageUtils::colorize(QImage& image, const QColor& color)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    colorize(pixmap, color);
    image = pixmap.toImage();
}

QPixmap ImageUtils::colorized(const QPixmap& pixmap, const QColor& color)
{
    QPixmap copy = pixmap.copy();
    colorize(copy, color);
    return copy;
}

// The weights 11, 16 and 5 add up to 32, so white stays 255 and pure green gives 16 * 255 / 32 =
// 127. The 32-bit format comes first because setPixel takes a palette index on indexed images.
QImage ImageUtils::toGray(const QImage& image)
{
    QImage out = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int x = 0; x < out.width(); ++x) {
        for (int y = 0; y < out.height(); ++y) {
            const QRgb p = out.pixel(x, y);
            const int level = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) / 32;
            out.setPixel(x, y, qRgba(level, level, level, qAlpha(p)));
        }
    }
    return out;
}

QPixmap ImageUtils::toGray(const QPixmap& pixmap)
{
    return QPixmap::fromImage(toGray(pixmap.toImage()));
}

// percent must be 1 to 100, else the result is a null image. An invalid color means a transparent
// background, and a null image is replaced by a 20x20 square of the background.
QImage ImageUtils::createTransparentPixmap(const QImage& image, const QColor& color, int percent)
{
    const QColor background = color.isValid() ? color : QColor(0, 0, 0, 0);
    if (percent <= 0 || percent > 100) {
        return QImage();
    }
    QImage result;
    if (image.isNull()) {
        result = QImage(20, 20, QImage::Format_ARGB32);
        result.fill(background);
    } else {
        result = image.convertToFormat(QImage::Format_ARGB32);
        QPainter painter(&result);
        painter.fillRect(QRect(QPoint(0, 0), image.size()), background);
        painter.drawImage(0, 0, image);
    }
    applyOpacity(result, percent / 100.0);
    return result;
}

// prefix is joined without a separator, so a folder must end in one. The overlay is drawn unscaled
// at the top left; the result is PNG whatever the suffix of resultName.
bool ImageUtils::fusionImage(const QString& prefix, const QString& baseName,
    const QString& overlayName, const QColor& unused, const QString& resultName)
{
    Q_UNUSED(unused)
    QImage overlay;
    if (!overlay.load(prefix + overlayName)) {
        return false;
    }
    QImage base;
    if (!base.load(prefix + baseName)) {
        return false;
    }
    {
        QPainter painter(&base);
        painter.drawImage(0, 0, overlay);
    }
    return base.save(prefix + resultName, "PNG", -1);
}

QImage ImageUtils::readScaled(const QString& path, const QSize& size)
{
    if (path.isEmpty()) {
        return QImage();
    }
    QImageReader reader(path);
    QSize natural = reader.size();
    natural.scale(size.isValid() ? size : QSize(150, 150), Qt::KeepAspectRatio);
    // Setting the size before reading lets a vector image be rendered at that size instead of
    // being enlarged afterwards. With no valid size given, 300x100 becomes 150x50.
    reader.setScaledSize(natural);
    return reader.read();
}

QImage ImageUtils::loadSvgImage(const QString& path, const QColor& tint, const QSize& size)
{
    QImage image = readScaled(path, size);
    if (!image.isNull() && tint.isValid()) {
        colorize(image, tint);
    }
    return image;
}

// Tints the pixmap directly, which saves the round trip colorize makes for a QImage.
QPixmap ImageUtils::loadSvgIcon(const QString& path, const QColor& tint, const QSize& size)
{
    const QImage image = readScaled(path, size);
    if (image.isNull()) {
        return QPixmap();
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    if (tint.isValid()) {
        colorize(pixmap, tint);
    }
    return pixmap;
}
