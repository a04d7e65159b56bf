/*
 * Serialises a Translator as TS 2.1 text that loadTS can read back. TsWriter::write lays out the
 * header, dependencies, extras and then the messages grouped by context; its helpers append to the
 * one string owned by TsOutput, which goes to the device as UTF-8 whenever a finished message has
 * filled a chunk, and once more at the end. Escaping happens in appendEscaped, in one mode for
 * element text and another for attributes. Relative locations rest on file and line state that has
 * to change in step with the reader's, so locations are written strictly in order.
 */
#include "TSFormat.h"

#include "FileUtils.h"

#include <QHash>
#include <QIODevice>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Must be the same character with which TSReader joins length variants, or they would not survive
// a save and load.
const QChar LENGTH_VARIANT_SEPARATOR(0x9c);

// Encodes the document as UTF-8 in chunks and checks every write, so that a full disk
// or a broken pipe is reported instead of leaving a truncated catalogue behind.
class TsOutput {
public:
    TsOutput(QIODevice& device, ConversionData& cd)
        : mDevice(device)
        , mCd(cd)
    {
        mBuffer.reserve(CHUNK + 4096);
    }

    // Flushing empties this string but does not replace the object, so a reference taken once
    // stays usable.
    QString& text() { return mBuffer; }

    // Meant to be called between messages: each flush encodes its buffer on its own, so a cut
    // inside a surrogate pair would garble the character.
    void chunkDone()
    {
        if (mBuffer.size() >= CHUNK)
            flush();
    }

    // After the first failure nothing more is written and no second error is added, but the buffer
    // is still emptied so that it cannot grow with the catalogue. The result covers all writes so
    // far, not just this one.
    bool flush()
    {
        if (mOk && !mBuffer.isEmpty()) {
            QString reason;
            if (!FileUtils::writeAll(mDevice, mBuffer.toUtf8(), &reason)) {
                mCd.appendError(QStringLiteral("Cannot write the TS data: %1").arg(reason));
                mOk = false;
            }
        }
        mBuffer.clear();
        return mOk;
    }

    bool ok() const { return mOk; }

private:
    // Counted in UTF-16 units; the encoded chunk can be up to three times as many bytes.
    static const int CHUNK = 1 << 16;
    QIODevice& mDevice;
    ConversionData& mCd;
    QString mBuffer;
    bool mOk = true;
};

// In an attribute value a byte element would be markup, and a reader turns a tab or a line
// break into a blank: these two go as character references, and what XML cannot hold at all
// is left out, as the serialisation's writer does.
void appendEscaped(QString& out, const QString& text, bool attribute = false)
{
    // run marks the first character not yet copied. Unchanged stretches are appended whole: for
    // a<b the loop appends "a", then "&lt;", and the tail after the loop adds "b".
    const QChar* run = text.constData();
    const QChar* const end = run + text.size();
    for (const QChar* p = run; p != end; ++p) {
        const ushort c = p->unicode();
        // Shortcut for the bulk of ordinary text, where no character needs a replacement.
        if (c > '>' && c < 0xD800)
            continue;
        if (c >= 0xD800) {
            // XML cannot hold a lone surrogate, U+FFFE or U+FFFF (UTF-8 would garble the first,
            // a reader refuses the file for the others): they go as byte elements too.
            if (QChar::isHighSurrogate(c) && p + 1 != end && p[1].isLowSurrogate()) {
                // Steps over the second half, so that it is not taken for a lone surrogate; both
                // halves stay in the run.
                ++p;
                continue;
            }
            if (!QChar::isSurrogate(c) && c < 0xFFFE)
                continue;
        }
        QLatin1String replacement;
        switch (c) {
        case '"':
            replacement = QLatin1String("&quot;");
            break;
        case '&':
            replacement = QLatin1String("&amp;");
            break;
        case '\'':
            replacement = QLatin1String("&apos;");
            break;
        case '<':
            replacement = QLatin1String("&lt;");
            break;
        case '>':
            replacement = QLatin1String("&gt;");
            break;
        case '\t':
        case '\n':
        case '\r':
            // In element text tabs and line breaks stay in the run as they are.
            if (!attribute)
                continue;
            break;
        default:
            // What gets past this line has no entity: control characters, lone surrogates, U+FFFE
            // and U+FFFF. They leave the switch with an empty replacement.
            if (c >= 32 && c < 0xD800)
                continue;
            break;
        }
        out.append(run, int(p - run));
        // The character itself is skipped from here on, so a branch that appends nothing drops it.
        run = p + 1;
        if (replacement.size()) {
            out.append(replacement);
        } else if (attribute) {
            // A line feed becomes &#xa; while other characters without an entity vanish from the
            // attribute.
            if (c == '\t' || c == '\n' || c == '\r') {
                out.append(QLatin1String("&#x"));
                out.append(QString::number(c, 16));
                out.append(QLatin1Char(';'));
            }
        } else {
            // U+0001 becomes <byte value="x1"/>; the x marks the number as hexadecimal for
            // decodeTsByteValue.
            out.append(QLatin1String("<byte value=\"x"));
            out.append(QString::number(c, 16));
            out.append(QLatin1String("\"/>"));
        }
    }
    out.append(run, int(end - run));
}

