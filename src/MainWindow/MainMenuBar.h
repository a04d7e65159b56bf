#pragma once

#include <QMenuBar>

class QMainWindow;

// The main window's menus: Tools with the preferences, Help with the product web site, the
// documentation, the update check and the About sheet. None of them waits for a run to end.
class MainMenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit MainMenuBar(QMainWindow* window);

public slots:
    void preferences();
    void about();
    void openDocumentation();
};
