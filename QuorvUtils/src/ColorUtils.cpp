/*
 * Turns notification types into colours, computes greys and mixes, and converts colours to and
 * from style-sheet text. Failure is reported through the invalid QColor, so callers that take
 * outside text or a free mixing factor should test isValid(). The accent colour is the one piece
 * of shared state: a plain static without a lock, invalid until it is set.
 */
#include "ColorUtils.h"

#include <QStringList>

#include <iterator>

QColor ColorUtils::mCurrentAppleAccentColor;

namespace {

QColor named(const char* name)
{
    QColor c;
    c.setNamedColor(QLatin1String(name));
    return c;
}

bool inByteRange(int v)
{
    return v >= 0 && v <= 255;
}

// Reads "r,g,b" parts as an opaque colour; an out-of-range part gives the invalid colour.
QColor rgbFromParts(const QStringList& parts)
{
    const int r = parts.at(0).toInt();
    const int g = parts.at(1).toInt();
    const int b = parts.at(2).toInt();
    if (!inByteRange(r) || !inByteRange(g) || !inByteRange(b)) {
        return QColor();
    }
    return QColor::fromRgb(r, g, b, 255);
}

// The text between a functional prefix and the closing parenthesis, split at commas.
bool functionalParts(const QString& text, const QString& prefix, int expected, QStringList* parts)
{
    if (!text.startsWith(prefix, Qt::CaseInsensitive) || !text.endsWith(QLatin1Char(')'))) {
        return false;
    }
    // For "rgb(1,2,3)", 10 characters with a prefix of 4, this takes 5 characters from index 4:
    // "1,2,3".
    const QString inner = text.mid(prefix.size(), text.size() - prefix.size() - 1);
    *parts = inner.split(QLatin1Char(','), Qt::KeepEmptyParts);
    return parts->size() == expected;
}

// Text and background colours of each notification type, in the order of the type's values.
struct NotificationColours {
    const char* text;
    const char* background;
};
const NotificationColours kNotificationColours[] = {
    { "black", "transparent" },
    { "#00529B", "#BDE5F8" },
    { "#4F8A10", "#DFF2BF" },
    { "#9F6000", "#FEEFB3" },
    { "#D8000C", "#FFBABA" },
};

// Black for a value that names no type.
QColor notificationColour(ColorUtils::NotificationType type, bool background)
{
    // The value is the table index, so a type added without its own row would get black text on a
    // black background.
    if (type < 0 || type >= int(std::size(kNotificationColours))) {
        return QColor(Qt::black);
    }
    const NotificationColours& colours = kNotificationColours[type];
    return named(background ? colours.background : colours.text);
}

} // namespace

QColor ColorUtils::bootstrapColorText(NotificationType type)
{
    return notificationColour(type, false);
}

QColor ColorUtils::bootstrapColorBackground(NotificationType type)
{
    return notificationColour(type, true);
}

void ColorUtils::setCurrentAppleAccentColor(const QColor& color)
{
    mCurrentAppleAccentColor = color;
}

QColor ColorUtils::appleAccentColor()
{
    return mCurrentAppleAccentColor;
}

QColor ColorUtils::grayColor(const QColor& color)
{
    // The weights add up to 32, which keeps the level within 0 to 255: white stays 255 and pure
    // red gives 2805 / 32 = 87.
    const int level = (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
    return QColor(level, level, level, color.alpha());
}

QColor ColorUtils::interpolate(QColor a, QColor b, double x)
{
    // The cast cuts the fraction: halfway from 0 to 255 is 127. An x outside 0 to 1 extrapolates,
    // and the result is refused below once a channel leaves the byte range.
    const auto mix = [x](int ca, int cb) { return int(x * cb + (1.0 - x) * ca); };
    const int r = mix(a.red(), b.red());
    const int g = mix(a.green(), b.green());
    const int bl = mix(a.blue(), b.blue());
    if (!inByteRange(r) || !inByteRange(g) || !inByteRange(bl)) {
        return QColor();
    }
    return QColor::fromRgb(r, g, bl, 255);
}

QString ColorUtils::colorToCss(const QColor& color, bool force)
{
    // name() writes "#rrggbb" without alpha, so the short form is kept for opaque colours unless
    // the caller forces rgba().
    if (!force && color.alphaF() == 1.0) {
        return color.name();
    }
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF(), 0, 'g', -1, QLatin1Char(' '));
}

QColor ColorUtils::colorFromCss(const QString& text)
{
    QStringList parts;
    if (functionalParts(text, QStringLiteral("rgba("), 4, &parts)) {
        QColor c = rgbFromParts(parts);
        if (c.isValid()) {
            // Alpha is clamped where a channel would be refused: 1.5 becomes 1.0.
            c.setAlphaF(qBound(0.0, parts.at(3).toDouble(), 1.0));
        }
        return c;
    }
    if (functionalParts(text, QStringLiteral("rgb("), 3, &parts)) {
        return rgbFromParts(parts);
    }
    // Names and "#" forms end here, as does functional text with the wrong number of parts.
    return QColor(text);
}