// The text without what no XML attribute can hold (control characters other than tab and
// line breaks, lone surrogates, U+FFFE and U+FFFF).
QString xmlHoldableText(const QString& text)
{
    // Has to keep exactly the characters that appendEscaped keeps in an attribute, since
    // locationFileName uses the result as the written name.
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(text.constData() + i, 2);
            ++i;
        } else if ((c >= 0x20 && !QChar::isSurrogate(c) && c < 0xfffe) || c == '\t' || c == '\n'
            || c == '\r') {
            result.append(QChar(c));
        }
    }
    return result;
}

void appendIndent(QString& out, int indent)
{
    // Must be at least as long as the deepest indent, which is 16: a length variant inside a
    // numerusform, 12 + 4.
    static const char blanks[] = "                ";
    out.append(QLatin1String(blanks, indent));
}

void appendElement(QString& out, int indent, QLatin1String tag, const QString& text)
{
    appendIndent(out, indent);
    out.append(QLatin1Char('<')).append(tag).append(QLatin1Char('>'));
    appendEscaped(out, text);
    out.append(QLatin1String("</")).append(tag).append(QLatin1String(">\n"));
}

void appendAttribute(QString& out, QLatin1String name, const QString& value)
{
    out.append(QLatin1Char(' ')).append(name).append(QLatin1String("=\""));
    appendEscaped(out, value, true);
    out.append(QLatin1Char('"'));
}

// The text after an opening tag's name: its end and the content, split into length
// variants when it holds any.
void appendTranslationText(QString& out, const QString& text, int indent)
{
    // Callers leave the opening tag unclosed, because only the text decides whether the variants
    // attribute is needed.
    if (!text.contains(LENGTH_VARIANT_SEPARATOR)) {
        out.append(QLatin1Char('>'));
        appendEscaped(out, text);
        return;
    }
    out.append(QLatin1String(" variants=\"yes\">"));
    // Empty parts are written too, so positions are kept. The line breaks and blanks stand between
    // elements, where the reader skips white space.
    for (const QString& part : text.split(LENGTH_VARIANT_SEPARATOR)) {
        out.append(QLatin1Char('\n'));
        appendIndent(out, indent + 4);
        out.append(QLatin1String("<lengthvariant>"));
        appendEscaped(out, part);
        out.append(QLatin1String("</lengthvariant>"));
    }
    out.append(QLatin1Char('\n'));
    appendIndent(out, indent);
}

