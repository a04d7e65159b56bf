/*
 * Offers static text functions that need no object. Those returning QString& change the caller's
 * text in place and hand the same text back, so that calls can be chained; the others leave their
 * arguments alone.
 */
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Forward declarations suffice for references and return types; code that calls these functions
// needs the full types.
class QByteArray;
class QRegularExpression;

// Stateless text helpers: version comparison, digests as text, search normalisation, ...
class StringUtils {
public:
    StringUtils();

    // Dotted version numbers; result is +1 when version1 is the greater. False when either
    // version does not read, the result then stays 0.
    static bool compareVersion(const QString& version1, const QString& version2, int& result);

    static QString formatDurationFromMSec(quint64 milliseconds);
    static QString formatDurationFromSec(quint64 seconds);

    // hexaStringToByteArray restores the bytes when both calls use the same base from 16 to 36.
    static QString byteArrayToString(const QByteArray& bytes, int base = 16);
    static QByteArray hexaStringToByteArray(const QString& text, int base = 16);

    // The extension may come with or without its dot, and "%1" in numberPattern marks where the
    // number goes. A blank baseName is replaced by "Prefix".
    static QString findNoExistantName(const QStringList& namesInUse, const QString& baseName,
        const QString& numberPattern, const QString& extension);
    static QString randomString(int length);
    static QString formatRealForInput(double value, int decimals);

    static QString removeAccents(const QString& text);
    static QString normalizeTextForSearch(const QString& text);
    static QStringList splitTextForSearch(const QString& text);
    static QString removeMultipleCharactersIntoOnlyOne(const QString& text, QChar character);

    static QString capitalize(const QString& text);
    static QString escapeQuotes(const QString& text);
    static QString& replaceFirstOccurrence(
        QString& text, const QString& toFind, const QString& replacement);
    // groupName has to be a named group of the expression; only the first match is considered.
    static QString& replaceFirstOccurrence(QString& text, const QRegularExpression& expression,
        const QString& groupName, const QString& replacement);
    static QString& removeLastChar(QString& text);
    static QString richTextToBold(const QString& text);
    static QString joinWithSlashes(const QStringList& parts);
    static QString generateUUID();
    static QString systemMainFamily();
    static QString endl();
    static QString stringLoremIpsum();
};
