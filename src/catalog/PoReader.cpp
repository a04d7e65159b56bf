/*
 * Reads a PO file line by line into catalogue messages. The constructor cuts the input into
 * trimmed lines, and read passes the non-blank ones to handlers that gather values in mItem and
 * leave mLine on the last line they used. A msgstr block closes the entry: with an empty msgid it
 * is treated as the header, which can set charset, language and context style, otherwise it
 * becomes a message. The header therefore has to come before the messages that depend on it. Many
 * errors are just recorded so that reading can go on, and read turns them into a failed result at
 * the end.
 */
#include "ConversionData.h"
#include "PluralRules.h"
#include "PoFormat.h"
#include "Translator.h"

#include <QIODevice>
#include <QTextCodec>
#include <QVector>

#include <cstring>

namespace {

// In the file U+2762 stands where the catalogue holds U+009C; completeMessage swaps it back in
// translations.
const QChar lengthVariantSeparator(0x9C);
const QChar lengthVariantReplacement(0x2762);

inline bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool isOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

inline int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QStringList splitAtWhiteSpace(const QString& text)
{
    QStringList parts;
    int start = -1;
    const int size = text.size();
    // The loop runs one step past the end so that a word reaching the end of the text is closed
    // too. start is -1 between words, so runs of blanks yield no empty parts.
    for (int i = 0; i <= size; ++i) {
        if (i == size || text.at(i).isSpace()) {
            if (start >= 0)
                parts.append(text.mid(start, i - start));
            start = -1;
        } else if (start < 0) {
            start = i;
        }
    }
    return parts;
}

// Whether the codec reads every byte of the line. Qt's own codecs count the bytes they cannot
// read; the platform's others put U+FFFD in their place, told from a U+FFFD of the file itself
// by encoding the text back. The line break ends a multi-byte sequence cut at the line's end.
bool decodesCleanly(QTextCodec* codec, const QByteArray& line)
{
    QTextCodec::ConverterState state;
    QString text = codec->toUnicode(line.constData(), line.size(), &state);
    text += codec->toUnicode("\n", 1, &state);
    if (state.invalidChars || state.remainingChars)
        return false;
    if (!text.contains(QChar::ReplacementCharacter))
        return true;
    text.chop(1);
    return codec->fromUnicode(text) == line;
}

// Well-formed UTF-8: no stray or missing continuation byte, no overlong form, no surrogate and
// nothing above U+10FFFF, as Qt's decoder counts them. Checked without decoding, since nearly
// every catalogue is UTF-8.
bool isValidUtf8(const QByteArray& line)
{
    const auto* p = reinterpret_cast<const uchar*>(line.constData());
    const uchar* const end = p + line.size();
    while (p != end) {
        const uchar c = *p++;
        if (c < 0x80)
            continue;
        // more counts the continuation bytes; low and high narrow the range of the first of them
        // alone. For ED A0 80, a surrogate, high is 9F and A0 lies above it, so the line is
        // refused; E0 80 80, an overlong form, fails against low.
        int more;
        uchar low = 0x80;
        uchar high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // The length test comes first, so a sequence cut off at the end of the line is refused
        // before a byte past it is read.
        if (end - p < more || *p < low || *p > high)
            return false;
        for (++p, --more; more > 0; --more, ++p) {
            if (*p < 0x80 || *p > 0xBF)
                return false;
        }
    }
    return true;
}

// The entry under construction; texts stay bytes until the entry is complete.
struct PoItem {
    QByteArray id;
    QByteArray context;
    QByteArray msgctxt;
    QByteArray oldMsgctxt;
    QByteArray references;
    QByteArray translatorComment;
    QByteArray extractedComment;
    // Still empty when the msgstr block ends, it marks the entry as the header.
    QByteArray msgId;
    QByteArray oldMsgId;
    // One element per msgstr line, in file order; the index in brackets is not read.
    QList<QByteArray> msgStr;
    // Joined into "po-flags" once the entry is complete: many flag lines stay linear.
    QStringList flags;
    bool isPlural = false;
    bool isFuzzy = false;
    // Values here are already decoded, unlike the byte arrays above; completeMessage adds flags
    // and references before handing them over.
    TranslatorMessage::ExtraData extras;
};

class PoReader {
public:
    PoReader(Translator& translator, QIODevice& dev, ConversionData& cd)
        : mTranslator(translator)
        , mCd(cd)
    {
        // Lines are views into the one buffer; values copy out of them when read.
        mData = dev.readAll();
        const char* data = mData.constData();
        const int size = mData.size();
        // Two more than the line breaks: one for a last line without a break, one for the empty
        // line added at the end.
        mLines.reserve(mData.count('\n') + 2);
        int start = 0;
        while (start < size) {
            const char* lineEnd
                = static_cast<const char*>(memchr(data + start, '\n', size - start));
            const int end = lineEnd ? int(lineEnd - data) : size;
            int first = start;
            int last = end;
            // Trimming both ends also removes the "\r" of a CRLF break and lets read tell the kind
            // of a line from its first bytes.
            while (first < last && isWhiteSpace(data[first]))
                ++first;
            while (last > first && isWhiteSpace(data[last - 1]))
                --last;
            // No bytes are copied here, so mData must stay unchanged for as long as mLines is in
            // use.
            mLines.append(QByteArray::fromRawData(data + first, last - first));
            start = end + 1;
        }
        mLines.append(QByteArray());
    }

