/*
 * Converts, compares and tidies text without keeping state between calls, apart from a table and
 * some expressions that are built once and then only read. Version comparison first checks all
 * parts of both texts, then compares leading digits position by position. For searching,
 * splitTextForSearch cuts the text and hands each piece to normalizeTextForSearch. The two byte
 * conversions each clamp the base in the same way, so a text has to be read back with the base it
 * was written with.
 */
#include "StringUtils.h"

#include <QByteArray>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

namespace {

// The ten digits and 26 letters end at base 36, the highest that the QString number conversions
// accept.
constexpr int maxBase = 36;

// The digits of a version part up to its first non-digit, simplified.
QString leadingDigits(const QString& part)
{
    int end = 0;
    while (
        end < part.size() && part.at(end) >= QLatin1Char('0') && part.at(end) <= QLatin1Char('9')) {
        ++end;
    }
    return part.left(end).simplified();
}

// An empty part counts as unreadable, so "1..2" and "1." are refused, as is a number too large for
// an int.
bool allPartsReadable(const QStringList& parts)
{
    for (const QString& part : parts) {
        const QString simplified = part.simplified();
        bool ok = false;
        simplified.toInt(&ok, 10);
        if (simplified.isEmpty() || !ok) {
            return false;
        }
    }
    return true;
}

// Letters and replacements are paired by position, so a letter added to one list needs its text at
// the same index in the other. A replacement may be longer than one character, as "AE" for Æ.
QHash<QChar, QString> buildAccentTable()
{
    const QString letters
        = QStringLiteral("ŠŒŽšœžŸ¥µÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýÿ");
    const QStringList replacements = {
        "S",
        "OE",
        "Z",
        "s",
        "oe",
        "z",
        "Y",
        "Y",
        "u", //
        "A",
        "A",
        "A",
        "A",
        "A",
        "A",
        "AE",
        "C", //
        "E",
        "E",
        "E",
        "E",
        "I",
        "I",
        "I",
        "I",
        "D",
        "N", //
        "O",
        "O",
        "O",
        "O",
        "O",
        "O",
        "U",
        "U",
        "U",
        "U",
        "Y",
        "s", //
        "a",
        "a",
        "a",
        "a",
        "a",
        "a",
        "ae",
        "c", //
        "e",
        "e",
        "e",
        "e",
        "i",
        "i",
        "i",
        "i",
        "o",
        "n", //
        "o",
        "o",
        "o",
        "o",
        "o",
        "o",
        "u",
        "u",
        "u",
        "u",
        "y",
        "y",
    };
    // Active only in builds with assertions. A list that is too short would make at(i) run past
    // its end, and one entry missing in the middle would shift every later pair.
    Q_ASSERT(letters.size() == replacements.size());
    QHash<QChar, QString> table;
    for (int i = 0; i < letters.size(); ++i) {
        table.insert(letters.at(i), replacements.at(i));
    }
    return table;
}

} // namespace

StringUtils::StringUtils() = default;

bool StringUtils::compareVersion(const QString& version1, const QString& version2, int& result)
{
    // Set before the first return, so that a failed comparison leaves 0 and not the caller's old
    // value.
    result = 0;
    const QStringList parts1 = version1.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList parts2 = version2.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (!allPartsReadable(parts1) || !allPartsReadable(parts2)) {
        return false;
    }

    int comparison = 0;
    // Only the positions both versions have are compared: extra trailing parts on either
    // side leave the versions equal, so the comparison stays symmetric.
    const int positions = std::min(parts1.size(), parts2.size());
    // The first position that differs decides, compared as numbers and not as text: "1.10" against
    // "1.9" stops at 10 > 9 and gives +1.
    for (int i = 0; i < positions; ++i) {
        const QString digits1 = leadingDigits(parts1.at(i));
        const QString digits2 = leadingDigits(parts2.at(i));
        // A part such as "-1" passes allPartsReadable, since toInt accepts a sign, but it has no
        // leading digit and is refused here.
        if (digits1.isEmpty() || digits2.isEmpty()) {
            return false;
        }
        const int number1 = digits1.toInt();
        const int number2 = digits2.toInt();
        if (number2 < number1) {
            comparison = 1;
            break;
        }
        if (number2 > number1) {
            comparison = -1;
            break;
        }
    }
    result = comparison;
    return true;
}

