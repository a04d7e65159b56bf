/*
 * Opens a popup to the left of its anchor when it would not fit inside the main window: with that
 * window spanning x 0 to 999, a popup 200 wide anchored at 900 moves to 700.
 */
#include "Widgets/Popup/PopupPlacement.h"

#include "WidgetUtils.h"

#include <QMainWindow>
#include <QRect>

void PopupPlacement::moveToAnchor(QWidget* popup, const QPoint& anchor)
{
    const QMainWindow* mainWindow = WidgetUtils::topLevelMainWindow();
    if (!mainWindow) {
        popup->move(anchor);
        return;
    }
    const QRect window = WidgetUtils::rectToGlobal(mainWindow);
    if (window.contains(QRect(anchor, popup->size()))) {
        popup->move(anchor);
    } else {
        popup->move(anchor - QPoint(popup->width(), 0));
    }
}
