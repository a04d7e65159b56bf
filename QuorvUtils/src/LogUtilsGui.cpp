/*
 * Writes a colour into the record in the model it is stored in, alpha first and the components as
 * fractions, so no conversion between models changes the logged values.
 */
#include "LogUtils.h"

#include <QColor>

// The one record member that needs the toolkit: the rest of the logger is widget-free.

LogUtils& LogUtils::operator<<(const QColor& color)
{
    switch (color.spec()) {
    case QColor::Invalid:
        mStream << "QColor(Invalid)";
        break;
    case QColor::Rgb:
        mStream << "QColor(ARGB " << color.alphaF() << ", " << color.redF() << ", "
                << color.greenF() << ", " << color.blueF() << ')';
        break;
    // Qt reports a hue of -1 for colours without one, such as greys, here and in the HSL case.
    case QColor::Hsv:
        mStream << "QColor(AHSV " << color.alphaF() << ", " << color.hsvHueF() << ", "
                << color.hsvSaturationF() << ", " << color.valueF() << ')';
        break;
    case QColor::Cmyk:
        mStream << "QColor(ACMYK " << color.alphaF() << ", " << color.cyanF() << ", "
                << color.magentaF() << ", " << color.yellowF() << ", " << color.blackF() << ')';
        break;
    case QColor::Hsl:
        mStream << "QColor(AHSL " << color.alphaF() << ", " << color.hslHueF() << ", "
                << color.hslSaturationF() << ", " << color.lightnessF() << ')';
        break;
    // A model without a case writes nothing, and the chain goes on.
    default:
        break;
    }
    // No checkSpacing here, so the next value follows without a blank.
    return *this;
}
