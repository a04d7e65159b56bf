#pragma once

#include <QColor>
#include <QSvgWidget>

// An animated SVG spinner, recoloured by rewriting the black fill of its SVG text.
class LoaderWidget : public QSvgWidget {
    Q_OBJECT

public:
    enum Type { ChasingArrows = 0, SpinningLine = 1 };

    // A size above 0 fixes the widget to size x size pixels.
    LoaderWidget(QWidget* parent = nullptr, LoaderWidget::Type type = ChasingArrows, int size = 0);

    // Stops following the palette.
    void setColor(const QColor& color);
    void updateDatas();

private:
    static QString resourcePath(LoaderWidget::Type type);

    bool mUsePalette = true;
    QColor mColor = Qt::black;
    QByteArray mSource;
};
