#pragma once

#include <QWidget>

// Base of the custom items of a MainToolBar, which tells them its icon and label sizes once it
// is filled.
class CustomMainToolBarWidget : public QWidget {
    Q_OBJECT

public:
    // Font sizes of an item's label.
    enum SizeItem { SizeItemSmall = 0, SizeItemNormal = 1, SizeItemLarge = 2 };
    Q_ENUM(SizeItem)

    explicit CustomMainToolBarWidget(QWidget* parent = nullptr);

    // Subclasses apply the sizes; this class ignores them.
    virtual void setIconSize(const QSize& size);
    virtual void setLabelFontSize(SizeItem size);
};
