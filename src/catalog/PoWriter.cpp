/*
 * Turns a Translator into PO text and writes it to a device as UTF-8. savePO first finds out
 * whether the catalogue uses contexts, since that answer shapes both the header and the escaping
 * of msgctxt lines; it then sends the header entry and each message through one PoOutput. Quoted
 * strings go through escapePoString, which escapes, cuts and wraps them, while comment and
 * reference lines use the joining and wrapping helpers. Write failures are remembered by PoOutput
 * and reported after the last flush, so that flush must not be left out.
 */
#include "FileUtils.h"
#include "PluralRules.h"
#include "PoFormat.h"
#include "Translator.h"

#include <QIODevice>
#include <QStringList>

namespace {

// Divides the variants within one translation. As 0x9C is above 31, escapedSegments would let it
// through raw, so messageText swaps it for the visible U+2762 before escaping.
const QChar lengthVariantSeparator(0x9C);
const QChar lengthVariantReplacement(0x2762);

inline bool isHexDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// Escaped text cut after every "\n"; no segment is empty.
QStringList escapedSegments(const QString& text)
{
    QStringList segments;
    // Most texts need no escape at all: keep them as they are.
    const QChar* data = text.constData();
    const int length = text.size();
    int plain = 0;
    while (plain < length) {
        const ushort u = data[plain].unicode();
        if (u < 32 || u == '"' || u == '\\')
            break;
        ++plain;
    }
    // Nothing to escape. An empty text gives an empty list, which escapePoString relies on to
    // write a bare pair of quotes.
    if (plain == length) {
        if (length)
            segments.append(text);
        return segments;
    }
    QString current;
    const int size = text.size();
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\a':
            current += QLatin1String("\\a");
            break;
        case '\b':
            current += QLatin1String("\\b");
            break;
        case '\t':
            current += QLatin1String("\\t");
            break;
        case '\v':
            current += QLatin1String("\\v");
            break;
        case '\f':
            current += QLatin1String("\\f");
            break;
        case '\r':
            current += QLatin1String("\\r");
            break;
        case '"':
            current += QLatin1String("\\\"");
            break;
        case '\\':
            current += QLatin1String("\\\\");
            break;
        case '\n':
            current += QLatin1String("\\n");
            // The escape stays at the end of its own segment: a line feed between "a" and "b"
            // gives the segments a\n and b.
            segments.append(current);
            current.clear();
            break;
        default:
            if (c.unicode() < 32) {
                // The hex number has no fixed length, so the digits after it matter: 0x1B before
                // "a" is written as \x1b""a, but before "z" as \x1bz.
                current += QLatin1String("\\x") + QString::number(c.unicode(), 16);
                // Keep a following hex digit from being read as part of the escape.
                if (i + 1 < size && isHexDigit(text.at(i + 1)))
                    current += QLatin1String("\"\"");
            } else {
                current += c;
            }
        }
    }
    // A text ending in a line feed has already stored its last segment, so nothing is left over
    // here.
    if (!current.isEmpty())
        segments.append(current);
    return segments;
}

// Chunks of a segment, cut after blanks so that a line with its prefix fits in 79 columns.
void appendWrapped(QStringList& chunks, const QString& segment, int width)
{
    int offset = 0;
    while (offset + width < segment.size()) {
        // Keeps the blank at the end of the chunk, so joining the chunks restores the segment
        // exactly. Escapes hold no blank and so are never cut in two. With no blank in reach, end
        // equals offset: at the start the search gives -1, and later it finds the blank that ended
        // the previous chunk.
        int end = segment.lastIndexOf(QLatin1Char(' '), offset + width - 1) + 1;
        if (end == offset) {
            // A word longer than the width can't be cut, so its chunk runs on to the next blank,
            // or to the end of the segment if there is none.
            const int blank = segment.indexOf(QLatin1Char(' '), offset + width);
            if (blank < 0)
                break;
            end = blank + 1;
        }
        chunks.append(segment.mid(offset, end - offset));
        offset = end;
    }
    chunks.append(segment.mid(offset));
}

