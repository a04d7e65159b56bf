#pragma once

class QPoint;
class QWidget;

// Where the popup menu and the popup panel open.
class PopupPlacement {
public:
    PopupPlacement() = delete;

    // At the anchor when the popup's rectangle there lies inside the application's main
    // window (touching its edges counts as inside), else with its right edge on the anchor.
    // Without a main window, at the anchor.
    static void moveToAnchor(QWidget* popup, const QPoint& anchor);
};