// Whether the reader of TS files takes `name` as one element name (XML 1.0 names as Qt's
// reader knows them, no namespace prefix).
bool readsBackAsElementName(const QString& name)
{
    // Lets the parser judge a tiny document. Comparing the name matters even without an error: x
    // y="1" parses well, but as an element named x.
    QXmlStreamReader reader(QLatin1Char('<') + name + QLatin1String("/>"));
    while (!reader.atEnd() && !reader.isStartElement())
        reader.readNext();
    return !reader.hasError() && reader.isStartElement() && reader.name() == name
        && reader.prefix().isEmpty();
}

// Writes one document. The location state builds up while writing, so an instance serves a single
// call of write.
class TsWriter {
public:
    // The drop tags are used as regular expressions joined into one pattern that must match a
    // whole key: tags a and b drop the key "a" but not "ab". With no tags the pattern matches only
    // an empty key.
    TsWriter(const Translator& translator, QIODevice& device, ConversionData& cd)
        : mTranslator(translator)
        , mCd(cd)
        , mOut(device, cd)
        , mDrop(QRegularExpression::anchoredPattern(cd.dropTags().join(QLatin1Char('|'))))
    {
    }

    bool write()
    {
        QString& out = mOut.text();
        out.append(QLatin1String("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                 "<TS version=\"2.1\""));
        appendLanguage(QLatin1String("language"), mTranslator.languageCode());
        appendLanguage(QLatin1String("sourcelanguage"), mTranslator.sourceLanguageCode());
        out.append(QLatin1String(">\n"));
        const QStringList dependencies = mTranslator.dependencies();
        if (!dependencies.isEmpty()) {
            out.append(QLatin1String("<dependencies>\n"));
            for (const QString& dependency : dependencies) {
                out.append(QLatin1String("<dependency"));
                appendAttribute(out, QLatin1String("catalog"), dependency);
                out.append(QLatin1String("/>\n"));
            }
            out.append(QLatin1String("</dependencies>\n"));
        }
        appendExtras(out, 4, mTranslator.extras());

        // The list keeps contexts in order of first appearance, which a hash alone would lose.
        // Messages of a context that are scattered over the catalogue come together, in their
        // catalogue order.
        QStringList contexts;
        QHash<QString, QVector<int>> messagesByContext;
        for (int i = 0; i < mTranslator.messageCount(); ++i) {
            const TranslatorMessage& msg = mTranslator.message(i);
            const TranslatorMessage::Type type = msg.type();
            // Skipped before the context is recorded, so a context left with no other messages is
            // not written at all.
            if ((type == TranslatorMessage::Obsolete || type == TranslatorMessage::Vanished)
                && msg.translation().isEmpty())
                continue;
            auto it = messagesByContext.find(msg.context());
            if (it == messagesByContext.end()) {
                contexts.append(msg.context());
                it = messagesByContext.insert(msg.context(), QVector<int>());
            }
            it->append(i);
        }
        if (mCd.sortContexts())
            std::sort(contexts.begin(), contexts.end());

        for (const QString& context : qAsConst(contexts)) {
            out.append(QLatin1String("<context>\n"));
            appendElement(out, 4, QLatin1String("name"), context);
            for (int i : messagesByContext.value(context)) {
                writeMessage(mTranslator.message(i));
                // The buffer is complete up to a message here, which makes this a fit place to
                // cut.
                mOut.chunkDone();
            }
            mOut.text().append(QLatin1String("</context>\n"));
        }
        mOut.text().append(QLatin1String("</TS>\n"));
        // Writes the remainder and reports whether all chunks went out.
        return mOut.flush();
    }

private:
    void appendLanguage(QLatin1String attribute, const QString& code)
    {
        // "C" is left out like an empty code, so it reads back as empty.
        if (!code.isEmpty() && code != QLatin1String("C"))
            appendAttribute(mOut.text(), attribute, code);
    }

