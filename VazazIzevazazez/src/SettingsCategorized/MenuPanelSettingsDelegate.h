#pragma once

#include <QItemDelegate>

// Paints a sheet row: the bold title, and under it the sub-title in italics, in the check
// step's colour when it asked for one.
class MenuPanelSettingsDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit MenuPanelSettingsDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
