/*
 * Runs the life of a pop-up panel, from placing it under the pointer to deleting it. The
 * constructor picks an anchor and shows the panel at once; afterwards, losing activation starts a
 * short timer that regaining it stops. The timer, accept(), reject(), the end of a drag and a
 * minimized main window all end in closeMenuPanel(). Two flags, mShowing and mDragging, keep
 * deactivations caused by the panel itself from starting the timer.
 */
#include "MainToolBar/MenuExtentedWidget.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>

#include <algorithm>

namespace {

const int MIN_WIDTH = 100;
const int FIRST_HEIGHT = 50;
const int CLOSE_DELAY_MS = 200;

} // namespace

MenuExtentedWidget::MenuExtentedWidget(QWidget* parent)
    : QWidget(parent)
    , mTimerClose(this)
{
    mTimerClose.setSingleShot(true);
    mTimerClose.setInterval(CLOSE_DELAY_MS);
    connect(&mTimerClose, &QTimer::timeout, this, &MenuExtentedWidget::delayedClose);

    QSize size(MIN_WIDTH, FIRST_HEIGHT);
    const QPoint pointer = QCursor::pos();
    if (QWidget* under = QApplication::widgetAt(pointer)) {
        // The anchor is the lower left corner of the widget. A button 140 wide and 30 high at
        // (500, 40) gives (500, 70) and a panel 140 wide; one 60 wide gives the minimum of 100.
        mAnchor = under->mapToGlobal(QPoint(0, under->height()));
        size.setWidth(std::max(MIN_WIDTH, under->width()));
    } else {
        mAnchor = pointer;
    }

    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    resize(size);

    if (QMainWindow* window = mainWindow()) {
        window->installEventFilter(this);
    }
    // Subclass parts do not exist yet, so their showEvent() overrides are not reached by this
    // first show.
    showPanel();
}

QMainWindow* MenuExtentedWidget::mainWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (auto* window = qobject_cast<QMainWindow*>(widget)) {
            return window;
        }
    }
    return nullptr;
}

void MenuExtentedWidget::showPanel()
{
    mShowing = true;
    if (QMainWindow* window = mainWindow()) {
        const QRect windowRect(window->mapToGlobal(QPoint(0, 0)), window->size());
        const QRect panelRect(mAnchor, this->size());
        if (windowRect.contains(panelRect)) {
            move(mAnchor);
        } else {
            // Shifts the panel left by its own width, so that its right edge meets the anchor: x
            // 950 with width 140 becomes 810.
            move(mAnchor - QPoint(width(), 0));
        }
    }
    show();
    mShowing = false;
}

void MenuExtentedWidget::enableAutoSaveGeometry()
{
    mGeometry.enableAutoSaveGeometry(this, nullptr, QString());
    // Restoring the geometry can also move the panel, so the opening position is kept and put
    // back.
    const QPoint position = pos();
    mGeometry.restoreGeometry();
    move(position);
}

void MenuExtentedWidget::closeMenuPanel()
{
    mGeometry.saveGeometry();
    // Deferred because this is reached from the panel's own event and timer handlers, which must
    // return before the object goes.
    deleteLater();
}

void MenuExtentedWidget::accept()
{
    closeMenuPanel();
}

void MenuExtentedWidget::reject()
{
    closeMenuPanel();
}

void MenuExtentedWidget::delayedClose()
{
    closeMenuPanel();
}

void MenuExtentedWidget::onButtonDragEnter()
{
    // Set before hiding, as hiding can itself deactivate the window.
    mDragging = true;
    // Out of the way, so that the drag can reach what lies below.
    hide();
}

void MenuExtentedWidget::onButtonDragFinished()
{
    mDragging = false;
    closeMenuPanel();
}

bool MenuExtentedWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && !mDragging && !mShowing) {
        mTimerClose.start();
    } else if (event->type() == QEvent::WindowActivate) {
        // The user came back before the delay ran out: the panel stays.
        mTimerClose.stop();
    }
    return QWidget::event(event);
}

bool MenuExtentedWidget::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        auto* window = qobject_cast<QMainWindow*>(object);
        if (window && window->isMinimized()) {
            closeMenuPanel();
        }
    }
    // The base returns false, so the main window still handles the event.
    return QWidget::eventFilter(object, event);
}

void MenuExtentedWidget::showEvent(QShowEvent* event)
{
    // Takes the focus, so that losing it later closes the panel.
    activateWindow();
    QWidget::showEvent(event);
}

void MenuExtentedWidget::hideEvent(QHideEvent* event)
{
    // Hiding alone (for a drag) does not close the panel.
    QWidget::hideEvent(event);
}
