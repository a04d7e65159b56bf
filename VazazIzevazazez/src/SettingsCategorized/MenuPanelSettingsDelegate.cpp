/*
 * Draws a row of the sheet list from the item data that MenuSettingsPanelWidget stores: background
 * first, then the title, then the sub-title if there is one. The sub-title decides the layout,
 * since without it the title has the whole height.
 */
#include "SettingsCategorized/MenuPanelSettingsDelegate.h"

#include "SettingsCategorized/MenuSettingsPanelWidget.h"

#include <QPainter>

MenuPanelSettingsDelegate::MenuPanelSettingsDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void MenuPanelSettingsDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The view uses one painter for many rows; the matching restore() keeps this row's fonts and
    // pens from leaking into the next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);

    const bool selected = option.state & QStyle::State_Selected;
    QColor text = option.palette.color(QPalette::WindowText);
    // Even rows take the base colour and odd rows the alternate one; a selection overrides both.
    QColor background = index.row() % 2 == 0 ? option.palette.color(QPalette::Base)
                                             : option.palette.color(QPalette::AlternateBase);
    if (selected) {
        background = option.palette.color(QPalette::Highlight);
        text = option.palette.color(QPalette::HighlightedText);
    }
    painter->fillRect(option.rect, background);

    const QRect textRect = option.rect.adjusted(10, 5, -5, -5);
    const QString title = index.data(Qt::DisplayRole).toString();
    const QString subTitle = index.data(MenuSettingsPanelWidget::RoleSubTitle).toString();
    QRect titleRect = textRect;
    QRect subTitleRect;
    if (!subTitle.isEmpty()) {
        // For a row 60 high starting at 0, textRect spans 5 to 54 and the middle is 29: the title
        // gets 5 to 29, the sub-title 29 to 54.
        const int middle = textRect.center().y();
        titleRect.setBottom(middle);
        subTitleRect = textRect;
        subTitleRect.setTop(middle);
    }

    const QFont baseFont = painter->font();
    QFont titleFont = baseFont;
    titleFont.setPointSizeF(baseFont.pointSizeF() * 1.1);
    titleFont.setBold(true);
    titleFont.setItalic(false);
    painter->setFont(titleFont);
    painter->setPen(text);
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter, title);

    if (!subTitle.isEmpty()) {
        QColor color = text;
        // A selected row ignores the custom colour and keeps the palette's highlighted text
        // colour, which is meant for that background.
        if (!selected && index.data(MenuSettingsPanelWidget::RoleHasCustomColor).toBool()) {
            color = index.data(MenuSettingsPanelWidget::RoleCustomColor).value<QColor>();
        }
        color.setAlphaF(0.7);
        QFont subFont = baseFont;
        subFont.setBold(false);
        subFont.setItalic(true);
        painter->setFont(subFont);
        painter->setPen(color);
        painter->drawText(subTitleRect, Qt::AlignLeft | Qt::AlignVCenter, subTitle);
    }
    painter->restore();
}

QSize MenuPanelSettingsDelegate::sizeHint(
    const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QItemDelegate::sizeHint(option, index);
    // Makes room for two lines of text: a default height of 17 becomes 51. Rows without a
    // sub-title get the same factor.
    size.setHeight(size.height() * 3);
    return size;
}
