/*
 * Sets up the button hidden, with its text and icon, and centres it over a view on request.
 */
#include "ButtonCentralAddItemView.h"

#include "DrawUtils.h"
#include "GuiUtilsFileResources.h"

ButtonCentralAddItemView::ButtonCentralAddItemView(QWidget* parent)
    : Button(parent)
{
    setText(tr("Add new item"));
    DrawUtils::setWidgetTextPixelSize(this, 18);
    setMinimumHeight(50);
    hide();
    setIcon(QIcon(GuiUtilsFileResources::iconMiscPath() + "add.png"));
    setIconSize(QSize(30, 30));
}

void ButtonCentralAddItemView::putInViewCenter(QWidget* view)
{
    if (!view) {
        return;
    }
    // The size the button really takes, its minimum height included.
    QRect r(QPoint(0, 0), sizeHint().expandedTo(minimumSize()));
    // The rectangle is in the view's own coordinates, so it fits a button whose parent is that
    // view.
    r.moveCenter(view->rect().center());
    setGeometry(r);
}
