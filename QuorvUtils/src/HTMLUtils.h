#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// Text conversions for writing HTML, CSS and JavaScript and for reading text back
// from HTML. Texts are handled one UTF-16 unit at a time; a printable surrogate pair
// (emoji and the other characters beyond the Basic Multilingual Plane) is kept whole.
class HTMLUtils {
public:
    HTMLUtils() = delete;

    static QString encodeSrcUrl(const QString& src);
    static QString encodeSrcUrlWithFullyAmpersands(const QString& src);
    static bool codeCharMustBeEncoded(int code);
    static QString formatCompliantcssId(const QString& text);
    static QString formatCompliantcssClassName(const QString& text);
    static QString formatCompliantFolder(const QString& text);
    static QString generateUUID();
    static QString colorToCss(const QColor& color);
    static QString encodeToJavascriptText(const QString& text);
    static QString decodeFromHtmlText(const QString& text);
    static QString textWithoutHtmlTags(
        const QString& text, bool nbspForBlanks, bool encodeLineFeeds);
    static QString& htmlBRreplace(QString& text);
    static QString formatHtmlMetaName(const QString& name, const QString& content);
    static QString formatHtmlMetaHttpEqui(const QString& name, const QString& content);
    static QString formatHtmlToPlainText(const QString& html);
    static QString formatedLocalFile(const QString& path);
    static QString base64ForImageTagSource(const QByteArray& data);
    static QString base64ForSvgImageTagSource(const QByteArray& data);
    static QString tiniestInlineGifImage();
    static int cssWeightToQtWeight(int cssWeight);
};
