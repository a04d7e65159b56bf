/*
 * Supplies the application's fixed colours, its text family, the main toolbar's separator and
 * small adjustments to existing widgets. Apart from the constructor everything is static and keeps
 * no state between calls, so no instance is needed. Colours come from one switch over roles, which
 * the separator also uses, while the text toolbar's buttons carry colour literals of their own.
 * The helpers that restyle a widget change it in place and ignore a null pointer.
 */
#include "theme/ThemeApplication.h"

#include "ColorUtils.h"
#include "DrawUtils.h"
#include "Widgets/Button/Button.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QWidget>

ThemeApplication::ThemeApplication(QObject* parent)
    : QObject(parent)
{
}

QColor ThemeApplication::color(ColorRole role)
{
    // Roles stacked on one return share its colour, so editing "#484646" changes the toolbar
    // background, the dark text and the block text together; to part them, give a role its own
    // return. Without a default label, a compiler that checks enum switches can warn about a role
    // left out.
    switch (role) {
    case COLOR_BACKGROUND_DARKEST:
        return QColor("#2e2c2c");
    case COLOR_TOOLBAR_BACKGROUND:
    case COLOR_TEXT_DARK:
    case COLOR_BLOCK_TEXT:
        return QColor("#484646");
    case COLOR_TEXT_LIGHT_GREY:
    case COLOR_TOOL_BUTTON_TEXT:
        return QColor("#bbbbbb");
    case COLOR_BACKGROUND_GREY:
    case COLOR_BUTTON_CHECKED_BACKGROUND:
        return QColor("#626161");
    case COLOR_BUTTON_TEXT:
    case COLOR_TOOL_BUTTON_HOVER_TEXT:
        return QColor(Qt::white);
    case COLOR_PANEL_BACKGROUND:
    case COLOR_LIST_HIGHLIGHT_BACKGROUND:
        return QColor("#4d4c4c");
    case COLOR_WINDOW_BACKGROUND:
    case COLOR_LIST_TEXT:
    case COLOR_LIST_HIGHLIGHT_TEXT:
        return QColor("#ffffff");
    case COLOR_LIST_BACKGROUND:
        return QColor("#373535");
    case COLOR_TEXT_LIGHT:
        return QColor("#ececec");
    case COLOR_TOOLBAR_SEPARATOR:
        return QColor("#393838");
    case COLOR_ALERT:
        return QColor("#9d2a0f");
    // The three message texts take their colours from ColorUtils, so they follow its notification
    // colours rather than a literal here.
    case COLOR_SUCCESS_TEXT:
        return ColorUtils::bootstrapColorText(ColorUtils::NotificationSuccess);
    case COLOR_ERROR_TEXT:
        return ColorUtils::bootstrapColorText(ColorUtils::NotificationError);
    case COLOR_WARNING_TEXT:
        return ColorUtils::bootstrapColorText(ColorUtils::NotificationWarning);
    }
    // Reached only with a number outside the enum, such as a cast integer; the caller then gets a
    // colour whose isValid() is false.
    return QColor();
}

QList<QColor> ThemeApplication::listPredefinedLayerColors()
{
    static const char* const names[]
        = { "#1abc9c", "#2ecc71", "#3498db", "#9b59b6", "#f1c40f", "#e67e22", "#e74c3c", "#16a085",
              "#27ae60", "#2980b9", "#8e44ad", "#f39c12", "#d35400", "#c0392b" };
    QList<QColor> colors;
    for (const char* name : names)
        colors << QColor(name);
    return colors;
}

QString ThemeApplication::mainTextFamily()
{
    return QStringLiteral("Open Sans");
}

QWidget* ThemeApplication::separatorMainToolbar(QWidget* parent, Qt::Orientation orientation)
{
    // The parent owns the new widget; with a null parent the caller must delete it.
    auto* separator = new QWidget(parent);
    QBoxLayout* layout = orientation == Qt::Horizontal
        ? static_cast<QBoxLayout*>(new QVBoxLayout(separator))
        : static_cast<QBoxLayout*>(new QHBoxLayout(separator));
    layout->setContentsMargins(0, 0, 0, 0);
    auto* line = new QWidget(separator);
    if (orientation == Qt::Horizontal)
        line->setFixedSize(1, 30);
    else
        line->setFixedSize(30, 1);
    DrawUtils::setWidgetColorBackground(line, color(COLOR_TOOLBAR_SEPARATOR));
    // Equal stretches on both sides keep the fixed-size line in the middle when the separator is
    // given more room.
    layout->addStretch();
    layout->addWidget(line);
    layout->addStretch();
    return separator;
}

void ThemeApplication::applyButtonTextToolbarStyle(Button* button)
{
    if (!button)
        return;
    ButtonStyle style;
    style.mColorBackground = QColor("#989595");
    style.mColorBackgroundHover = QColor("#2e2c2c");
    style.mColorBackgroundChecked = QColor("#2e2c2c");
    style.mColorText = QColor("#ffffff");
    // The image is chosen by the button's data(), so that must be set before this call: data
    // "bold" gives ":/text_editor_toolbar/bold.png".
    style.mImage = QStringLiteral(":/text_editor_toolbar/") + button->data().toString()
        + QStringLiteral(".png");
    button->setFixedSize(25, 25);
    button->applyStyle(style);
}

void ThemeApplication::applyButtonTextToolbarStyleMiniButton(Button*, const QString&) { }

void ThemeApplication::fixComboBoxForInspector(QComboBox* combo)
{
    if (combo)
        combo->setPalette(QGuiApplication::palette());
}

bool ThemeApplication::isChildOfDunmarkInspector(QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (qobject_cast<QDialog*>(w))
            break;
    }
    return false;
}

double ThemeApplication::sheetPageGuiFactor()
{
    return 1.0;
}

int ThemeApplication::mainToolbarMinimumWidthComboBoxes()
{
    return 100;
}

QPalette ThemeApplication::paletteSheetPage()
{
    return QPalette();
}

void ThemeApplication::setSmallFontSize(QWidget* widget)
{
    if (!widget)
        return;
    widget->setAttribute(Qt::WA_MacSmallSize);
    widget->setFont(widget->font());
}

void ThemeApplication::setBigFontSize(QWidget* widget)
{
    if (!widget)
        return;
    QFont font = widget->font();
    // The factor applies to the current size, so calls add up: 10 points become 12, and a second
    // call makes them 14.4.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    widget->setFont(font);
}
