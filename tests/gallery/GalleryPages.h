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
    struct Page {
        int order;
        QString title;
        Factory create;
    };

    // Returns true, so that a file can register its page from a static initialiser.
    static bool add(int order, const QString& title, const Factory& create);
    // Sorted by their order.
    static QList<Page> pages();
};
