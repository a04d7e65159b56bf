/*
 * Shows a picture scaled and centred in the widget. load() hands the path and twice the current
 * size to the loader thread, whose signal brings the image back to onImageLoaded() on the widget's
 * own thread, where the pixmap is made and a repaint asked for. A resize loads the same path again
 * at the new size.
 */
#include "widgets/ImageDisplayWidget.h"

#include "ImageUtils.h"

#include <QPainter>
#include <QResizeEvent>

ImageDisplayWidget::ImageDisplayWidget(QWidget* parent)
    : QWidget(parent)
{
    connect(&mLoader, SIGNAL(imageLoaded(QImage)), this, SLOT(onImageLoaded(QImage)));
}

void ImageDisplayWidget::load(const QString& path)
{
    if (path.isEmpty()) {
        clear();
        return;
    }
    // Kept so that resizeEvent() can tell whether the size has changed since this request.
    mRequestedSize = size();
    mPath = path;
    // A widget of 100 by 80 asks for 200 by 160. Without the keep-ratio flag the loader fills that
    // size and crops the rest.
    mLoader.load(path, mRequestedSize * 2.0, !mKeepRatio);
}

void ImageDisplayWidget::clear()
{
    mPixmap = QPixmap();
    mGrayPixmap = QPixmap();
    mPath.clear();
    update();
}

void ImageDisplayWidget::setClickable(bool on)
{
    mClickable = on;
    setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void ImageDisplayWidget::setBgColor(const QColor& color)
{
    mBgColor = color;
    update();
}

QSize ImageDisplayWidget::sizeHint() const
{
    return mPixmapSize.isValid() ? mPixmapSize : QWidget::sizeHint();
}

QSize ImageDisplayWidget::minimumSizeHint() const
{
    const QSize base = QWidget::minimumSizeHint();
    if (base.isValid() || !mPixmapSize.isValid())
        return base;
    return mPixmapSize;
}

void ImageDisplayWidget::onImageLoaded(const QImage& image)
{
    // The grey copy belongs to the previous picture; emptying it makes paintEvent() build a new
    // one when needed.
    mGrayPixmap = QPixmap();
    mPixmap = QPixmap::fromImage(image);
    mPixmapSize = mPixmap.size();
    updateGeometry();
    update();
}

void ImageDisplayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (mClickable)
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void ImageDisplayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), mBgColor);
    if (mPixmap.isNull())
        return;
    // A pixmap of 200 by 100 in a widget of 100 by 100 is drawn at 100 by 50, centred.
    QRect target(QPoint(0, 0), mPixmap.size().scaled(size(), Qt::KeepAspectRatio));
    target.moveCenter(rect().center());
    if (isEnabled()) {
        painter.drawPixmap(target, mPixmap);
        return;
    }
    if (mGrayPixmap.isNull()) {
        mGrayPixmap = ImageUtils::toGray(mPixmap);
        ImageUtils::applyOpacity(mGrayPixmap, 0.5);
    }
    painter.drawPixmap(target, mGrayPixmap);
}

void ImageDisplayWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (size() != mRequestedSize)
        load(mPath);
}
