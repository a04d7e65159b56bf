/*
 * Derives a button's size, icon size and colours from one style value. The constructor fixes the
 * sizes; setImage() and setImagePix() build a style around the image, add the colours and apply
 * it, so the colours arrive together with an image. A width of -1 stands for a width left to the
 * layout.
 */
#include "theme/ButtonDunmark.h"

#include "theme/ThemeApplication.h"

namespace {

double iconFactor(ButtonDunmark::StyleButton style)
{
    switch (style) {
    case ButtonDunmark::STYLE_SQUARE_BIG:
    case ButtonDunmark::STYLE_LOGO:
        return 0.5;
    case ButtonDunmark::STYLE_SQUARE_MEDIUM:
        return 0.6;
    default:
        return 0.8;
    }
}

} // namespace

ButtonDunmark::ButtonDunmark(QWidget* parent, StyleButton style)
    : Button(parent)
    , mStyle(style)
{
    setCursor(Qt::PointingHandCursor);
    applySize(style);
}

QSize ButtonDunmark::getSizeFromStyle(StyleButton style)
{
    switch (style) {
    case STYLE_SQUARE_BIG:
    case STYLE_LOGO:
        return QSize(50, 50);
    case STYLE_SQUARE_MEDIUM:
        return QSize(40, 40);
    case STYLE_BAR:
        return QSize(-1, 50);
    case STYLE_BAR_SMALL:
        return QSize(-1, 25);
    case STYLE_RECT_ACCENT:
    // Shares the default branch, so a style added without a case of its own becomes 50 by 30.
    default:
        return QSize(50, 30);
    }
}

QSize ButtonDunmark::getSizeIconFromStyle(StyleButton style)
{
    // STYLE_SQUARE_BIG gives 50 * 0.5 = 25 each way and STYLE_SQUARE_MEDIUM 40 * 0.6 = 24.
    // STYLE_BAR gives a height of 50 * 0.8 = 40 and keeps -1 as its width.
    const QSize size = getSizeFromStyle(style);
    const double factor = iconFactor(style);
    // A free width (-1) stays free.
    return QSize(size.width() < 0 ? size.width() : qRound(size.width() * factor),
        qRound(size.height() * factor));
}

void ButtonDunmark::applySize(StyleButton style)
{
    const QSize size = getSizeFromStyle(style);
    // With no real width to fix, only the height is pinned and the button can stretch sideways.
    if (size.width() == -1)
        setFixedHeight(size.height());
    else
        setFixedSize(size);
    setIconSize(getSizeIconFromStyle(style));
}

void ButtonDunmark::fillStyleFx(ButtonStyle& style) const
{
    style.mColorBackground = ThemeApplication::color(ThemeApplication::COLOR_TOOLBAR_BACKGROUND);
    style.mColorText = ThemeApplication::color(ThemeApplication::COLOR_BUTTON_TEXT);
    if (mStyle == STYLE_LOGO)
        style.mKeepImageColors = true;
    style.mColorBackgroundChecked
        = ThemeApplication::color(ThemeApplication::COLOR_BUTTON_CHECKED_BACKGROUND);

    // These cases replace general colours set above, so the switch has to follow them. STYLE_LOGO
    // and STYLE_BAR fall to the default branch and keep those colours, with no hover text colour
    // set here.
    switch (mStyle) {
    case STYLE_SQUARE_BIG:
    case STYLE_SQUARE_MEDIUM:
        style.mColorBackground = Qt::transparent;
        style.mColorTextHover
            = ThemeApplication::color(ThemeApplication::COLOR_TOOL_BUTTON_HOVER_TEXT);
        style.mColorText = ThemeApplication::color(ThemeApplication::COLOR_TOOL_BUTTON_TEXT);
        break;
    case STYLE_RECT_ACCENT:
        style.mColorBackground = Qt::transparent;
        style.mColorText = Qt::black;
        style.mColorTextHover = QColor("#01a8d9");
        break;
    case STYLE_BAR_SMALL:
        style.mColorBackground = Qt::lightGray;
        style.mColorText = Qt::black;
        style.mColorTextHover = QColor("#01a8d9");
        break;
    default:
        break;
    }
}

void ButtonDunmark::setImage(const QString& path)
{
    // A new style is built for each call, so no image or colour from an earlier call is carried
    // into it.
    ButtonStyle style;
    style.mImage = path;
    fillStyleFx(style);
    applyStyle(style);
}

void ButtonDunmark::setImagePix(const QPixmap& pixmap)
{
    ButtonStyle style;
    style.mImagePix = pixmap;
    fillStyleFx(style);
    applyStyle(style);
}