// Gives one keyword with its quoted string, ending in a line feed. A string that needs several
// lines starts with an empty pair of quotes beside the keyword, and the text follows below.
QString escapePoString(
    const QString& prefix, const QString& keyword, bool noWrap, const QString& text)
{
    QStringList segments = escapedSegments(text);
    if (segments.isEmpty())
        return prefix + keyword + QLatin1String(" \"\"\n");
    // With no-wrap, only line feeds in the text start a new line. Otherwise a single segment stays
    // beside its keyword if the line fits in 79 columns: the blank and two quotes take 3, so
    // "msgid" without a prefix leaves room for 71 characters.
    if (noWrap) {
        if (segments.size() > 1)
            segments.prepend(QString());
    } else if (segments.size() > 1
        || segments.first().size() > 76 - keyword.size() - prefix.size()) {
        QStringList chunks { QString() };
        // Continuation lines carry only the prefix and two quotes: "#~ " leaves 74 characters, and
        // 3 + 2 + 74 makes 79.
        const int width = 77 - prefix.size();
        for (const QString& segment : qAsConst(segments))
            appendWrapped(chunks, segment, width);
        segments = chunks;
    }
    // The prefix is repeated on each continuation line; without it the rest of an obsolete string
    // would fall outside its "#~" marking.
    return prefix + keyword + QLatin1String(" \"")
        + segments.join(QLatin1String("\"\n") + prefix + QLatin1Char('"')) + QLatin1String("\"\n");
}

// Comment lines: one final line feed dropped, empty lines kept.
QStringList splitPoLines(const QString& text)
{
    QString body = text;
    // Just one line feed is dropped, so a comment ending in two keeps an empty last line. Empty
    // text would still give one empty line, which is why messageText tests for empty comments
    // first.
    if (body.endsWith(QLatin1Char('\n')))
        body.chop(1);
    return body.split(QLatin1Char('\n'));
}

QString joinPoPrefixedLines(const QString& prefix, bool addBlank, const QStringList& lines)
{
    QString result;
    for (const QString& line : lines) {
        result += prefix;
        // An empty line becomes the bare prefix, with no trailing blank.
        if (addBlank && !line.isEmpty())
            result += QLatin1Char(' ');
        result += line;
        result += QLatin1Char('\n');
    }
    return result;
}

// Reference lines of at most 79 columns, cut at blanks (which are dropped).
QStringList wrapPoLines(const QString& prefix, const QString& text)
{
    // The extra 1 is the blank that joinPoPrefixedLines puts after the prefix; "#:" leaves 76
    // characters for the text.
    const int width = 79 - prefix.size() - 1;
    QStringList lines;
    int offset = 0;
    while (offset + width < text.size()) {
        int blank = text.lastIndexOf(QLatin1Char(' '), offset + width - 1);
        // Covers both no blank at all and the blank already dropped at the previous cut. The item
        // is then too long for a line and is kept whole on an overlong one.
        if (blank < offset) {
            blank = text.indexOf(QLatin1Char(' '), offset + width);
            if (blank < 0)
                break;
        }
        lines.append(text.mid(offset, blank - offset));
        offset = blank + 1;
    }
    lines.append(text.mid(offset));
    return lines;
}

// Makes a text safe to join with the bare "|" that divides context from comment in msgctxt. With
// escape off the text is returned unchanged.
QString escapePoContextMarkers(const QString& text, bool escape)
{
    if (!escape)
        return text;
    QString result = text;
    // The tilde must be doubled first; in the other order the tilde added before each bar would be
    // doubled too. "a|b~" becomes "a~|b~~".
    result.replace(QLatin1Char('~'), QLatin1String("~~"));
    result.replace(QLatin1Char('|'), QLatin1String("~|"));
    return result;
}

bool hasQtFormatPlaceholder(const QString& text)
{
    // A percent sign at the very end has no next character and ends the loop, so "100%" doesn't
    // count. The search resumes one place on, so "%%1" counts through its second sign.
    for (int i = text.indexOf(QLatin1Char('%')); i >= 0 && i + 1 < text.size();
         i = text.indexOf(QLatin1Char('%'), i + 1)) {
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('n') || next.isDigit())
            return true;
    }
    return false;
}

// Collects the header fields and their order. It works on its own copy of the extras, so filling
// in fields leaves the translator as it was.
class PoHeader {
public:
    // Skipping empty parts matters when no order is stored: splitting the empty string would
    // otherwise give one field with an empty name.
    explicit PoHeader(const Translator::ExtraData& extras)
        : mExtras(extras)
        , mOrder(extras.value(QStringLiteral("po-headers"))
                     .split(QLatin1Char(','), Qt::SkipEmptyParts))
    {
    }

