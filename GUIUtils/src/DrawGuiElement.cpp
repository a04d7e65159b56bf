/*
 * Paints a count badge into an item's rectangle and stores one tooltip text shared by the whole
 * program.
 */
#include "DrawGuiElement.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

QString DrawGuiElement::mCustomTooltipMultilangElement;

void DrawGuiElement::drawCountIndicator(QPainter* painter, const QRect& rect, int count)
{
    if (count <= 1 || !painter) {
        return;
    }
    const QString text = QString::number(count);
    QSize size(20, 20);
    if (rect.width() < 70 || rect.height() < 70) {
        // Small items get a badge that only just holds the number.
        const QFontMetrics metrics(painter->font());
        size = QSize(metrics.horizontalAdvance(text) + 6, metrics.height() + 4);
    }
    QRect badge(QPoint(0, 0), size);
    // QRect's bottom-right is the last pixel inside: for a 100 by 100 item at the origin it is
    // 99,99, so the 20 pixel badge covers 77 to 96 both ways.
    badge.moveBottomRight(rect.bottomRight() - QPoint(3, 3));
    painter->fillRect(badge, Qt::lightGray);
    painter->drawText(badge, Qt::AlignCenter, text);
}

void DrawGuiElement::setCustomTooltipMultilangElement(const QString& text)
{
    mCustomTooltipMultilangElement = text;
}
