#pragma once

#include <QColor>
#include <QString>
#include <QTimer>
#include <QWidget>

class ColorCtrlFrame;
class QLabel;

// The colour popup's 24 custom colour cells, under a label that briefly shows hints.
class CustomPaletteWidget : public QWidget {
    Q_OBJECT

public:
    explicit CustomPaletteWidget(ColorCtrlFrame* frame);

    // Shows the text in green for 1.5 s after the last call.
    void flashInformation(const QString& text);
    QString informationText() const;

protected slots:
    void onTimeoutInfos();

private:
    QLabel* mInfoLabel = nullptr;
    ColorCtrlFrame* mFrame = nullptr;
    QTimer mInfoTimer;
    QString mDefaultText;
    QColor mDefaultColor;
};
