#pragma once

#include <QPointer>
#include <QWidget>

class PopupMenu;
class PopupPanel;
class QPushButton;

// Buttons that open a popup menu (at the button's right end) and a popup panel (below it).
class PopupsPage : public QWidget {
    Q_OBJECT

public:
    explicit PopupsPage(QWidget* parent = nullptr);

    // Opens the menu and the panel from their buttons.
    void showcase();

private:
    void openMenu();
    void openPanel();

    QPushButton* mMenuButton;
    QPushButton* mPanelButton;
    QPointer<PopupMenu> mMenu;
    QPointer<PopupPanel> mPanel;
};
