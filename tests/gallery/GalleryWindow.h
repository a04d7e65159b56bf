#pragma once

#include <QList>
#include <QWidget>

#include "GalleryPages.h"

class QTabWidget;

// One tab per registered page.
class GalleryWindow : public QWidget {
    Q_OBJECT

public:
    explicit GalleryWindow(QWidget* parent = nullptr);

    int pageCount() const;
    QString pageTitle(int index) const;
    // Makes the page current and runs its showcase, when it has one.
    void showPage(int index);

private:
    QTabWidget* mTabs = nullptr;
    QList<GalleryPages::Page> mPages;
};
