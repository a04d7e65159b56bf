/*
 * Takes a sorted copy of the registered pages, creates every page at once and gives each a tab.
 * Tab and list indexes match, and showPage() relies on this to find both the widget and its
 * showcase.
 */
#include "GalleryWindow.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>

GalleryWindow::GalleryWindow(QWidget* parent)
    : QWidget(parent)
    , mTabs(new QTabWidget(this))
    , mPages(GalleryPages::pages())
{
    setWindowTitle("Verdanto widget gallery");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTabs);
    for (const GalleryPages::Page& page : mPages)
        mTabs->addTab(page.create(), page.title);
    resize(640, 560);
}

int GalleryWindow::pageCount() const
{
    return mTabs->count();
}

QString GalleryWindow::pageTitle(int index) const
{
    return mTabs->tabText(index);
}

void GalleryWindow::showPage(int index)
{
    // A page's popup (the suggestion list, say) is a window of its own: it must not stay over
    // the next page.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        // Hides popups and tool tips only; ordinary windows stay as they are.
        if (window != this && window->isVisible() && (type == Qt::Popup || type == Qt::ToolTip))
            window->hide();
    }
    mTabs->setCurrentIndex(index);
    // Here the index must lie between 0 and pageCount() - 1, as at() does not accept others. The
    // page is already current, so its showcase acts on the visible tab.
    const GalleryPages::Showcase& showcase = mPages.at(index).showcase;
    if (showcase)
        showcase(mTabs->widget(index));
}