// Each unit is written only when it is not zero, and each brings its own trailing space: 3661001
// gives "1h 1mn 1s 1ms ", while 0 gives an empty text.
QString StringUtils::formatDurationFromMSec(quint64 milliseconds)
{
    // Time of day in UTC, computed directly so that any 64-bit value stays in range.
    const quint64 seconds = milliseconds / 1000;
    const quint64 hour = (seconds / 3600) % 24;
    const quint64 minute = (seconds / 60) % 60;
    const quint64 second = seconds % 60;

    QString text;
    if (hour > 0) {
        text += QStringLiteral("%1h ").arg(hour);
    }
    if (minute > 0) {
        text += QStringLiteral("%1mn ").arg(minute);
    }
    if (second > 0) {
        text += QStringLiteral("%1s ").arg(second);
    }
    // Below one day this is the part under a second: 3661001 - (3600000 + 60000 + 1000) = 1.
    const quint64 rest = milliseconds - (hour * 3600000 + minute * 60000 + second * 1000);
    if (rest != 0) {
        text += QStringLiteral("%1ms ").arg(rest);
    }
    return text;
}

QString StringUtils::formatDurationFromSec(quint64 seconds)
{
    return formatDurationFromMSec(seconds * 1000);
}

QString StringUtils::byteArrayToString(const QByteArray& bytes, int base)
{
    base = std::min(base, maxBase);
    QString text;
    for (const char byte : bytes) {
        // The cast to uchar keeps bytes above 127 positive: 0xFF becomes 255 and "ff" instead of a
        // negative number.
        const QString digits = QString::number(static_cast<uchar>(byte), base);
        // Padding keeps two digits for each byte in bases 16 to 36, so 10 becomes "0a" in base 16.
        // hexaStringToByteArray relies on this when it cuts the text into pairs.
        if (digits.size() == 1) {
            text += QLatin1Char('0');
        }
        text += digits;
    }
    return text;
}

QByteArray StringUtils::hexaStringToByteArray(const QString& text, int base)
{
    base = std::min(base, maxBase);
    QByteArray bytes;
    // Digits are read in pairs, and an odd last digit is read alone: "abc" in base 16 gives 0xab
    // and 0x0c. A pair that is not a number in the base is dropped and adds no byte.
    for (int i = 0; i < text.size(); i += 2) {
        bool ok = false;
        const ushort value = text.mid(i, 2).toUShort(&ok, base);
        if (ok) {
            // Two digits of a high base can exceed a byte, and only the low eight bits are kept:
            // "zz" in base 36 is 1295, which becomes 0x0f.
            bytes.append(static_cast<char>(value & 0xff));
        }
    }
    return bytes;
}

QString StringUtils::findNoExistantName(const QStringList& namesInUse, const QString& baseName,
    const QString& numberPattern, const QString& extension)
{
    QString base = baseName.simplified();
    if (base.isEmpty()) {
        base = QStringLiteral("Prefix");
    }
    QString pattern = numberPattern;
    // Without a place for the number, every candidate would be the same and the loop below could
    // not end once that name is taken.
    if (!pattern.contains(QLatin1String("%1"))) {
        pattern += QLatin1String("%1");
    }
    QString suffix = extension;
    if (!suffix.isEmpty() && !suffix.startsWith(QLatin1Char('.'))) {
        suffix.prepend(QLatin1Char('.'));
    }

    // The plain name is tried first and numbers start at 1. With "Plan.txt" and "plan (1).txt" in
    // use, the base "Plan", the pattern " (%1)" and the extension "txt" give "Plan (2).txt". Case
    // is ignored, so names differing only in case count as taken.
    QString candidate = base + suffix;
    for (int n = 1; namesInUse.contains(candidate, Qt::CaseInsensitive); ++n) {
        candidate = base + pattern.arg(n) + suffix;
    }
    return candidate;
}

QString StringUtils::randomString(int length)
{
    if (length <= 0) {
        return QString();
    }
    const int blocks = std::max(1, ((length + 1) / 2 + 3) / 4);
    QString text;
    for (int block = 0; block < blocks; ++block) {
        quint32 number = QRandomGenerator::global()->generate();
        for (int byte = 0; byte < 4; ++byte) {
            text += QString::number(number & 0xff, 16);
            number >>= 8;
        }
    }
    return text.left(length);
}

QString StringUtils::formatRealForInput(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // Zeros are stripped only behind a decimal point, so 2.50 becomes "2.5" and 3.00 becomes "3",
    // but 100 written with no decimals keeps its zeros.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
    }
    return text;
}