    // A field named in the stored order keeps its place and gets the new value; a new one goes to
    // the end. The order of calls in headerText therefore sets the layout of a header with no
    // stored order.
    void put(const QString& name, const QString& value)
    {
        if (!mOrder.contains(name))
            mOrder.append(name);
        mPut.append(name);
        mExtras[poHeaderExtraKey(name)] = value;
    }

    QString value(const QString& name) const { return mExtras.value(poHeaderExtraKey(name)); }
    bool has(const QString& name) const { return mExtras.contains(poHeaderExtraKey(name)); }
    // Whether the stored field order names the field.
    bool names(const QString& name) const { return mOrder.contains(name); }

    QString text() const
    {
        // A field this writer fills itself is written only when it filled it: the stored
        // order may still name it, and its key may be that of a field spelt another way.
        static const QStringList ownFields = { QStringLiteral("MIME-Version"),
            QStringLiteral("Content-Type"), QStringLiteral("Content-Transfer-Encoding"),
            QStringLiteral("Plural-Forms"), QStringLiteral("X-Language"),
            QStringLiteral("X-Source-Language"), QStringLiteral("X-Qt-Contexts") };
        QString result;
        for (const QString& name : mOrder) {
            // "Language" is not among the own fields, so a stored one is still written when the
            // translator has no language code.
            if (ownFields.contains(name) && !mPut.contains(name))
                continue;
            result += name + QLatin1String(": ") + value(name) + QLatin1Char('\n');
        }
        return result;
    }

private:
    Translator::ExtraData mExtras;
    QStringList mOrder;
    // Names passed to put(), which text() needs to tell a freshly filled field from one merely
    // left in the stored order.
    QStringList mPut;
};

// A single message with a context is enough to change the whole file: the header announces
// contexts, and messages without one get their markers escaped as well.
bool catalogueHasContexts(const Translator& translator)
{
    for (int i = 0; i < translator.messageCount(); ++i) {
        if (!translator.message(i).context().isEmpty())
            return true;
    }
    return false;
}

QString headerText(const Translator& translator, bool hasContexts)
{
    PoHeader header(translator.extras());
    header.put(QStringLiteral("MIME-Version"), QStringLiteral("1.0"));
    // Must agree with PoOutput::flush, which encodes everything as UTF-8.
    header.put(QStringLiteral("Content-Type"), QStringLiteral("text/plain; charset=UTF-8"));
    header.put(QStringLiteral("Content-Transfer-Encoding"), QStringLiteral("8bit"));

    const QString pluralForms = QStringLiteral("Plural-Forms");
    const QString languageCode = translator.languageCode();
    // The file's own rule for its language, else the table's, else a rule read from a file
    // for a language the table lacks; without one gettext refuses the plural messages.
    const QString rule = poPluralFormsRule(translator);
    // With an empty rule the field is left out altogether, even if the stored order names it,
    // because text() skips own fields that were not put.
    if (!rule.isEmpty())
        header.put(pluralForms, rule);
    if (!languageCode.isEmpty()) {
        // gettext's own field, which msgfmt asks for; a target copied from another
        // language's file must not keep that file's code either.
        header.put(QStringLiteral("Language"), languageCode);
        header.put(QStringLiteral("X-Language"), languageCode);
    } else if (header.names(QStringLiteral("X-Language"))) {
        // The file said it has no code; without the empty field its "Language" would give one.
        header.put(QStringLiteral("X-Language"), QString());
    }
    if (!translator.sourceLanguageCode().isEmpty())
        header.put(QStringLiteral("X-Source-Language"), translator.sourceLanguageCode());
    if (hasContexts)
        header.put(QStringLiteral("X-Qt-Contexts"), QStringLiteral("true"));
    return header.text();
}

