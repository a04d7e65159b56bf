/*
 * Collects the pages that other files register during static initialisation and hands them out as
 * a sorted copy.
 */
#include "GalleryPages.h"

#include <QList>

#include <algorithm>

namespace {

QList<GalleryPages::Page>& registered()
{
    // Built on first use, so add() works whichever file's initialiser runs first.
    static QList<GalleryPages::Page> pages;
    return pages;
}

} // namespace

bool GalleryPages::add(
    int order, const QString& title, const Factory& create, const Showcase& showcase)
{
    registered().append({ order, title, create, showcase });
    return true;
}

QList<GalleryPages::Page> GalleryPages::pages()
{
    QList<Page> sorted = registered();
    // Stable, so pages of equal order keep the order in which they registered.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const Page& a, const Page& b) { return a.order < b.order; });
    return sorted;
}
