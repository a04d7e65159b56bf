/*
 * Declares helpers that work on the caller's widgets through plain pointers, without taking them
 * over, and keep no state of their own.
 */
#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>

class QHeaderView;
class QLayout;
class QMainWindow;
class QObject;
class QScreen;
class QWidget;

// Static helpers on widgets: screens, dialog size and placement, masks, fades, flags
// and lookups in the widget and object trees.
class WidgetUtils {
public:
    WidgetUtils() = delete;

    // Null when the container is null, has no layout, or does not hold the widget in its layout or
    // the layouts nested in it.
    static QLayout* findParentLayout(QWidget* container, QWidget* widget);
    static QLayout* findParentLayout(QLayout* layout, QWidget* widget);
    static QScreen* widgetScreen(QWidget* widget);
    // Limits the size to that of the dialog's screen, then centres the dialog there.
    static bool restoreDialogSize(QWidget* dialog, const QSize& size);
    static bool saveDialogSize(QWidget* dialog, QSize& size);
    static void moveDialogToCenterOfScreen(QWidget* dialog);
    // False when the dialog has no parent; it then stays where it is.
    static bool moveDialogToCenterOfParent(QWidget* dialog);
    static void createWidgetRoundedMask(QWidget* widget, int radius);
    static void removeHelpToolBarButtonOnWindows(QWidget* window);
    static QRect rectToGlobal(const QWidget* widget);
    static QRect mapToGlobal(const QWidget* widget, const QRect& rect);
    static void RetainSizeWhenHidden(QWidget* widget);
    static void customizeHeaderViewOnWindows(QHeaderView* header);
    static void showAnimated(QWidget* widget, int durationMs);
    static void hideAnimated(QWidget* widget, int durationMs);
    static void setDeleteOnClose(QWidget* widget);
    // The first main window found among the top-level widgets, or null.
    static QMainWindow* topLevelMainWindow();
    static QStringList parentsList(QObject* object);

private:
    static void centerIn(QWidget* dialog, const QRect& outer);
};
