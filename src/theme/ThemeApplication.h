/*
 * Lets widgets ask for a colour by its role and share the same toolbar parts and font adjustments,
 * all through static functions that need no instance.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPalette>

class Button;
class QComboBox;
class QWidget;

// The application's look in one place: numbered colour roles, the text family and the
// separator of the main toolbar.
class ThemeApplication : public QObject {
    Q_OBJECT
public:
    // Q_ENUM makes these names and numbers readable at run time, so add a new role at the end to
    // keep the present numbers. It also needs a case in color(), which otherwise returns an
    // invalid colour for it.
    enum ColorRole {
        COLOR_BACKGROUND_DARKEST = 0,
        COLOR_TOOLBAR_BACKGROUND = 1,
        COLOR_TEXT_LIGHT_GREY = 2,
        COLOR_BACKGROUND_GREY = 3,
        COLOR_BUTTON_CHECKED_BACKGROUND = 4,
        COLOR_BUTTON_TEXT = 5,
        COLOR_PANEL_BACKGROUND = 6,
        COLOR_WINDOW_BACKGROUND = 7,
        COLOR_LIST_BACKGROUND = 8,
        COLOR_LIST_HIGHLIGHT_BACKGROUND = 9,
        COLOR_TEXT_LIGHT = 10,
        COLOR_LIST_TEXT = 11,
        COLOR_LIST_HIGHLIGHT_TEXT = 12,
        COLOR_TEXT_DARK = 13,
        COLOR_TOOLBAR_SEPARATOR = 14,
        COLOR_TOOL_BUTTON_TEXT = 15,
        COLOR_TOOL_BUTTON_HOVER_TEXT = 16,
        COLOR_ALERT = 17,
        COLOR_BLOCK_TEXT = 18,
        COLOR_SUCCESS_TEXT = 19,
        COLOR_ERROR_TEXT = 20,
        COLOR_WARNING_TEXT = 21,
    };
    Q_ENUM(ColorRole)

    explicit ThemeApplication(QObject* parent = nullptr);

    static QColor color(ColorRole role);
    static QList<QColor> listPredefinedLayerColors();
    static QString mainTextFamily();
    // Returns a new widget owned by `parent`; `orientation` is the toolbar's direction, not that
    // of the line drawn.
    static QWidget* separatorMainToolbar(QWidget* parent, Qt::Orientation orientation);

    static void applyButtonTextToolbarStyle(Button* button);
    static void applyButtonTextToolbarStyleMiniButton(Button* button, const QString& image);
    static void fixComboBoxForInspector(QComboBox* combo);
    static bool isChildOfDunmarkInspector(QWidget* widget);
    static double sheetPageGuiFactor();
    static int mainToolbarMinimumWidthComboBoxes();
    static QPalette paletteSheetPage();
    static void setSmallFontSize(QWidget* widget);
    // Enlarges the font the widget has now, so call it once per widget.
    static void setBigFontSize(QWidget* widget);
};
