#include "TrPseudoLocalization.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

QMap<QChar, QString> TrPseudoLocalization::m_map_ACCENTED;
QMap<QChar, QString> TrPseudoLocalization::m_map_BIDI;

namespace {
void fillMaps()
{
    TrPseudoLocalization::init();
}

// Letters a..z then A..Z, each mapped to one UTF-16 unit.
QMap<QChar, QString> letterMap(const char16_t (&lower)[26], const char16_t (&upper)[26])
{
    QMap<QChar, QString> map;
    for (int i = 0; i < 26; ++i) {
        map.insert(QChar('a' + i), QString(QChar(lower[i])));
        map.insert(QChar('A' + i), QString(QChar(upper[i])));
    }
    return map;
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(fillMaps)

void TrPseudoLocalization::init()
{
    if (m_map_ACCENTED.isEmpty()) {
        m_map_ACCENTED = init_ACCENTED_MAP();
    }
    if (m_map_BIDI.isEmpty()) {
        m_map_BIDI = init_BIDI_MAP();
    }
}

QMap<QChar, QString> TrPseudoLocalization::init_ACCENTED_MAP()
{
    static const char16_t lower[26] = { 0x0227, 0x0180, 0x0188, 0x1E13, 0x1E17, 0x0192, 0x0260,
        0x0127, 0x012B, 0x0135, 0x0137, 0x0140, 0x1E3F, 0x019E, 0x01FF, 0x01A5, 0x024B, 0x0159,
        0x015F, 0x0167, 0x016D, 0x1E7D, 0x1E87, 0x1E8B, 0x1E8F, 0x1E91 };
    static const char16_t upper[26] = { 0x0226, 0x0181, 0x0187, 0x1E12, 0x1E16, 0x0191, 0x0193,
        0x0126, 0x012A, 0x0134, 0x0136, 0x013F, 0x1E3E, 0x0220, 0x01FE, 0x01A4, 0x024A, 0x0158,
        0x015E, 0x0166, 0x016C, 0x1E7C, 0x1E86, 0x1E8A, 0x1E8E, 0x1E90 };
    return letterMap(lower, upper);
}

QMap<QChar, QString> TrPseudoLocalization::init_BIDI_MAP()
{
    static const char16_t lower[26] = { 0x0250, 0x0071, 0x0254, 0x0070, 0x01DD, 0x025F, 0x0183,
        0x0265, 0x0131, 0x027E, 0x029E, 0x0285, 0x026F, 0x0075, 0x006F, 0x0064, 0x0062, 0x0279,
        0x0073, 0x0287, 0x006E, 0x028C, 0x028D, 0x0078, 0x028E, 0x007A };
    static const char16_t upper[26] = { 0x2200, 0x0510, 0x2183, 0x15E1, 0x018E, 0x2132, 0x2141,
        0x0048, 0x0049, 0x017F, 0x04FC, 0x2142, 0x0057, 0x004E, 0x004F, 0x0500, 0x00D2, 0x1D1A,
        0x0053, 0x22A5, 0x2229, 0x0245, 0x004D, 0x0058, 0x2144, 0x005A };
    return letterMap(lower, upper);
}

TrPseudoLocalizationStrategy TrPseudoLocalization::strategy(ModeTransform mode)
{
    TrPseudoLocalizationStrategy result;
    if (mode == ACCENTED) {
        result.mMap = m_map_ACCENTED;
        result.mDoubleVowels = true;
    } else if (mode == BIDI) {
        // The marks belong to the transform but are not written: a right-to-left override
        // around a translation would reorder the whole line in the host text.
        result.mPrefix = QString(QChar(0x202E));
        result.mSuffix = QString(QChar(0x202C));
        result.mMap = m_map_BIDI;
    }
    return result;
}

QString TrPseudoLocalization::pseudoLocalize(const QString& text, ModeTransform mode, bool brackets)
{
    const TrPseudoLocalizationStrategy how = strategy(mode);
    QString result;
    result.reserve(text.size() * 2);
    for (const QChar unit : text) {
        if (unit.unicode() < 0x80 && how.mMap.contains(unit)) {
            const QString mapped = how.mMap.value(unit);
            result += mapped;
            const char lower = QChar(unit).toLower().toLatin1();
            if (how.mDoubleVowels
                && (lower == 'a' || lower == 'e' || lower == 'o' || lower == 'u')) {
                result += mapped;
            }
        } else {
            result += unit;
        }
    }
    return brackets ? QStringLiteral("[%1]").arg(result) : result;
}

QString TrPseudoLocalization::pseudoLocalizeHtml(
    const QString& text, ModeTransform mode, bool brackets)
{
    QXmlStreamReader reader(text);
    QString result;
    bool handled = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
            result += pseudoLocalize(reader.text().toString(), mode, brackets);
            handled = true;
            break;
        case QXmlStreamReader::StartElement: {
            result += QLatin1Char('<') + reader.name().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (!attributes.isEmpty()) {
                result += QLatin1Char(' ');
                for (const QXmlStreamAttribute& attribute : attributes) {
                    result += QStringLiteral("%1=\"%2\" ")
                                  .arg(attribute.name().toString(), attribute.value().toString());
                }
            }
            result += QLatin1Char('>');
            handled = true;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (reader.name().compare(QLatin1String("br"), Qt::CaseInsensitive) != 0) {
                result += QStringLiteral("</%1>").arg(reader.name().toString());
                handled = true;
            }
            break;
        default:
            break;
        }
    }
    return handled ? result : pseudoLocalize(text, mode, brackets);
}
