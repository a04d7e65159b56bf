#pragma once

#include "DialogGeometry/DialogGeometryManager.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

class QMainWindow;

// A panel without title bar that opens just below the widget under the mouse pointer, keeps
// inside the main window, can remember its size, and closes itself shortly after it loses the
// focus. It is shown by its constructor and deletes itself when it closes.
class MenuExtentedWidget : public QWidget {
    Q_OBJECT

public:
    explicit MenuExtentedWidget(QWidget* parent = nullptr);

    // The first top-level main window of the application, or null.
    static QMainWindow* mainWindow();

    void showPanel();
    // Takes over the stored size; the panel stays where it opened.
    void enableAutoSaveGeometry();
    void closeMenuPanel();

public slots:
    virtual void accept();
    virtual void reject();
    void delayedClose();
    void onButtonDragEnter();
    void onButtonDragFinished();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer mTimerClose;
    QPoint mAnchor;
    bool mShowing = false;
    bool mDragging = false;
    DialogGeometryManager mGeometry;
};