    bool read();

private:
    QString decode(const QByteArray& bytes) const
    {
        // Sized forms: a NUL from an escape is part of the text.
        return mUtf8 ? QString::fromUtf8(bytes.constData(), bytes.size())
                     : mCodec->toUnicode(bytes);
    }
    void setCodec(QTextCodec* codec)
    {
        // The codec must not be null, as it is asked at once for its number. mUtf8 has to change
        // together with it, since decode and checkCharset choose between their UTF-8 path and the
        // codec by that flag.
        mCodec = codec;
        mUtf8 = codec->mibEnum() == 106;
    }
    QString lineNumber() const { return QString::number(mLine + 1); }
    // A short stretch of file text for an error text, decoding no more of it than that needs.
    QString quoted(const QByteArray& bytes) const
    {
        return ConversionData::quoted(decode(bytes.left(QUOTE_BYTES)), bytes.size() > QUOTE_BYTES);
    }
    // Header errors use this form because the charset may not be known yet while the fields are
    // being read; Latin-1 gives a character for each byte.
    static QString quotedLatin1(const QByteArray& bytes)
    {
        return ConversionData::quoted(
            QString::fromLatin1(bytes.left(QUOTE_BYTES)), bytes.size() > QUOTE_BYTES);
    }
    // Enough bytes for the quoted characters in any charset, so that a cut shows.
    static constexpr int QUOTE_BYTES = 4 * (ConversionData::QUOTE_LENGTH + 1);
    bool checkCharset(int first, int last);

    QByteArray readStringLiteral(int offset, const QByteArray& prefix);
    void readTranslationBlock();
    void readCommentLine();
    void readTranslatorComment();
    void readFlags(const QByteArray& line);
    void setMsgctxt(QByteArray& target, const QByteArray& value);
    bool completeHeader();
    void completeMessage(bool obsolete);

