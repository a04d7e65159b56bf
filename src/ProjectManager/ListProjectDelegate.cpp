/*
 * Paints one project row from the item's name and damaged roles and fixes the row height. Colours
 * are chosen first, then the band is drawn, then the text over it. The left part of the row stays
 * free of text for the open button that the row widget places there.
 */
#include "ProjectManager/ListProjectDelegate.h"

#include "ProjectManager/ListWithRemovableItemWidget.h"

#include "theme/ThemeApplication.h"

#include <QPainter>
#include <QPainterPath>

ListProjectDelegate::ListProjectDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QString ListProjectDelegate::damagedLabel(const QString& name)
{
    return tr("%1 (damaged file)").arg(name);
}

void ListProjectDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    QColor text = ThemeApplication::color(ThemeApplication::COLOR_LIST_TEXT);
    QColor background = ThemeApplication::color(ThemeApplication::COLOR_LIST_BACKGROUND);
    // Selection or focus is tested before hover, so a selected row under the mouse keeps the full
    // highlight and its own text colour.
    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) {
        background = ThemeApplication::color(ThemeApplication::COLOR_LIST_HIGHLIGHT_BACKGROUND);
        text = ThemeApplication::color(ThemeApplication::COLOR_LIST_HIGHLIGHT_TEXT);
    } else if (option.state & QStyle::State_MouseOver) {
        background = ThemeApplication::color(ThemeApplication::COLOR_LIST_HIGHLIGHT_BACKGROUND);
        background.setAlphaF(0.5);
    }

    // A row 25 high gives a band of 25 - 3 - 3 = 19 and a radius of 9, so the ends are nearly half
    // circles.
    const QRect band = option.rect.adjusted(0, 3, 0, -3);
    const int radius = band.height() / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    painter->drawRoundedRect(band, radius, radius);

    QString name = index.data(ListWithRemovableItemWidget::ROLE_NAME).toString();
    if (index.data(ListWithRemovableItemWidget::ROLE_DAMAGED).toBool()) {
        name = damagedLabel(name);
        text.setAlphaF(0.6);
    }
    QFont font = painter->font();
    font.setPixelSize(13);
    painter->setFont(font);
    painter->setPen(text);
    // The name starts at 50, clear of the open button, which ends 40 pixels after the row's left
    // edge.
    const QRect textRect = option.rect.adjusted(50, 0, -20, 0);
    const QString elided = QFontMetrics(font).elidedText(name, Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, elided);
    painter->restore();
}

QSize ListProjectDelegate::sizeHint(
    const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QItemDelegate::sizeHint(option, index);
    // Must agree with the height that addRemovableItem() puts in the item's size hint.
    size.setHeight(25);
    return size;
}
