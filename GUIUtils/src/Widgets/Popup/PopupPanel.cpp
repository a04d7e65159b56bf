/*
 * Opens a floating panel under a button and deletes it when it is done with. show() fills the
 * content and places the panel; afterwards its own deactivation leads to hide(), and minimising
 * the main window closes it. Deletion comes from the delete-on-close attribute after close(), or
 * from the timer in hide(). A drag from inside uses neither until it has finished.
 */
#include "Widgets/Popup/PopupPanel.h"

#include "WidgetUtils.h"
#include "Widgets/Popup/PopupPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>

PopupPanel::PopupPanel(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setAttribute(Qt::WA_DeleteOnClose);
    mLayout = new QVBoxLayout(this);
    mLayout->setContentsMargins(10, 10, 10, 10);
    if (QMainWindow* window = mainWindow()) {
        window->installEventFilter(this);
    }
}

QMainWindow* PopupPanel::mainWindow()
{
    return WidgetUtils::topLevelMainWindow();
}

QVBoxLayout* PopupPanel::contentLayout() const
{
    return mLayout;
}

void PopupPanel::initializeContent() { }

void PopupPanel::show()
{
    // Keeps event() from hiding the panel if a deactivation arrives while it is still being
    // opened.
    mShowing = true;
    initializeContent();

    QPoint anchor = QCursor::pos();
    // A button at (100, 50) on the screen and 30 high gives the anchor (100, 80); with no button
    // there, the panel opens at the cursor.
    if (auto* button = qobject_cast<QAbstractButton*>(QApplication::widgetAt(anchor))) {
        anchor = button->mapToGlobal(QPoint(0, 0)) + QPoint(0, button->height());
    }
    PopupPlacement::moveToAnchor(this, anchor);

    QWidget::show();
    mShowing = false;
}

void PopupPanel::hide()
{
    QWidget::hide();
    QTimer::singleShot(100, this, &QObject::deleteLater);
}

void PopupPanel::onButtonDragEnter()
{
    // The base class's hide() is called on purpose: this class's own would delete the panel, and
    // the dragged button with it, after 100 ms.
    mDragging = true;
    QWidget::hide();
}

void PopupPanel::onButtonDragFinished()
{
    mDragging = false;
    // The panel is already hidden by now, but close() still applies the delete-on-close attribute
    // to a hidden widget.
    close();
}

bool PopupPanel::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && !mShowing && !mDragging) {
        hide();
    }
    return QWidget::event(event);
}

bool PopupPanel::eventFilter(QObject* watched, QEvent* event)
{
    QMainWindow* window = mainWindow();
    if (window && watched == window && event->type() == QEvent::WindowStateChange
        && window->isMinimized()) {
        close();
    }
    return QWidget::eventFilter(watched, event);
}

void PopupPanel::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

void PopupPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A mask does not follow the widget's size, so it is made again at each resize.
    WidgetUtils::createWidgetRoundedMask(this, 8);
}

void PopupPanel::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

void PopupPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
}

void PopupPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}