    Translator& mTranslator;
    ConversionData& mCd;
    QByteArray mData;
    QVector<QByteArray> mLines;
    int mLine = 0;
    int mLastCommentLine = -1;
    // First line after the last complete entry: the header's own comment starts there.
    int mEntryStart = 0;
    // Off until a header says "X-Qt-Contexts: true"; a msgctxt read before that is taken whole.
    bool mQtContexts = false;
    QTextCodec* mCodec = QTextCodec::codecForName("UTF-8");
    bool mUtf8 = true;
    // Makes the result a failure while reading goes on, so that later errors are reported too;
    // mAbort ends the loop.
    bool mError = false;
    bool mAbort = false;
    PoItem mItem;
};

// A quoted string value starting at an offset of the current line, with continuation
// lines that carry the prefix. Leaves the current line on the last line consumed.
QByteArray PoReader::readStringLiteral(int offset, const QByteArray& prefix)
{
    // Errors go to mCd alone, without setting mError; read checks that list as well. An unfinished
    // string gives an empty value with mLine on the line concerned, while after an unknown escape
    // or stray text the bytes gathered so far are kept and reading goes on.
    QByteArray value;
    int line = mLine;
    int pos = offset;
    for (; line < mLines.size(); ++line, pos = prefix.size()) {
        const QByteArray& text = mLines.at(line);
        // With an empty prefix the second test holds for every line, so it is a blank line or the
        // missing quote below that ends the value.
        if (text.isEmpty() || !text.startsWith(prefix))
            break;
        const int size = text.size();
        while (pos < size && isWhiteSpace(text.at(pos)))
            ++pos;
        if (pos >= size || text.at(pos) != '"')
            break;
        // One or more quoted parts on this line.
        bool lineDone = false;
        while (!lineDone) {
            ++pos; // opening quote
            for (;;) {
                if (pos >= size) {
                    mLine = line;
                    mCd.appendError(QStringLiteral("PO parsing error: premature end of line %1.")
                                        .arg(lineNumber()));
                    return QByteArray();
                }
                const char c = text.at(pos);
                if (c == '"')
                    break;
                if (c != '\\') {
                    int run = pos + 1;
                    while (run < size && text.at(run) != '"' && text.at(run) != '\\')
                        ++run;
                    value.append(text.constData() + pos, run - pos);
                    pos = run;
                    continue;
                }
                if (++pos >= size) {
                    mLine = line;
                    mCd.appendError(QStringLiteral("PO parsing error: premature end of line %1.")
                                        .arg(lineNumber()));
                    return QByteArray();
                }
                const char e = text.at(pos);
                switch (e) {
                case 'r':
                    value += '\r';
                    ++pos;
                    break;
                case 'n':
                    value += '\n';
                    ++pos;
                    break;
                case 't':
                    value += '\t';
                    ++pos;
                    break;
                case 'v':
                    value += '\v';
                    ++pos;
                    break;
                case 'a':
                    value += '\a';
                    ++pos;
                    break;
                case 'b':
                    value += '\b';
                    ++pos;
                    break;
                case 'f':
                    value += '\f';
                    ++pos;
                    break;
                case '"':
                case '\\':
                    value += e;
                    ++pos;
                    break;
                default: {
                    const bool octal = isOctalDigit(e);
                    if (!octal && e != 'x') {
                        mCd.appendError(
                            QStringLiteral("PO parsing error: invalid escape '\\%1' (line %2).")
                                .arg(QChar::fromLatin1(e))
                                .arg(line + 1));
                        // The escape is kept as written, so the value goes on with both its bytes
                        // after the error.
                        value += '\\';
                        value += e;
                        ++pos;
                        break;
                    }
                    // The digits accumulate into a bounded value: one beyond 32 bits gives 0.
                    const int base = octal ? 8 : 16;
                    if (!octal)
                        ++pos;
                    quint64 number = 0;
                    bool overflow = false;
                    bool anyDigit = false;
                    // Digits are taken for as long as they last, not three at most as in C.
                    // "\1234" runs through 1, 10, 83 and 668, and the low byte of 668, which is
                    // 156, goes into the value.
                    for (; pos < size; ++pos) {
                        const int digit = octal
                            ? (isOctalDigit(text.at(pos)) ? text.at(pos) - '0' : -1)
                            : hexDigitValue(text.at(pos));
                        if (digit < 0)
                            break;
                        anyDigit = true;
                        if (!overflow) {
                            number = number * base + digit;
                            overflow = number > 0xFFFFFFFFu;
                        }
                    }
                    if (pos >= size) {
                        mLine = line;
                        mCd.appendError(
                            QStringLiteral("PO parsing error: premature end of line %1.")
                                .arg(lineNumber()));
                        return QByteArray();
                    }
                    value += char((overflow || !anyDigit) ? 0 : (number & 0xFF));
                }
                }
            }
            ++pos; // closing quote
            while (pos < size && isWhiteSpace(text.at(pos)))
                ++pos;
            // Another quote after the blanks opens a further part, so "ab" "cd" on one line reads
            // as abcd.
            if (pos >= size) {
                lineDone = true;
            } else if (text.at(pos) != '"') {
                mCd.appendError(
                    QStringLiteral("PO parsing error: extra characters on line %1.").arg(line + 1));
                lineDone = true;
            }
        }
    }
    // The loop stops on the first line that does not belong to the value; stepping back one suits
    // the callers, whose loops move on themselves. If the very first line held no quote, mLine
    // stays put.
    if (line > mLine)
        mLine = line - 1;
    return value;
}

// Splits "context|comment" at the last unescaped bar; "~" takes the next byte literally.
void PoReader::setMsgctxt(QByteArray& target, const QByteArray& value)
{
    if (!mQtContexts) {
        target = value;
        return;
    }
    QByteArray unescaped;
    unescaped.reserve(value.size());
    int separator = -1;
    const int size = value.size();
    // With "Main|a~|b" the bar at 4 sets separator, the "~" lets the second bar through unmarked,
    // and unescaped ends as "Main|a|b": the context is "Main" and the target "a|b". A lone "~" at
    // the end is kept.
    for (int i = 0; i < size; ++i) {
        const char c = value.at(i);
        if (c == '~' && i + 1 < size) {
            unescaped += value.at(++i);
        } else {
            if (c == '|')
                separator = unescaped.size();
            unescaped += c;
        }
    }
    if (separator >= 0) {
        mItem.context = unescaped.left(separator);
        target = unescaped.mid(separator + 1);
    } else {
        // Without a bar the context already in mItem stays, for example one from a "#. ts-context"
        // line.
        target = unescaped;
    }
}

// Joins the run of comment lines starting at the current one. The first line's indentation sets
// the prefix: if it has two blanks after the "#", a later line with three belongs to the block and
// keeps the third, while one with a single blank ends the block and is read as a new one.
void PoReader::readTranslatorComment()
{
    const QByteArray& first = mLines.at(mLine);
    int prefixSize = 1;
    while (prefixSize < first.size() && first.at(prefixSize) == ' ')
        ++prefixSize;
    const QByteArray prefix = first.left(prefixSize);
    // The trailing empty line of the list ends every block.
    for (;; ++mLine) {
        const QByteArray& line = mLines.at(mLine);
        if (line.startsWith(prefix)) {
            mItem.translatorComment += line.mid(prefixSize);
            mItem.translatorComment += '\n';
        } else if (line == "#") {
            mItem.translatorComment += '\n';
        } else {
            // The line that ended the block is still unread, and read moves on by one after this
            // returns.
            --mLine;
            return;
        }
    }
}

// Turns "#, fuzzy, c-format" into isFuzzy and the one flag "c-format"; repeated flag lines add up
// in mItem.flags.
void PoReader::readFlags(const QByteArray& line)
{
    QStringList parts;
    const QString text = decode(line.mid(2));
    const QChar* begin = text.constData();
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
        // Split at white space of every kind: a tab kept inside a flag would be trimmed off
        // its line when the flag is written last, and read back as another flag.
        const ushort c = i == text.size() ? 0 : begin[i].unicode();
        if (i == text.size() || c == ',' || (c < 0x80 && isWhiteSpace(char(c)))) {
            if (i > start)
                parts.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    if (parts.removeOne(QStringLiteral("fuzzy")))
        mItem.isFuzzy = true;
    // Every one: the writer derives the flag again and writes it once.
    parts.removeAll(QStringLiteral("qt-format"));
    mItem.flags += parts;
}

// Sorts comment lines by their second byte, so a lone "#" has to be dealt with first. Translator
// comments and string values may advance mLine; the other kinds use up just the current line.
void PoReader::readCommentLine()
{
    const QByteArray line = mLines.at(mLine);
    if (line.size() == 1) {
        mItem.translatorComment += '\n';
        return;
    }
    switch (line.at(1)) {
    case ' ':
        readTranslatorComment();
        return;
    case ',':
        readFlags(line);
        return;
    case '.':
        // These two markers carry message data in extracted comments; the offsets 14 and 9 are the
        // lengths of the markers.
        if (line.startsWith("#. ts-context "))
            mItem.context = line.mid(14);
        else if (line.startsWith("#. ts-id "))
            mItem.id = line.mid(9);
        else
            mItem.extractedComment += line.mid(3) + '\n';
        return;
    case ':':
        // The line break keeps the last reference of one line apart from the first of the next
        // when completeMessage splits at white space.
        mItem.references += line.mid(3) + '\n';
        return;
    case '|':
    case '~': {
        QByteArray prefix;
        // The two pointers say where the value goes: a null msgid with msgctxt set means a
        // context, and both null mean that the keyword is unknown and the line is an error.
        QByteArray* msgid = nullptr;
        QByteArray* msgctxt = nullptr;
        int offset = 0;
        bool plural = false;
        bool previous = true;
        // Previous texts may belong to a live entry ("#| ") or an obsolete one ("#~| "); the
        // prefix is passed on so that continuation lines are matched with it.
        if (line.startsWith("#| ") || line.startsWith("#~| ")) {
            prefix = line.at(1) == '|' ? QByteArray("#| ") : QByteArray("#~| ");
            msgid = &mItem.oldMsgId;
            msgctxt = &mItem.oldMsgctxt;
        } else if (line.startsWith("#~ ")) {
            prefix = "#~ ";
            msgid = &mItem.msgId;
            msgctxt = &mItem.msgctxt;
            previous = false;
        }
        if (msgid) {
            const QByteArray keyword = line.mid(prefix.size());
            if (keyword.startsWith("msgid ")) {
                offset = prefix.size() + 6;
            } else if (keyword.startsWith("msgid_plural ")) {
                offset = prefix.size() + 13;
                plural = true;
            } else if (keyword.startsWith("msgctxt ")) {
                offset = prefix.size() + 8;
                msgid = nullptr;
            } else {
                msgid = msgctxt = nullptr;
            }
        }
        if (!msgid && !msgctxt)
            break;
        const QByteArray value = readStringLiteral(offset, prefix);
        if (!msgid) {
            setMsgctxt(*msgctxt, value);
        } else if (!plural) {
            *msgid = value;
        } else if (value != *msgid) {
            // A plural text equal to its msgid is not stored, which is why isPlural is set
            // separately below.
            mItem.extras[previous ? QStringLiteral("po-old_msgid_plural")
                                  : QStringLiteral("po-msgid_plural")]
                = decode(value);
        }
        if (plural && !previous)
            mItem.isPlural = true;
        return;
    }
    default:
        break;
    }
    mCd.appendError(
        QStringLiteral("PO-format parse error in line %1: '%2'").arg(lineNumber(), quoted(line)));
    mError = true;
}

void PoReader::readTranslationBlock()
{
    // The first line decides for the whole block whether the entry is obsolete and which prefix
    // its continuation lines need.
    const bool obsolete = mLines.at(mLine).startsWith("#~ msgstr");
    const QByteArray prefix = obsolete ? QByteArray("#~ ") : QByteArray();
    for (;;) {
        const int blank = mLines.at(mLine).indexOf(' ', prefix.size());
        mItem.msgStr.append(blank < 0 ? QByteArray() : readStringLiteral(blank, prefix));
        // The trailing empty line is never consumed, so a next line always exists.
        const QByteArray& next = mLines.at(mLine + 1);
        if (!next.startsWith("#~ msgstr") && !next.startsWith("msgstr"))
            break;
        ++mLine;
    }
    // Each entry is decoded in the charset in force once it is complete, the header in its own.
    if (mItem.msgId.isEmpty()) {
        // completeHeader runs first because it sets the codec with which checkCharset then tests
        // the header's own lines.
        if (!completeHeader() || !checkCharset(mEntryStart, mLine))
            mAbort = true;
    } else if (checkCharset(mEntryStart, mLine)) {
        completeMessage(obsolete);
    } else {
        mAbort = true;
    }
    // Clearing the item keeps comments, flags and contexts of this entry out of the next one.
    mItem = PoItem();
    mEntryStart = mLine + 1;
}

// A file the charset cannot read is refused whole: decoding would replace the bytes it cannot
// read, and saving would lose them.
bool PoReader::checkCharset(int first, int last)
{
    for (int i = first; i <= last && i < mLines.size(); ++i) {
        const QByteArray& line = mLines.at(i);
        if (mUtf8 ? !isValidUtf8(line) : !decodesCleanly(mCodec, line)) {
            mCd.appendError(QStringLiteral("PO parsing error: line %1 is not valid %2.")
                                .arg(i + 1)
                                .arg(QString::fromLatin1(mCodec->name())));
            return false;
        }
    }
    return true;
}

// Takes the first msgstr as "Name: value" lines. An unexpected transfer encoding returns false
// before the language or the extras are stored, and the caller then aborts; the other errors set
// mError and still store what was read.
bool PoReader::completeHeader()
{
    static const QList<QByteArray> standardFields
        = { "MIME-Version", "Content-Type", "Content-Transfer-Encoding", "Plural-Forms",
              "X-Language", "X-Source-Language", "X-Qt-Contexts" };

    QList<QByteArray> order;
    QList<QPair<QString, QByteArray>> held;
    // Other fields by name; names and values are decoded once the charset is known.
    QList<QPair<QByteArray, QByteArray>> fields;
    QByteArray pluralForms;
    bool hasPluralForms = false;
    bool hasXLanguage = false;
    QByteArray language;
    bool hasLanguage = false;
    QByteArray xLanguage;
    QByteArray sourceLanguage;
    bool hasSourceLanguage = false;

    const QList<QByteArray> lines
        = mItem.msgStr.isEmpty() ? QList<QByteArray>() : mItem.msgStr.first().split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty())
            continue;
        const int colon = line.indexOf(':');
        // A field needs a name, and one without a comma: the field order is kept as the names
        // joined by commas, so any other name would not be written back as it was.
        if (colon < 0 || line.left(colon).trimmed().isEmpty() || line.left(colon).contains(',')) {
            mCd.appendError(
                QStringLiteral("Unexpected PO header format '%1'").arg(quotedLatin1(line)));
            mError = true;
            break;
        }
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        order.append(name);
        if (name == "X-Language") {
            // Held apart from Language, so that it wins whichever of the two comes first in the
            // file.
            xLanguage = value;
            hasXLanguage = true;
        } else if (name == "X-Source-Language") {
            sourceLanguage = value;
            hasSourceLanguage = true;
        } else if (name == "X-Qt-Contexts") {
            // Takes effect for contexts read after the header, since setMsgctxt looks at it as it
            // stores them.
            mQtContexts = value == "true";
        } else if (name == "Plural-Forms") {
            pluralForms = value;
            hasPluralForms = true;
            // Each plural message would carry that many forms, in memory and in the file.
            if (PoPluralRule(QString::fromLatin1(value)).countTooLarge()) {
                mCd.appendError(
                    QStringLiteral(
                        "Unsupported Plural-Forms header '%1': nplurals may be at most %2")
                        .arg(quotedLatin1(value), QString::number(PoPluralRule::MAX_COUNT)));
                mError = true;
            }
        } else if (name == "MIME-Version" || name == "X-Virgin-Header") {
        } else if (name == "Content-Type") {
            static const QByteArray textPlain = "text/plain; charset=";
            if (value.startsWith(textPlain)) {
                const QByteArray charset = value.mid(textPlain.size());
                // An unedited template names the placeholder "CHARSET"; its text is UTF-8.
                QTextCodec* codec = charset == "CHARSET" ? QTextCodec::codecForName("UTF-8")
                                                         : QTextCodec::codecForName(charset);
                if (codec) {
                    setCodec(codec);
                } else {
                    mCd.appendError(
                        QStringLiteral("Unsupported codec '%1'").arg(quotedLatin1(charset)));
                    mError = true;
                    // Latin-1 maps each byte to a character, so the rest can be read without a
                    // charset error on top; the result is a failure already.
                    setCodec(QTextCodec::codecForName("ISO-8859-1"));
                }
            } else {
                mCd.appendError(
                    QStringLiteral("Unexpected Content-Type header '%1'").arg(quotedLatin1(value)));
                mError = true;
                setCodec(QTextCodec::codecForName("ISO-8859-1"));
            }
        } else if (name == "Content-Transfer-Encoding") {
            if (value != "8bit") {
                mCd.appendError(QStringLiteral("Unexpected Content-Transfer-Encoding '%1'")
                                    .arg(quotedLatin1(value)));
                return false;
            }
        } else {
            // Language also stays among the other fields, so its value is kept as an extra as well
            // as being a source for the language code.
            if (name == "Language") {
                language = value;
                hasLanguage = true;
            }
            fields.append({ name, value });
        }
    }

