#pragma once

#include "panels/BlocHtmlItem.h"

#include <QList>
#include <QPoint>

class QPainter;

// A list of styled items that can also lay itself out and paint as HTML.
class BlocHtmlContainer {
public:
    Qt::Alignment alignment;
    QList<BlocHtmlItem> items;

    void setWidth(int width);
    int width() const { return mWidth; }
    void prepare();
    bool isEmpty() const { return items.isEmpty(); }
    int height() const { return mHeight; }
    QString html() const;
    void draw(const QPoint& point, QPainter* painter);

private:
    int mWidth = 50;
    int mHeight = 50;
};
