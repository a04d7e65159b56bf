/*
 * Lays out a tool bar whose gaps are plain widgets of fixed or expanding width. The constructor
 * adds the left edge gap, callers then append their items, and finalizeLayout() adds the right
 * edge gap and styles what it finds inside.
 */
#include "MainToolBar/MainToolBar.h"

#include "MainToolBar/CustomMainToolBarWidget.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QToolButton>

namespace {

const QSize ICON_SIZE(20, 20);
const int EDGE_SPACER_WIDTH = 6;
const int SEPARATOR_WIDTH = 10;

} // namespace

MainToolBar::MainToolBar(QMainWindow* window)
    : QToolBar(window)
{
    setMovable(false);
    window->setUnifiedTitleAndToolBarOnMac(true);
    addSpacer(EDGE_SPACER_WIDTH);
}

QAction* MainToolBar::addSpacer(int width)
{
    auto* spacer = new QWidget;
    // Lets mouse events pass through to what lies beneath the gap.
    spacer->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    spacer->setFixedSize(width, 20);
    return QToolBar::addWidget(spacer);
}

QAction* MainToolBar::addSeparator()
{
    return addSpacer(SEPARATOR_WIDTH);
}

QAction* MainToolBar::addStretch()
{
    auto* stretch = new QWidget;
    stretch->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Takes the spare width, pushing the items added after it to the far end.
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return QToolBar::addWidget(stretch);
}

QAction* MainToolBar::addWidget(QWidget* widget)
{
    return QToolBar::addWidget(widget);
}

void MainToolBar::finalizeLayout()
{
    // A second call would add another edge spacer.
    addSpacer(EDGE_SPACER_WIDTH);
    setIconSize(ICON_SIZE);

    // The search is recursive, so buttons nested inside added widgets are resized too.
    const QList<QAbstractButton*> buttons = findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        button->setIconSize(ICON_SIZE);
    }
    const QList<QToolButton*> toolButtons = findChildren<QToolButton*>();
    for (QToolButton* button : toolButtons) {
        // Buttons without an icon keep their own style.
        if (!button->icon().isNull()) {
            button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        }
    }
    const QList<CustomMainToolBarWidget*> customs = findChildren<CustomMainToolBarWidget*>();
    for (CustomMainToolBarWidget* custom : customs) {
        custom->setLabelFontSize(CustomMainToolBarWidget::SizeItemNormal);
    }
}

void MainToolBar::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted and dropped, so that the window offers no menu of its tool bars either.
    Q_UNUSED(event)
}
