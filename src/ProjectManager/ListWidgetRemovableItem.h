#pragma once

#include "Widgets/Button/Button.h"

#include <QPointer>
#include <QWidget>

class QListWidgetItem;

// The transparent widget over one row of a ListWithRemovableItemWidget: the row's open
// button, and the removal and rename of the row's entry.
class ListWidgetRemovableItem : public QWidget {
    Q_OBJECT

public:
    explicit ListWidgetRemovableItem(QListWidgetItem* item);
    ~ListWidgetRemovableItem() override;

    void updateVisibilityOpenButton();
    void activeButtons(bool on);
    void setOvered(bool on) { mOvered = on; }
    bool overed() const { return mOvered; }
    Button* openButton() const { return mOpenButton; }
    QListWidgetItem* item() const { return mItem; }

signals:
    void itemRemoved(const QString& text);
    void itemButtonClicked(const QString& text);

public slots:
    void onRemoveItem();
    void onEditNameItem();
    void onClickOnItem();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Renames the file of the row to newPath; false with the reason shown to the user.
    bool renameFile(const QString& oldPath, const QString& newPath);

    QPointer<Button> mOpenButton;
    QListWidgetItem* mItem;
    bool mOvered = false;
};