    QString locationFileName(const QString& fileName)
    {
        // Caches by the catalogue's name, as the same file tends to recur in many locations. From
        // a target folder /p/i18n, /p/src/a.cpp becomes ../src/a.cpp.
        auto it = mRelativeNames.constFind(fileName);
        if (it != mRelativeNames.constEnd())
            return it.value();
        // The name as it will stand in the attribute, so that the relative line state is kept
        // per written name. QDir takes a name starting with ":" for a resource path, always
        // absolute; it is kept as it is.
        const QString holdable = xmlHoldableText(fileName);
        QString relative = holdable.startsWith(QLatin1Char(':'))
            ? holdable
            : mCd.mTargetFolder.relativeFilePath(holdable);
        relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
        mRelativeNames.insert(fileName, relative);
        return relative;
    }

    void writeLocations(const TranslatorMessage& msg)
    {
        const Translator::LocationsType mode = mTranslator.locationsType();
        if (mode == Translator::LocationsNone)
            return;
        QString& out = mOut.text();
        // The counterpart of readLocation. In relative mode a.cpp 5, a.cpp 8 and b.cpp 1 become
        // a.cpp +5, +3 and b.cpp +1; a next message at a.cpp 10 needs only +2, since the current
        // file is still a.cpp.
        QString runningFile = mCurrentFile;
        bool first = true;
        for (const TranslatorMessage::Reference& ref : msg.allReferences()) {
            const QString fileName = locationFileName(ref.fileName());
            const int line = ref.lineNumber();
            QString fileText;
            QString lineText;
            if (mode == Translator::LocationsAbsolute) {
                fileText = fileName;
                // A reference without a line, marked by -1, gets no line attribute.
                if (line != -1)
                    lineText = QString::number(line);
            } else {
                if (line != -1) {
                    // A file not seen before starts at 0, as in the reader, so its first step
                    // equals its line.
                    int& lastLine = mLastLines[fileName];
                    // Two lines an int holds can be further apart than an int holds.
                    const qint64 diff = qint64(line) - lastLine;
                    // The plus sign is needed even for +0: the reader takes an unsigned number for
                    // an absolute line.
                    lineText = diff >= 0 ? QLatin1Char('+') + QString::number(diff)
                                         : QString::number(diff);
                    lastLine = line;
                }
                if (fileName != runningFile) {
                    fileText = fileName;
                    runningFile = fileName;
                    // Only the first location of a message may set the file that the next message
                    // starts from; changing this on one side alone would assign lines to wrong
                    // files.
                    if (first)
                        mCurrentFile = fileName;
                }
            }
            first = false;
            out.append(QLatin1String("        <location"));
            if (!fileText.isEmpty())
                appendAttribute(out, QLatin1String("filename"), fileText);
            if (!lineText.isEmpty())
                out.append(QLatin1String(" line=\"")).append(lineText).append(QLatin1Char('"'));
            out.append(QLatin1String("/>\n"));
        }
    }

