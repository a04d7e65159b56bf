#pragma once

#include <QListWidget>

// A list whose rows each carry a row widget with an open button, and that knows how to
// rename and remove the entry of a row. The path of a row is its ROLE_PATH text.
class ListWithRemovableItemWidget : public QListWidget {
    Q_OBJECT

public:
    static const int ROLE_BUTTON_VALUE = Qt::UserRole;
    static const int ROLE_PATH = Qt::UserRole + 1;
    static const int ROLE_NAME = Qt::UserRole + 2;
    // True on a row whose file cannot be read as a project.
    static const int ROLE_DAMAGED = Qt::UserRole + 3;

    explicit ListWithRemovableItemWidget(QWidget* parent = nullptr);

    void addRemovableItem(QListWidgetItem* item);
    QString currentItemData() const;
    bool currentItemDamaged() const;
    void setCurrentItemAccordingData(const QString& text);

signals:
    void itemSelected(const QString& text);
    void itemRemoved(const QString& text);
    void listItemsChanged();
    void itemButtonClicked(const QString& text);

public slots:
    void onRemoveCurrent();
    void onEditCurrent();
    void onItemButtonClicked(const QString& text);
    void onSelectionChange();
    void onItemClicked(QListWidgetItem* item);
    void onItemRemoved(const QString& text);
    void onItemDoubleClicked(QListWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
