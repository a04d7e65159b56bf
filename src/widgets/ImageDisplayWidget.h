/*
 * Declares a widget that keeps the path and size of its last request beside the pixmap it paints,
 * so that it can load again when resized.
 */
#pragma once

#include "widgets/ImageLoader.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

// Paints a picture file decoded on its own loader thread, at twice the widget's size.
class ImageDisplayWidget : public QWidget {
    Q_OBJECT
public:
    explicit ImageDisplayWidget(QWidget* parent = nullptr);

    void load(const QString& path);
    void clear();
    void setClickable(bool on);
    // Read when a load starts, so set it before load(); a picture already shown stays as it is.
    void setKeepRatio(bool on) { mKeepRatio = on; }
    void setBgColor(const QColor& color);
    bool isLoaded() const { return !mPixmap.isNull(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onImageLoaded(const QImage& image);

private:
    bool mClickable = false;
    ImageLoader mLoader;
    QSize mRequestedSize;
    QString mPath;
    QSize mPixmapSize;
    QPixmap mPixmap;
    // Faded grey copy for the disabled state, made at the first paint that needs it and dropped
    // with its picture.
    QPixmap mGrayPixmap;
    bool mKeepRatio = false;
    QColor mBgColor = Qt::transparent;
};