    void writeMessage(const TranslatorMessage& msg)
    {
        QString& out = mOut.text();
        out.append(QLatin1String("    <message"));
        if (!msg.id().isEmpty())
            appendAttribute(out, QLatin1String("id"), msg.id());
        if (msg.isPlural())
            out.append(QLatin1String(" numerus=\"yes\""));
        out.append(QLatin1String(">\n"));
        writeLocations(msg);
        // Written even when empty, unlike the optional texts below.
        appendElement(out, 8, QLatin1String("source"), msg.sourceText());
        if (!msg.oldSourceText().isEmpty())
            appendElement(out, 8, QLatin1String("oldsource"), msg.oldSourceText());
        if (!msg.comment().isEmpty())
            appendElement(out, 8, QLatin1String("comment"), msg.comment());
        if (!msg.oldComment().isEmpty())
            appendElement(out, 8, QLatin1String("oldcomment"), msg.oldComment());
        if (!msg.extraComment().isEmpty())
            appendElement(out, 8, QLatin1String("extracomment"), msg.extraComment());
        if (!msg.translatorComment().isEmpty())
            appendElement(out, 8, QLatin1String("translatorcomment"), msg.translatorComment());

        // Left open for the type, and for the variants attribute that appendTranslationText may
        // add.
        out.append(QLatin1String("        <translation"));
        switch (msg.type()) {
        case TranslatorMessage::Unfinished:
            out.append(QLatin1String(" type=\"unfinished\""));
            break;
        case TranslatorMessage::Vanished:
            out.append(QLatin1String(" type=\"vanished\""));
            break;
        case TranslatorMessage::Obsolete:
            out.append(QLatin1String(" type=\"obsolete\""));
            break;
        // A finished message carries no type; the reader assumes that state by default.
        default:
            break;
        }
        // Must agree with the numerus attribute above, by which the reader decides whether to
        // expect numerusform children.
        if (msg.isPlural()) {
            out.append(QLatin1Char('>'));
            for (const QString& form : msg.translations()) {
                out.append(QLatin1String("\n            <numerusform"));
                appendTranslationText(out, form, 12);
                out.append(QLatin1String("</numerusform>"));
            }
            out.append(QLatin1String("\n        "));
        } else {
            appendTranslationText(out, msg.translation(), 8);
        }
        out.append(QLatin1String("</translation>\n"));

        appendExtras(out, 8, msg.extras());
        if (!msg.userData().isEmpty())
            appendElement(out, 8, QLatin1String("userdata"), msg.userData());
        out.append(QLatin1String("    </message>\n"));
    }

    void appendExtras(QString& out, int indent, const QMap<QString, QString>& extras)
    {
        if (extras.isEmpty())
            return;
        QStringList lines;
        for (auto it = extras.constBegin(); it != extras.constEnd(); ++it) {
            // The drop test comes first, so a key that is dropped anyway is not reported as
            // unwritable.
            if (mDrop.match(it.key()).hasMatch() || !isWritableKey(it.key()))
                continue;
            // The key goes in unescaped, which is possible because isWritableKey has accepted it
            // as part of an element name.
            QString line = QLatin1String("<extra-") + it.key() + QLatin1Char('>');
            appendEscaped(line, it.value());
            line += QLatin1String("</extra-") + it.key() + QLatin1Char('>');
            lines.append(line);
        }
        // Sorts whole lines, which can differ from the map's key order: a-b comes before a,
        // because "-" sorts before the ">" that ends the shorter tag.
        std::sort(lines.begin(), lines.end());
        for (const QString& line : qAsConst(lines)) {
            appendIndent(out, indent);
            out.append(line).append(QLatin1Char('\n'));
        }
    }

    // A key that cannot be an element name (a gettext header field with a blank, say) is
    // left out, so that the file always reads back; it is named once in the errors.
    bool isWritableKey(const QString& key)
    {
        // The cached verdict saves parsing a key again for each message and keeps its error from
        // being repeated.
        auto it = mWritableKeys.constFind(key);
        if (it == mWritableKeys.constEnd()) {
            const bool writable = readsBackAsElementName(QLatin1String("extra-") + key);
            if (!writable)
                mCd.appendError(
                    QStringLiteral("Extra '%1' left out of the TS file: not an XML name").arg(key));
            it = mWritableKeys.insert(key, writable);
        }
        return it.value();
    }

    const Translator& mTranslator;
    ConversionData& mCd;
    TsOutput mOut;
    const QRegularExpression mDrop;
    QHash<QString, bool> mWritableKeys;
    // Keyed by the catalogue's file name, with the written name as value; mLastLines is keyed by
    // the written name, so two spellings that are written alike share one running line.
    QHash<QString, QString> mRelativeNames;
    QHash<QString, int> mLastLines;
    // Written name that a reader would assume for the next message's first location.
    QString mCurrentFile;
};

} // namespace

bool saveTS(const Translator& translator, QIODevice& device, ConversionData& cd)
{
    // False means a failed write; extras left out add an error text but do not change the result.
    return TsWriter(translator, device, cd).write();
}
