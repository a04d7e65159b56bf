#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The pages the gallery shows, each registered by its own source file, so that a page comes
// with its widgets simply by being built.
class GalleryPages {
public:
    using Factory = std::function<QWidget*()>;
    // Puts a shown page into the state worth a picture (text typed, a popup open).
    using Showcase = std::function<void(QWidget*)>;
    struct Page {
        int order;
        QString title;
        Factory create;
        Showcase showcase;
    };

    // Returns true, so that a file can register its page from a static initialiser.
    static bool add(
        int order, const QString& title, const Factory& create, const Showcase& showcase = {});
    // Sorted by their order.
    static QList<Page> pages();
};
