/*
 * Reads Qt's live window and screen lists at each call to tell whether a modal window exists and
 * which screen holds a point.
 */
#include "ApplicationUtils.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QWindow>

// The members of ApplicationUtils that need the toolkit; the rest of the class is widget-free.

bool ApplicationUtils::isDailogAsyncOpeningSafe()
{
    const QWindowList windows = QGuiApplication::allWindows();
    // Visibility is not tested: a hidden window with a modality set also gives false.
    for (const QWindow* window : windows) {
        if (window->modality() != Qt::NonModal) {
            return false;
        }
    }
    return true;
}

QScreen* ApplicationUtils::screenAt(const QPoint& point)
{
    QSet<QScreen*> visited;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        // Virtual siblings are scanned as one group, so a screen already met there is skipped.
        if (visited.contains(screen)) {
            continue;
        }
        const QList<QScreen*> siblings = screen->virtualSiblings();
        for (QScreen* sibling : siblings) {
            if (sibling->geometry().contains(point)) {
                return sibling;
            }
            visited.insert(sibling);
        }
    }
    return nullptr;
}