    // Decoded in the file's charset, as the writer writes them.
    if (hasXLanguage)
        mTranslator.setLanguageCode(decode(xLanguage));
    else if (hasLanguage && !language.isEmpty())
        // Files made by gettext's own tools carry the code in the standard field only.
        mTranslator.setLanguageCode(decode(language));
    if (hasSourceLanguage)
        mTranslator.setSourceLanguageCode(decode(sourceLanguage));

    if (hasPluralForms) {
        // The writer rebuilds the rule from its table; keep the file's where it cannot.
        bool fromTable = false;
        const char* tableRule = nullptr;
        if (!mTranslator.languageCode().isEmpty()) {
            QLocale::Language lang;
            QLocale::Country country;
            Translator::languageAndCountry(mTranslator.languageCode(), &lang, &country);
            fromTable = getNumerusInfo(lang, country, nullptr, nullptr, &tableRule);
        }
        if (!fromTable) {
            held.append({ poHeaderExtraKey(QStringLiteral("Plural-Forms")), pluralForms });
        } else if (pluralForms != tableRule) {
            // The rules are compared byte for byte, so a difference in spacing alone makes the
            // file's rule its own.
            held.append({ poOwnPluralFormsKey(), pluralForms });
            // Already decoded: held texts are decoded at the end.
            mTranslator.setExtra(poOwnPluralFormsLanguageKey(), mTranslator.languageCode());
        }
    }

