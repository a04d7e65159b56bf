#include "XmlUtils.h"

#include <QStringRef>

bool XmlUtils::hasInternalSubset(const QStringRef& doctype)
{
    // A "[" inside a quoted system or public identifier opens nothing.
    QChar quote;
    for (const QChar c : doctype) {
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            }
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('[')) {
            return true;
        }
    }
    return false;
}