QString StringUtils::removeAccents(const QString& text)
{
    // Built once; static initialisation is thread-safe, so readers never see it half filled.
    static const QHash<QChar, QString> table = buildAccentTable();
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        // Only precomposed letters are in the table. A separate combining accent is not found
        // there and is copied unchanged.
        const auto it = table.constFind(character);
        if (it != table.constEnd()) {
            result += it.value();
        } else {
            result += character;
        }
    }
    return result;
}

QString StringUtils::normalizeTextForSearch(const QString& text)
{
    static const QRegularExpression notSearchable(QStringLiteral("[^a-zA-Z0-9\\s\\-]"));
    // Decomposition splits "é" into "e" and a combining accent, which the next step removes, so
    // "Été-2" ends as "ete-2". A letter with no decomposition, such as "ø", is removed whole.
    QString result = text.normalized(QString::NormalizationForm_D);
    result.remove(notSearchable);
    // Spaces are tidied after the removal, because a removed character can leave two in a row: "a
    // & b" becomes "a b".
    return result.simplified().toLower();
}

QStringList StringUtils::splitTextForSearch(const QString& text)
{
    // The hyphen separates words here, although normalizeTextForSearch keeps it. An underscore is
    // a word character, so "a_b" stays one piece and is then normalised to "ab".
    static const QRegularExpression separators(QStringLiteral("[\\W\\-]+"));
    const QStringList pieces = text.simplified().toLower().split(separators, Qt::SkipEmptyParts);
    QStringList words;
    words.reserve(pieces.size());
    for (const QString& piece : pieces) {
        words.append(normalizeTextForSearch(piece));
    }
    return words;
}

QString StringUtils::removeMultipleCharactersIntoOnlyOne(const QString& text, QChar character)
{
    const QString pair(2, character);
    const QString single(character);
    QString result = text;
    // One pass replaces pairs that do not overlap, which only about halves a run: "////" becomes
    // "//", and a second pass gives "/".
    while (result.contains(pair)) {
        result.replace(pair, single);
    }
    return result;
}

QString StringUtils::capitalize(const QString& text)
{
    // There is no first character to change in an empty text, and at(0) requires one.
    if (text.isEmpty()) {
        return text;
    }
    QString result = text;
    result[0] = result.at(0).toUpper();
    return result;
}

QString StringUtils::escapeQuotes(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return result;
}

QString& StringUtils::replaceFirstOccurrence(
    QString& text, const QString& toFind, const QString& replacement)
{
    const int index = text.indexOf(toFind, 0, Qt::CaseSensitive);
    if (index >= 0) {
        text.replace(index, toFind.size(), replacement);
    }
    return text;
}

QString& StringUtils::replaceFirstOccurrence(QString& text, const QRegularExpression& expression,
    const QString& groupName, const QString& replacement)
{
    // The match sets the context, but only the named group is replaced: with "v=(?<n>\d+)", group
    // "n" and replacement "7", the text "v=12;" becomes "v=7;".
    const QRegularExpressionMatch match = expression.match(text);
    if (match.hasMatch()) {
        const int start = match.capturedStart(groupName);
        // The start is -1 when the group took no part in the match, and the text then stays as it
        // is.
        if (start >= 0) {
            text.replace(start, match.capturedLength(groupName), replacement);
        }
    }
    return text;
}

QString& StringUtils::removeLastChar(QString& text)
{
    // Chopping an empty text does nothing, so no check is needed.
    text.chop(1);
    return text;
}

QString StringUtils::richTextToBold(const QString& text)
{
    return QLatin1String("<b>") + text + QLatin1String("</b>");
}

QString StringUtils::joinWithSlashes(const QStringList& parts)
{
    return parts.join(QLatin1Char('/'));
}

QString StringUtils::generateUUID()
{
    return QUuid::createUuid().toString(QUuid::WithBraces);
}

QString StringUtils::systemMainFamily()
{
    return QStringLiteral("Open Sans");
}

QString StringUtils::endl()
{
    return QStringLiteral("\n");
}

QString StringUtils::stringLoremIpsum()
{
    return QStringLiteral(
        "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Sed non risus. Suspendisse "
        "lectus tortor, dignissim sit amet, adipiscing nec, ultricies sed, dolor. Cras elementum "
        "ultrices diam. Maecenas ligula massa, varius a, semper congue, euismod non, mi. Proin "
        "porttitor, orci nec nonummy molestie, enim est eleifend mi, non fermentum diam nisl sit "
        "amet erat. Duis semper, ut in risus volutpat libero tempor. Duis arcu massa, scelerisque "
        "vitae, consequat in, pretium at, enim.");
}
