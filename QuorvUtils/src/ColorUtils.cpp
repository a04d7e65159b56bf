#include "ColorUtils.h"

#include <QStringList>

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
    const QString inner = text.mid(prefix.size(), text.size() - prefix.size() - 1);
    *parts = inner.split(QLatin1Char(','), Qt::KeepEmptyParts);
    return parts->size() == expected;
}

} // namespace

QColor ColorUtils::bootstrapColorText(NotificationType type)
{
    switch (type) {
    case NotificationNone:
        return QColor(Qt::black);
    case NotificationInfo:
        return named("#00529B");
    case NotificationSuccess:
        return named("#4F8A10");
    case NotificationWarning:
        return named("#9F6000");
    case NotificationError:
        return named("#D8000C");
    }
    return QColor(Qt::black);
}

QColor ColorUtils::bootstrapColorBackground(NotificationType type)
{
    switch (type) {
    case NotificationNone:
        return QColor(Qt::transparent);
    case NotificationInfo:
        return named("#BDE5F8");
    case NotificationSuccess:
        return named("#DFF2BF");
    case NotificationWarning:
        return named("#FEEFB3");
    case NotificationError:
        return named("#FFBABA");
    }
    return QColor(Qt::black);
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
    const int level = (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
    return QColor(level, level, level, color.alpha());
}

QColor ColorUtils::interpolate(QColor a, QColor b, double x)
{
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
            c.setAlphaF(qBound(0.0, parts.at(3).toDouble(), 1.0));
        }
        return c;
    }
    if (functionalParts(text, QStringLiteral("rgb("), 3, &parts)) {
        return rgbFromParts(parts);
    }
    return QColor(text);
}
