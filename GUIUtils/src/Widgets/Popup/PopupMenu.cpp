/*
 * Opens, places and disposes of a popup menu meant for one use. show() fills the content, finds an
 * anchor, places the popup and checks its position again on the next turn of the event loop;
 * hide() schedules the deletion. Losing activation, or the main window being minimised or
 * deactivated, leads to hide(), directly or through closeEvent(). mShowing and mDragging keep the
 * popup's own deactivation from hiding it while it opens or while a drag runs.
 */
#include "Widgets/Popup/PopupMenu.h"

#include "WidgetUtils.h"
#include "Widgets/Popup/PopupPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

PopupMenu::PopupMenu(QWidget* parent, bool toolTipWindow)
    : QWidget(parent, Qt::FramelessWindowHint | (toolTipWindow ? Qt::ToolTip : Qt::Tool))
{
    if (!toolTipWindow) {
        show();
    }
    if (QMainWindow* window = mainWindow()) {
        window->installEventFilter(this);
    }
    mLayout = new QVBoxLayout(this);
    mLayout->setContentsMargins(10, 10, 10, 10);
    mLayout->setSpacing(0);
}

QMainWindow* PopupMenu::mainWindow()
{
    return WidgetUtils::topLevelMainWindow();
}

void PopupMenu::setWidgetPositionReference(QWidget* reference)
{
    mPositionReference = reference;
}

QVBoxLayout* PopupMenu::contentLayout() const
{
    return mLayout;
}

void PopupMenu::initializeContent() { }

void PopupMenu::show()
{
    mShowing = true;
    initializeContent();

    QPoint anchor = QCursor::pos();
    QWidget* reference = mPositionReference;
    if (!reference) {
        reference = qobject_cast<QAbstractButton*>(QApplication::widgetAt(anchor));
    }
    // A button at (100, 50) on the screen, 40 wide and 30 high, gives the anchor (140, 85).
    // Without a reference or a button under the cursor, the cursor's position stays the anchor.
    if (reference) {
        anchor = reference->mapToGlobal(QPoint(0, 0))
            + QPoint(reference->width(), reference->height() + 5);
    }
    PopupPlacement::moveToAnchor(this, anchor);

    QWidget::show();
    mShowing = false;
    QTimer::singleShot(0, this, &PopupMenu::hackDelayedShow);
}

void PopupMenu::hide()
{
    QWidget::hide();
    // A drag started from inside still needs the popup's buttons; it is released once the
    // drag has ended.
    if (!mDragging) {
        // With the popup as context object, a timer left over from a second hide() is dropped once
        // the popup is gone.
        QTimer::singleShot(100, this, &QObject::deleteLater);
    }
}

void PopupMenu::onButtonDragEnter()
{
    // Set before hide(), which would otherwise schedule the deletion; onButtonDragFinished()
    // clears it first for the opposite reason.
    mDragging = true;
    hide();
}

void PopupMenu::onButtonDragFinished()
{
    mDragging = false;
    hide();
}

void PopupMenu::hackDelayedShow()
{
    fixPositionAfterRestore(this);
}

void PopupMenu::fixPositionAfterRestore(QWidget* widget)
{
    if (!qobject_cast<PopupMenu*>(widget)) {
        return;
    }
    QWidget* parent = widget->parentWidget();
    QScreen* screen = WidgetUtils::widgetScreen(widget);
    if (!screen) {
        if (parent) {
            if (QScreen* parentScreen = WidgetUtils::widgetScreen(parent)) {
                QRect centred = widget->geometry();
                centred.moveCenter(parentScreen->geometry().center());
                widget->setGeometry(centred);
            }
        }
        return;
    }
    if (parent) {
        screen = WidgetUtils::widgetScreen(parent);
    }
    const QRect area = screen->geometry();
    QRect rect = widget->geometry();
    // The strict test also fails for a popup that touches the screen's edge; the steps below then
    // leave its position as it is.
    if (area.contains(rect, true)) {
        return;
    }
    // The size is cut before the position is corrected: once the popup fits, moving it in from the
    // right or the bottom cannot push it out at the left or the top. On a screen ending at x 1919,
    // a popup 200 wide at 1800 moves to 1720.
    if (rect.width() > area.width()) {
        rect.setWidth(area.width());
    }
    if (rect.height() > area.height()) {
        rect.setHeight(area.height());
    }
    if (rect.left() < area.left()) {
        rect.moveLeft(area.left());
    }
    if (rect.top() < area.top()) {
        rect.moveTop(area.top());
    }
    if (rect.right() > area.right()) {
        rect.moveRight(area.right());
    }
    if (rect.bottom() > area.bottom()) {
        rect.moveBottom(area.bottom());
    }
    widget->setGeometry(rect);
    widget->move(rect.topLeft());
}

bool PopupMenu::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && !mShowing && !mDragging) {
        hide();
    }
    return QWidget::event(event);
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event)
{
    QMainWindow* window = mainWindow();
    if (window && watched == window) {
        // The state also changes on maximising and restoring, hence the second condition.
        if (event->type() == QEvent::WindowStateChange && window->isMinimized()) {
            close();
        } else if (event->type() == QEvent::WindowDeactivate) {
            close();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PopupMenu::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

void PopupMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    WidgetUtils::createWidgetRoundedMask(this, 8);
}

void PopupMenu::closeEvent(QCloseEvent* event)
{
    // close() hides the widget through QWidget, whose hide() is not virtual, so this class's
    // hide() has to be called here for the deletion to be scheduled.
    QWidget::closeEvent(event);
    hide();
}

void PopupMenu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window is told that it lost activation only after having had it, and event() relies on
    // that message to hide the popup.
    activateWindow();
}

void PopupMenu::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}
