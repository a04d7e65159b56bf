#pragma once

#include <QString>

class QPainter;
class QRect;

// Small decorations painted on behalf of custom widgets.
class DrawGuiElement {
public:
    DrawGuiElement() = delete;

    // The count badge in the bottom-right corner of an item that stands for several.
    static void drawCountIndicator(QPainter* painter, const QRect& rect, int count);
    static void setCustomTooltipMultilangElement(const QString& text);

    static QString mCustomTooltipMultilangElement;
};
