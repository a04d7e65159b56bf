#include "GalleryWindow.h"

#include "GalleryPages.h"

#include <QTabWidget>
#include <QVBoxLayout>

GalleryWindow::GalleryWindow(QWidget* parent)
    : QWidget(parent)
    , mTabs(new QTabWidget(this))
{
    setWindowTitle("Verdanto widget gallery");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTabs);
    for (const GalleryPages::Page& page : GalleryPages::pages())
        mTabs->addTab(page.create(), page.title);
    resize(640, 560);
}

int GalleryWindow::pageCount() const
{
    return mTabs->count();
}

void GalleryWindow::showPage(int index)
{
    mTabs->setCurrentIndex(index);
}

QString GalleryWindow::pageTitle(int index) const
{
    return mTabs->tabText(index);
}