    int standardPos = 0;
    bool standardOrder = true;
    for (const QByteArray& name : qAsConst(order)) {
        // Searches onward from the last match. MIME-Version, Content-Type, X-Language match at 0,
        // 1 and 4 and pass; Content-Type before MIME-Version fails, as the search from 2 runs off
        // the end. A name outside the list, such as Language, fails the same way.
        while (standardPos < standardFields.size() && standardFields.at(standardPos) != name)
            ++standardPos;
        if (standardPos == standardFields.size()) {
            standardOrder = false;
            break;
        }
        ++standardPos;
    }
    if (!standardOrder) {
        QByteArray names;
        for (int i = 0; i < order.size(); ++i) {
            if (i)
                names += ',';
            names += order.at(i);
        }
        held.append({ QStringLiteral("po-headers"), names });
    }

    // Only the comment lines of the header entry itself: a header that follows messages must
    // not take them in, or each save would write them once more.
    int first = mEntryStart;
    if (first > 0) {
        // Blank lines between the preceding entry and the header's comment are left out; at the
        // top of the file they are kept.
        while (first < mLastCommentLine && mLines.at(first).isEmpty())
            ++first;
    }
    if (mLastCommentLine >= first) {
        QByteArray comment;
        for (int i = first; i <= mLastCommentLine; ++i) {
            if (i > first)
                comment += '\n';
            comment += mLines.at(i);
        }
        held.append({ QStringLiteral("po-header_comment"), comment });
    }

