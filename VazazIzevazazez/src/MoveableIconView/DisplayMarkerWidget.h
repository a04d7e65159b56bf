#pragma once

#include <QString>
#include <QWidget>

class MoveableIconViewport;
class QLabel;

// The caption strip a viewport can show above its first column: a short text over a black
// bar as wide as one tile.
class DisplayMarkerWidget : public QWidget {
    Q_OBJECT

public:
    explicit DisplayMarkerWidget(MoveableIconViewport* parent);

    void setActiveMarker(bool active);
    bool isActiveMarker() const;
    void setTextMarker(const QString& text);
    void setWidthMarker(int width);
    void updateVisibility(int count);
    void updateTextMarker();
    bool checkTextMarker(int pixelSize);
    QLabel* captionLabel() const;

private:
    QString mText = QStringLiteral("*Marquer*");
    QLabel* mLabel = nullptr;
    QLabel* mBar = nullptr;
    bool mActive = false;
    int mSideMargin = 5;
};