// Builds the whole entry in PO order: comments, references, flags, previous strings, then the
// message itself. The flags have to be read before the first escapePoString call, since they
// decide noWrap for all the strings.
QString messageText(const TranslatorMessage& msg, bool hasContexts)
{
    QString out;
    if (!msg.translatorComment().isEmpty())
        out += joinPoPrefixedLines(
            QStringLiteral("#"), true, splitPoLines(msg.translatorComment()));
    if (!msg.extraComment().isEmpty()) {
        for (const QString& line : splitPoLines(msg.extraComment())) {
            // A comment line that would read back as the id or context marker gets a tab as
            // its separator, which the reader drops just as it drops the blank.
            const bool marker = line.startsWith(QLatin1String("ts-id "))
                || line.startsWith(QLatin1String("ts-context "));
            // The marker prefix already ends in its tab, so no blank is added: "ts-id x" becomes
            // "#.", a tab and "ts-id x".
            out += joinPoPrefixedLines(
                marker ? QStringLiteral("#.\t") : QStringLiteral("#."), !marker, { line });
        }
    }
    if (!msg.id().isEmpty())
        out += QLatin1String("#. ts-id ") + msg.id() + QLatin1Char('\n');

    const QString poReferences = msg.extra(QStringLiteral("po-references"));
    if (!msg.fileName().isEmpty() || !poReferences.isEmpty()) {
        QStringList items;
        const auto references = msg.allReferences();
        for (const TranslatorMessage::Reference& ref : references)
            items.append(ref.fileName() + QLatin1Char(':') + QString::number(ref.lineNumber()));
        if (!poReferences.isEmpty())
            items.append(poReferences);
        const QString prefix = QStringLiteral("#:");
        out += joinPoPrefixedLines(prefix, true, wrapPoLines(prefix, items.join(QLatin1Char(' '))));
    }

    const TranslatorMessage::Type type = msg.type();
    // Both types get the "#~" prefix; the fuzzy flag below tells them apart, as a translated
    // Obsolete message has it and a Vanished one doesn't get it from its type.
    const bool obsolete
        = type == TranslatorMessage::Obsolete || type == TranslatorMessage::Vanished;
    QStringList flags;
    // A finished message with the stored flags "fuzzy, c-format" is written as "fuzzy, fuzzy,
    // c-format". An unfinished message without a translation gets no fuzzy flag from its type.
    const QString poFlags = msg.extra(QStringLiteral("po-flags"));
    // The reader takes the first "fuzzy" as the state: one kept among the stored flags needs
    // another in front of it, or it would become the state when read back.
    if (((type == TranslatorMessage::Unfinished || type == TranslatorMessage::Obsolete)
            && msg.isTranslated())
        || poFlags.split(QLatin1String(", ")).contains(QLatin1String("fuzzy")))
        flags.append(QStringLiteral("fuzzy"));
    bool storedFormat = false;
    bool noWrap = false;
    if (!poFlags.isEmpty()) {
        const QStringList parts = poFlags.split(QLatin1String(", "));
        for (const QString& part : parts) {
            // Matches the negative forms too, so a stored "no-qt-format" or "c-format" keeps the
            // qt-format guess below from being added.
            if (part.endsWith(QLatin1String("-format")))
                storedFormat = true;
            else if (part == QLatin1String("no-wrap"))
                noWrap = true;
        }
        flags.append(poFlags);
    }
    if (!storedFormat && hasQtFormatPlaceholder(msg.sourceText()))
        flags.append(QStringLiteral("qt-format"));
    if (!flags.isEmpty())
        out += QLatin1String("#, ") + flags.join(QLatin1String(", ")) + QLatin1Char('\n');

    const QString previousPrefix = obsolete ? QStringLiteral("#~| ") : QStringLiteral("#| ");
    if (!msg.oldComment().isEmpty())
        out += escapePoString(previousPrefix, QStringLiteral("msgctxt"), noWrap,
            escapePoContextMarkers(msg.oldComment(), hasContexts));
    if (!msg.oldSourceText().isEmpty())
        out += escapePoString(previousPrefix, QStringLiteral("msgid"), noWrap, msg.oldSourceText());
    // Present even when empty: the file had a plural text other than the singular one.
    if (msg.hasExtra(QStringLiteral("po-old_msgid_plural")))
        out += escapePoString(previousPrefix, QStringLiteral("msgid_plural"), noWrap,
            msg.extra(QStringLiteral("po-old_msgid_plural")));

    const QString prefix = obsolete ? QStringLiteral("#~ ") : QString();
    // Without a context the comment alone is the msgctxt. If other messages have contexts, its
    // bars are escaped, so it can't be taken for a context and comment pair.
    if (msg.context().isEmpty()) {
        if (!msg.comment().isEmpty())
            out += escapePoString(prefix, QStringLiteral("msgctxt"), noWrap,
                escapePoContextMarkers(msg.comment(), hasContexts));
    } else {
        // The middle bar is the only unescaped one: context "Dlg" with comment "a|b" gives
        // "Dlg|a~|b". It stays when the comment is empty, giving "Dlg|", which keeps a context
        // distinct from a plain comment.
        out += escapePoString(prefix, QStringLiteral("msgctxt"), noWrap,
            escapePoContextMarkers(msg.context(), true) + QLatin1Char('|')
                + escapePoContextMarkers(msg.comment(), true));
    }
    out += escapePoString(prefix, QStringLiteral("msgid"), noWrap, msg.sourceText());

    QStringList translations = msg.translations();
    for (QString& translation : translations)
        translation.replace(lengthVariantSeparator, lengthVariantReplacement);
    if (msg.isPlural()) {
        // Without a stored plural text the source text serves for both forms, as a plural entry
        // needs a msgid_plural line.
        const QString pluralSource = msg.hasExtra(QStringLiteral("po-msgid_plural"))
            ? msg.extra(QStringLiteral("po-msgid_plural"))
            : msg.sourceText();
        out += escapePoString(prefix, QStringLiteral("msgid_plural"), noWrap, pluralSource);
        // gettext wants at least msgstr[0] on a plural message.
        if (translations.isEmpty())
            translations.append(QString());
        for (int i = 0; i < translations.size(); ++i)
            out += escapePoString(
                prefix, QStringLiteral("msgstr[%1]").arg(i), noWrap, translations.at(i));
    } else {
        out += escapePoString(prefix, QStringLiteral("msgstr"), noWrap,
            translations.isEmpty() ? QString() : translations.first());
    }
    return out;
}

