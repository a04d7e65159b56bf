/*
 * Turns text into a readable imitation of a translation by swapping ASCII letters for look-alikes,
 * either accented or upside down. Two static maps hold the replacements and are filled once when
 * the Qt application object is created; before that, or without a call to init(), they are empty
 * and letters pass through unchanged. A strategy bundles the map and options of a mode, and the
 * plain text transform applies it unit by unit. The HTML variant walks the markup and hands just
 * the text between tags to the plain one.
 */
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

// The look-alikes of a..z and of A..Z, one UTF-16 unit each.
QMap<QChar, QString> letterMap(const char16_t* lower, const char16_t* upper)
{
    // Both arrays must hold at least 26 units in alphabetical order, as the index is the letter's
    // offset from 'a' or 'A'. A look-alike outside the Basic Multilingual Plane would take two
    // units and shift the letters after it.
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
    // A filled map is left alone, so a repeated call changes nothing.
    if (m_map_ACCENTED.isEmpty()) {
        m_map_ACCENTED = init_ACCENTED_MAP();
    }
    if (m_map_BIDI.isEmpty()) {
        m_map_BIDI = init_BIDI_MAP();
    }
}

QMap<QChar, QString> TrPseudoLocalization::init_ACCENTED_MAP()
{
    return letterMap(u"ȧƀƈḓḗƒɠħīĵķŀḿƞǿƥɋřşŧŭṽẇẋẏẑ", u"ȦƁƇḒḖƑƓĦĪĴĶĿḾȠǾƤɊŘŞŦŬṼẆẊẎẐ");
}

QMap<QChar, QString> TrPseudoLocalization::init_BIDI_MAP()
{
    return letterMap(u"ɐqɔpǝɟƃɥıɾʞʅɯuodbɹsʇnʌʍxʎz", u"∀ԐↃᗡƎℲ⅁HIſӼ⅂WNOԀÒᴚS⊥∩ɅMX⅄Z");
}

TrPseudoLocalizationStrategy TrPseudoLocalization::strategy(ModeTransform mode)
{
    // A mode other than the two below keeps an empty map, which leaves letters as they are.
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
        // Digits, punctuation and non-ASCII units are copied, so both halves of a surrogate pair
        // stay together.
        if (unit.unicode() < 0x80 && how.mMap.contains(unit)) {
            const QString mapped = how.mMap.value(unit);
            result += mapped;
            const char lower = QChar(unit).toLower().toLatin1();
            // Doubling makes the text longer, as many translations are: accented "Open" becomes
            // "ǾǾƥḗḗƞ", six units for four. The letter i is not doubled.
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
            // Brackets go around each run of characters, not around the whole result, so a text
            // split by tags gets several pairs.
            result += pseudoLocalize(reader.text().toString(), mode, brackets);
            handled = true;
            break;
        case QXmlStreamReader::StartElement: {
            result += QLatin1Char('<') + reader.name().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (!attributes.isEmpty()) {
                result += QLatin1Char(' ');
                for (const QXmlStreamAttribute& attribute : attributes) {
                    // Attribute names and values are copied without the transform, so a link
                    // target keeps its letters. The two-argument arg() fills both places in one
                    // pass, so a "%1" inside a value is not replaced.
                    result += QStringLiteral("%1=\"%2\" ")
                                  .arg(attribute.name().toString(), attribute.value().toString());
                }
            }
            result += QLatin1Char('>');
            handled = true;
            break;
        }
        case QXmlStreamReader::EndElement:
            // The reader reports an end for "<br/>" too; skipping it turns "<p>Hi<br/>Yo</p>" into
            // "<p>Ħī<br>Ẏǿǿ</p>" in accented mode without brackets.
            if (reader.name().compare(QLatin1String("br"), Qt::CaseInsensitive) != 0) {
                result += QStringLiteral("</%1>").arg(reader.name().toString());
                handled = true;
            }
            break;
        default:
            break;
        }
    }
    // When the reader delivered nothing that was written, the input is treated as plain text.
    return handled ? result : pseudoLocalize(text, mode, brackets);
}
