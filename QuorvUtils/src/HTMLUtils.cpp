/*
 * Turns text into fragments fit for HTML, CSS, JavaScript and URLs, and reads text back out of
 * HTML. The escaping methods for JavaScript and for HTML both walk their input through
 * mapCharacters, which decides what counts as a character, so they differ only in what they write
 * for each. The CSS and folder names share one brace-stripping step, and the meta tags build on
 * the HTML escaping.
 */
#include "HTMLUtils.h"

#include "ColorUtils.h"
#include "StringUtils.h"

#include <QTextDocument>
#include <QUrl>

namespace {

// Length (1 or 2) of the printable character starting at i, or 0 when it is not
// printable. A surrogate pair counts as one character.
int printableLength(const QString& text, int i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        const uint ucs4 = QChar::surrogateToUcs4(c, text.at(i + 1));
        return QChar::isPrint(ucs4) ? 2 : 0;
    }
    return c.isPrint() ? 1 : 0;
}

// Hands each line feed and each printable character (a surrogate pair being one) to
// handle; any other unit is dropped.
template <typename Handle> QString mapCharacters(const QString& text, Handle handle)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size();) {
        const int len = text.at(i) == QLatin1Char('\n') ? 1 : printableLength(text, i);
        if (len > 0) {
            handle(out, text.midRef(i, len));
            i += len;
        } else {
            // An unprintable surrogate pair goes in two rounds: its low half, met alone in the
            // next one, is not printable either.
            ++i;
        }
    }
    return out;
}

QString unicodeEscape(ushort code)
{
    return QStringLiteral("\\u") + QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0'));
}

QString stripBraces(const QString& text)
{
    QString out = text.trimmed();
    out.remove(QLatin1Char('{'));
    out.remove(QLatin1Char('}'));
    return out;
}

QString formatMeta(const char* attribute, const QString& name, const QString& content)
{
    // Only the first piece goes through arg(), so a percent sign in name or content is never taken
    // for a placeholder.
    return QStringLiteral("<meta %1=\"").arg(QLatin1String(attribute)) + name
        + QStringLiteral("\" content=\"") + HTMLUtils::textWithoutHtmlTags(content, false, true)
        + QStringLiteral("\"/>");
}

} // namespace

QString HTMLUtils::encodeSrcUrl(const QString& src)
{
    return QString::fromLatin1(QUrl(src, QUrl::TolerantMode).toEncoded(QUrl::FullyEncoded));
}

// The text from the last dot on is copied untouched; before it, letters, digits and the kept
// characters stay and each other unit becomes a percent sign with its hex code. "a b.png" gives
// "a%20b.png"; without a dot the text comes back unchanged.
QString HTMLUtils::encodeSrcUrlWithFullyAmpersands(const QString& src)
{
    const int dot = src.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return src;
    }
    static const QString kept = QStringLiteral("_-/.#?=");
    QString out;
    for (const QChar c : src.left(dot)) {
        if (c.isLetterOrNumber() || kept.contains(c)) {
            out += c;
        } else {
            out += QLatin1Char('%') + QString::number(c.unicode(), 16);
        }
    }
    return out + src.mid(dot);
}

bool HTMLUtils::codeCharMustBeEncoded(int code)
{
    return code > 125 || code == '&' || code == '<' || code == '>' || code == '"';
}

// Underscores replace hyphens here, and the class name version does the reverse: "{a-b_c}" gives
// "a_b_c" as an id and "a-b-c" as a class name.
QString HTMLUtils::formatCompliantcssId(const QString& text)
{
    return stripBraces(text).replace(QLatin1Char('-'), QLatin1Char('_'));
}

