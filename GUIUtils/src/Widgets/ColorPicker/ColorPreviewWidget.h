#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QPoint>

class ColorCtrlFrame;

// The colour popup's swatch of the colour under consideration; its colour can be dragged.
class ColorPreviewWidget : public QFrame {
    Q_OBJECT

public:
    // A MIME type name kept for hosts; the picker's drags carry the standard colour data.
    static const QString MIME_SONNEVALD_COLOR;

    explicit ColorPreviewWidget(ColorCtrlFrame* frame);

    void setColor(const QColor& color);
    QColor color() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mColor;
    QPixmap mCheckerboard;
    QPoint mPressPosition;
    bool mDragArmed = false;
    ColorCtrlFrame* mFrame = nullptr;
};
