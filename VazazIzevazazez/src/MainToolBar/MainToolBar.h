#pragma once

#include <QToolBar>

class QMainWindow;

// A fixed tool bar merged with its window's title bar. Its items are spaced by invisible
// spacers, and finalizeLayout() gives all its buttons one look once it is filled.
class MainToolBar : public QToolBar {
    Q_OBJECT

public:
    // The window becomes the parent; the caller adds the tool bar to it.
    explicit MainToolBar(QMainWindow* window);

    QAction* addSpacer(int width);
    // A 10-pixel spacer: no line is drawn.
    QAction* addSeparator();
    QAction* addStretch();
    QAction* addWidget(QWidget* widget);
    // To be called once every item is added.
    void finalizeLayout();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