QString HTMLUtils::formatCompliantcssClassName(const QString& text)
{
    return stripBraces(text).replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString HTMLUtils::formatCompliantFolder(const QString& text)
{
    return formatCompliantcssId(text);
}

QString HTMLUtils::generateUUID()
{
    return formatCompliantcssId(StringUtils::generateUUID());
}

QString HTMLUtils::colorToCss(const QColor& color)
{
    return ColorUtils::colorToCss(color, false);
}

QString HTMLUtils::encodeToJavascriptText(const QString& text)
{
    return mapCharacters(text, [](QString& out, const QStringRef& ch) {
        if (ch.at(0) == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
            return;
        }
        for (const QChar unit : ch) {
            const ushort code = unit.unicode();
            const bool plain
                = code >= 32 && code <= 126 && code != '"' && code != '\'' && code != '\\';
            out += plain ? QString(unit) : unicodeEscape(code);
        }
    });
}

// Decodes numeric references and &nbsp; alone; another named one such as &amp; is copied as it
// stands. Tags stay too.
QString HTMLUtils::decodeFromHtmlText(const QString& text)
{
    QString out;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        // The shortest reference, such as "&#9;", needs three units after the ampersand; with
        // fewer left it is plain text.
        if (c != QLatin1Char('&') || n - i - 1 < 3) {
            out += c;
            ++i;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('#')) {
            int j = i + 2;
            while (j < n && text.at(j).isDigit() && text.at(j).unicode() < 128) {
                ++j;
            }
            bool ok = false;
            const qint64 value = text.mid(i + 2, j - i - 2).toLongLong(&ok);
            const bool inRange = ok && value <= 0x7FFFFFFFLL;
            if (inRange && value >= 0x10000 && value <= 0x10FFFF) {
                // A character beyond the BMP comes back as its surrogate pair.
                const uint ucs4 = uint(value);
                out += QChar(QChar::highSurrogate(ucs4));
                out += QChar(QChar::lowSurrogate(ucs4));
            } else {
                // Other values keep their low 16 bits; no digits at all, or a number above
                // 0x7FFFFFFF, gives U+0000.
                out += QChar(ushort(inRange ? value % 65536 : 0));
            }
            if (j < n) {
                // A missing semicolon is tolerated, and the unit that ended the digits is kept:
                // "&#65 x" gives "A x".
                if (text.at(j) != QLatin1Char(';')) {
                    out += text.at(j);
                }
                i = j + 1;
            } else {
                i = j;
            }
            continue;
        }
        if (next == QLatin1Char('n')) {
            static const QString rest = QStringLiteral("bsp;");
            int k = 0;
            int j = i + 2;
            while (k < rest.size() && j < n && text.at(j) == rest.at(k)) {
                ++k;
                ++j;
            }
            if (k == rest.size()) {
                out += QLatin1Char(' ');
                i = j;
            } else {
                // A broken "&nbsp;": what was compared is dropped, the differing one too.
                i = qMin(j + 1, n);
            }
            continue;
        }
        out += c;
        out += next;
        i += 2;
    }
    return out;
}

// No tag is removed: markup characters become numeric references, so "<b>" turns into
// "&#60;b&#62;". As the double quote is among them, the result also fits a double-quoted
// attribute, which formatMeta relies on.
QString HTMLUtils::textWithoutHtmlTags(
    const QString& text, bool nbspForBlanks, bool encodeLineFeeds)
{
    return mapCharacters(text, [=](QString& out, const QStringRef& ch) {
        const QChar c = ch.at(0);
        if (c == QLatin1Char('\n')) {
            out += encodeLineFeeds ? QStringLiteral("&#10;") : QStringLiteral("\n");
        } else if (c == QLatin1Char(' ')) {
            out += nbspForBlanks ? QStringLiteral("&nbsp;") : QStringLiteral(" ");
        } else if (c == QLatin1Char('&') || c == QLatin1Char('<') || c == QLatin1Char('>')
            || c == QLatin1Char('"')) {
            out += QStringLiteral("&#%1;").arg(c.unicode());
        } else {
            out += ch;
        }
    });
}

// Edits text in place and returns the same object for chaining. After textWithoutHtmlTags it finds
// line feeds only if encodeLineFeeds was false; run before it, the inserted tags would be escaped.
QString& HTMLUtils::htmlBRreplace(QString& text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("<br />"));
}

QString HTMLUtils::formatHtmlMetaName(const QString& name, const QString& content)
{
    return formatMeta("name", name, content);
}

QString HTMLUtils::formatHtmlMetaHttpEqui(const QString& name, const QString& content)
{
    return formatMeta("http-equiv", name, content);
}

// Qt's rich text parser does the work, so tags and named entities are resolved, unlike in
// decodeFromHtmlText.
QString HTMLUtils::formatHtmlToPlainText(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

QString HTMLUtils::formatedLocalFile(const QString& path)
{
    return QStringLiteral("file://") + path;
}

QString HTMLUtils::base64ForImageTagSource(const QByteArray& data)
{
    return QStringLiteral("data:image;base64,%1").arg(QString::fromLatin1(data.toBase64()));
}

QString HTMLUtils::base64ForSvgImageTagSource(const QByteArray& data)
{
    return QStringLiteral("data:image/svg+xml;base64,%1").arg(QString::fromLatin1(data.toBase64()));
}

QString HTMLUtils::tiniestInlineGifImage()
{
    return QStringLiteral(
        "data:image/gif;base64,R0lGODlhAQABAAAAACH5BAEKAAEALAAAAAABAAEAAAICTAEAOw==");
}

// Maps CSS weights to the 0 to 99 scale of Qt 5, where 50 is normal and 75 bold. 400 and every
// value that is not listed fall to the default, 50.
int HTMLUtils::cssWeightToQtWeight(int cssWeight)
{
    switch (cssWeight) {
    case 100:
        return 0;
    case 200:
        return 12;
    case 300:
        return 25;
    case 500:
        return 57;
    case 600:
        return 63;
    case 700:
        return 75;
    case 800:
        return 81;
    case 900:
        return 87;
    default:
        return 50;
    }
}