// Encodes and writes in slices, checking every write.
class PoOutput {
public:
    // Keeps a reference, so the device must outlive this object. Nothing is flushed on
    // destruction; the owner has to call flush() at the end.
    explicit PoOutput(QIODevice& dev)
        : mDev(dev)
    {
    }

    void append(const QString& text)
    {
        mBuffer += text;
        // The limit is 65536 UTF-16 units, not bytes. Slices end only between appended texts, so
        // encoding them apart doesn't split a surrogate pair. A failure here is not returned; it
        // shows in failed() and in later flushes.
        if (mBuffer.size() >= 1 << 16)
            flush();
    }

    bool flush()
    {
        // Once a write has failed nothing more is sent, and the reason of that first failure is
        // kept.
        if (mFailed)
            return false;
        const QByteArray bytes = mBuffer.toUtf8();
        mBuffer.clear();
        if (!FileUtils::writeAll(mDev, bytes, &mReason))
            mFailed = true;
        return !mFailed;
    }

    bool failed() const { return mFailed; }
    QString reason() const { return mReason; }

private:
    QIODevice& mDev;
    QString mBuffer;
    bool mFailed = false;
    QString mReason;
};

} // namespace

bool savePO(const Translator& translator, QIODevice& dev, ConversionData& cd)
{
    const bool hasContexts = catalogueHasContexts(translator);
    PoOutput out(dev);

    const QString headerComment = translator.extra(QStringLiteral("po-header_comment"));
    // Written as stored, without adding any prefix, so the text must already carry its "#" marks.
    if (!headerComment.isEmpty())
        out.append(headerComment + QLatin1Char('\n'));
    out.append(QStringLiteral("msgid \"\"\n"));
    // No-wrap puts each header field on its own line however long it is, because headerText ends
    // every field with a line feed.
    out.append(escapePoString(
        QString(), QStringLiteral("msgstr"), true, headerText(translator, hasContexts)));

    for (int i = 0; i < translator.messageCount() && !out.failed(); ++i) {
        out.append(QStringLiteral("\n"));
        out.append(messageText(translator.message(i), hasContexts));
    }
    // Sends what is left below the slice limit, and also returns false for a failure that ended
    // the loop early.
    if (!out.flush()) {
        cd.appendError(QStringLiteral("Cannot write PO file: %1").arg(out.reason()));
        return false;
    }
    return true;
}

bool savePoTemplate(const Translator& translator, QIODevice& dev, ConversionData& cd)
{
    // The translations are dropped from a copy, so the caller's catalogue keeps them.
    Translator copy = translator;
    copy.dropTranslations();
    return savePO(copy, dev, cd);
}