    // By now the codec has been chosen, whatever place Content-Type had among the fields.
    for (const auto& field : qAsConst(fields))
        mTranslator.setExtra(poHeaderExtraKey(decode(field.first)), decode(field.second));
    for (const auto& entry : qAsConst(held))
        mTranslator.setExtra(entry.first, decode(entry.second));
    return true;
}

// Turns the finished item into a message and appends it. The caller has checked the entry's lines
// against the charset by then, so the texts can be decoded here.
void PoReader::completeMessage(bool obsolete)
{
    TranslatorMessage msg;
    msg.setContext(decode(mItem.context));

    if (!mItem.references.isEmpty()) {
        QStringList others;
        const QStringList parts = splitAtWhiteSpace(decode(mItem.references));
        for (const QString& part : parts) {
            // One colon followed by a whole number makes a reference with a line. From
            // "main.cpp:12 a:b:3 foo", the first becomes main.cpp at 12; the others, with two
            // colons and none, go unchanged to "po-references".
            const int colon = part.indexOf(QLatin1Char(':'));
            bool isLine = false;
            int number = 0;
            if (colon >= 0 && part.indexOf(QLatin1Char(':'), colon + 1) < 0)
                number = part.midRef(colon + 1).toInt(&isLine);
            if (isLine)
                msg.addReference(part.left(colon), number);
            else
                others.append(part);
        }
        if (!others.isEmpty())
            mItem.extras[QStringLiteral("po-references")] = others.join(QLatin1Char(' '));
    }

    msg.setId(decode(mItem.id));
    msg.setSourceText(decode(mItem.msgId));
    msg.setOldSourceText(decode(mItem.oldMsgId));
    msg.setComment(decode(mItem.msgctxt));
    msg.setOldComment(decode(mItem.oldMsgctxt));
    msg.setExtraComment(decode(mItem.extractedComment));
    msg.setTranslatorComment(decode(mItem.translatorComment));
    msg.setPlural(mItem.isPlural || mItem.msgStr.size() > 1);

    QStringList translations;
    bool anyTranslated = false;
    for (const QByteArray& bytes : qAsConst(mItem.msgStr)) {
        QString text = decode(bytes);
        text.replace(lengthVariantReplacement, lengthVariantSeparator);
        anyTranslated |= !text.isEmpty();
        translations.append(text);
    }
    msg.setTranslations(translations);
    if (!mItem.flags.isEmpty())
        mItem.extras[QStringLiteral("po-flags")] = mItem.flags.join(QLatin1String(", "));

    // An entry with no text in any form counts as fuzzy too: msgid "Open" with msgstr "" becomes
    // Unfinished, or Obsolete under "#~", rather than Finished or Vanished. One filled form among
    // several is enough to avoid that.
    const bool fuzzy = mItem.isFuzzy || (!msg.sourceText().isEmpty() && !anyTranslated);
    if (obsolete)
        msg.setType(fuzzy ? TranslatorMessage::Obsolete : TranslatorMessage::Vanished);
    else
        msg.setType(fuzzy ? TranslatorMessage::Unfinished : TranslatorMessage::Finished);
    // Has to follow the references and flags steps, which still add to mItem.extras.
    msg.setExtras(mItem.extras);
    mTranslator.append(msg);
}

