#pragma once

#include <QItemDelegate>

// Paints a project row: a rounded band behind the name, lighter on the current row.
class ListProjectDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit ListProjectDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The text of a row whose file cannot be read as a project.
    static QString damagedLabel(const QString& name);
};
