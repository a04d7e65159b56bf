#pragma once

#include <QMainWindow>

class CelvarMainToolbar;
class MainMenuBar;
class WidgetVerdanto;

// The application's one top-level window: the central run panel, the toolbar and the menu
// bar. Its constructor also takes the start-up decision (re-open the last project or run the
// project manager) before the window is ever shown.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    WidgetVerdanto* centralPanel() const { return mCentralPanel; }
    CelvarMainToolbar* mainToolbar() const { return mToolbar; }
    MainMenuBar* mainMenuBar() const { return mMenuBar; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WidgetVerdanto* mCentralPanel;
    CelvarMainToolbar* mToolbar;
    MainMenuBar* mMenuBar;
};