bool PoReader::read()
{
    for (; mLine < mLines.size() && !mAbort; ++mLine) {
        const QByteArray& line = mLines.at(mLine);
        if (line.isEmpty())
            continue;
        // Tested before the "#" branch, which would otherwise catch "#~ msgstr" and report it as
        // an error.
        if (line.startsWith("#~ msgstr") || line.startsWith("msgstr")) {
            readTranslationBlock();
        } else if (line.startsWith('#')) {
            readCommentLine();
            // Set after the call, since a comment block or an obsolete string may have moved mLine
            // on.
            mLastCommentLine = mLine;
        } else if (line.startsWith("msgctxt ")) {
            setMsgctxt(mItem.msgctxt, readStringLiteral(8, QByteArray()));
        } else if (line.startsWith("msgid ")) {
            mItem.msgId = readStringLiteral(6, QByteArray());
        } else if (line.startsWith("msgid_plural ")) {
            const QByteArray value = readStringLiteral(13, QByteArray());
            if (value != mItem.msgId)
                mItem.extras[QStringLiteral("po-msgid_plural")] = decode(value);
            mItem.isPlural = true;
        } else {
            mCd.appendError(
                QStringLiteral("PO-format error in line %1: '%2'").arg(lineNumber(), quoted(line)));
            mError = true;
        }
    }
    // What follows the last entry is never decoded, but is part of the file all the same.
    if (mAbort || !checkCharset(mEntryStart, mLines.size() - 1))
        return false;
    // Errors from readStringLiteral are in the list without mError being set, so both tests are
    // needed.
    return !mError && mCd.errors().isEmpty();
}

} // namespace

// Entries completed before an error have already been appended to the translator when this returns
// false.
bool loadPO(Translator& translator, QIODevice& dev, ConversionData& cd)
{
    return PoReader(translator, dev, cd).read();
}
