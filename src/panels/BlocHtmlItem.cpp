/*
 * Gives an item its defaults, black 13-pixel text on a transparent background in the application's
 * main font, and a factory that overrides only text, size and colour.
 */
#include "panels/BlocHtmlItem.h"

#include "theme/ThemeApplication.h"

BlocHtmlItem::BlocHtmlItem()
    : text(QStringLiteral("????"))
    , textColor(Qt::black)
    , backgroundColor(Qt::transparent)
    , fontSize(13)
    , bold(false)
    , elide(false)
    , elideMode(Qt::ElideLeft)
    , borderColor(Qt::transparent)
    , fontFamily(ThemeApplication::mainTextFamily())
{
}

BlocHtmlItem BlocHtmlItem::create(const QString& text, int fontSize, const QColor& color)
{
    BlocHtmlItem item;
    item.text = text;
    item.fontSize = fontSize;
    item.textColor = color;
    return item;
}
