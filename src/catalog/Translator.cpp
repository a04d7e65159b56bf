/*
 * Holds a message catalogue in memory and moves it between files, byte arrays and the standard
 * streams. Loading and saving both turn the file name and requested format into an extension, look
 * that up in the shared format registry and hand an open device to the registered function, so
 * formats must be registered first. Failures found here are appended to the ConversionData and
 * returned as false. Lookups go through three hashes from keys to list positions: adding at the
 * end extends them, while a change that shifts positions clears mIndexValid and the next indexed
 * find() rebuilds them.
 */
#include "Translator.h"

#include "CheckedSaveFile.h"
#include "FileUtils.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// extend() both joins and splits on this exact string, so changing it stops comments merged with
// the old one from being recognised as separate parts.
const QString EXTRA_COMMENT_SEPARATOR = QStringLiteral("\n----------\n");

// The result is at most length characters, marker included: with length 100, a text of 101
// characters becomes its first 95 plus the five of "[...]". The length must therefore be at least
// 5.
QString elidedText(const QString& text, int length)
{
    if (text.length() <= length)
        return text;
    return text.left(length - 5) + QLatin1String("[...]");
}

// Builds a one-line label for error messages, such as "Dialog//Open file//menu"; the last part is
// left out when the message has no comment.
QString messageDescription(const TranslatorMessage& msg)
{
    QString description = msg.context() + QLatin1String("//") + elidedText(msg.sourceText(), 100);
    if (!msg.comment().isEmpty())
        description += QLatin1String("//") + elidedText(msg.comment(), 30);
    return description;
}

} // namespace

// An empty list matches empty hashes, so the index starts out valid and append() can extend it
// from the first message on.
Translator::Translator()
    : mLocationsType(LocationsAbsolute)
    , mIndexValid(true)
{
}

// Keeps formats of one type in ascending priority, which decides the match when several fit a file
// name. With priorities 0 and 2 registered, a 1 goes between them; an equal priority goes after
// those already there, because the comparison is strict.
void Translator::registerFileFormat(const FileFormat& format)
{
    QList<FileFormat>& formats = registeredFileFormats();
    for (int i = 0; i < formats.size(); ++i) {
        if (format.fileType == formats.at(i).fileType && format.priority < formats.at(i).priority) {
            formats.insert(i, format);
            return;
        }
    }
    formats.append(format);
}

QList<Translator::FileFormat>& Translator::registeredFileFormats()
{
    // Created on the first call, so formats can be registered from static initialisers whatever
    // order those run in.
    static QList<FileFormat> formats;
    return formats;
}

// An explicit format is returned unchanged, even if nobody registered it; the callers report that.
// For "auto" the first registered extension that ends the name after a dot wins, ignoring case, so
// "app.XYZ" gives "xyz" if that is registered. A name that fits none, such as "-" for a standard
// stream, falls back to "ts".
QString Translator::formatForFileName(const QString& fileName, const QString& format)
{
    if (format != QLatin1String("auto"))
        return format;
    for (const FileFormat& fmt : qAsConst(registeredFileFormats())) {
        if (fileName.endsWith(QLatin1Char('.') + fmt.extension, Qt::CaseInsensitive))
            return fmt.extension;
    }
    return QStringLiteral("ts");
}

namespace {

// Opens a catalogue file for reading, refusing what load() refuses.
bool openCatalogue(QFile& file, const QString& fileName, ConversionData& cd)
{
    // Checked before opening: opening a pipe for reading waits for a writer.
    const QFileInfo info(fileName);
    // A path that does not exist passes this test on purpose: open() below then fails and supplies
    // the system's own reason.
    if (info.exists() && !info.isFile()) {
        cd.appendError(QStringLiteral("Cannot open %1: not a regular file").arg(fileName));
        return false;
    }
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        cd.appendError(QStringLiteral("Cannot open %1: %2").arg(fileName, file.errorString()));
        return false;
    }
    return true;
}

// A size equal to the limit is accepted. The shift by 30 turns bytes into whole GiB for the
// message, so the limit of 1 << 30 reads as "1 GiB".
bool withinCatalogueSize(qint64 size, const QString& fileName, ConversionData& cd)
{
    if (size <= Translator::MAX_CATALOGUE_SIZE)
        return true;
    cd.appendError(QStringLiteral("Cannot open %1: larger than %2 GiB")
                       .arg(fileName)
                       .arg(Translator::MAX_CATALOGUE_SIZE >> 30));
    return false;
}

} // namespace

bool Translator::load(const QString& fileName, ConversionData& cd, const QString& format)
{
    cd.mSourceFileName = fileName;

    QFile file;
    // An empty name and "-" both mean the standard input, matching save(), which writes to the
    // standard output for the same two names.
    if (fileName.isEmpty() || fileName == QLatin1String("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            cd.appendError(QStringLiteral("Cannot open stdin!? (%1)").arg(file.errorString()));
            return false;
        }
    } else if (!openCatalogue(file, fileName, cd)) {
        return false;
    }
    // The size of what was opened; a pipe on the standard input has none.
    if (!withinCatalogueSize(file.size(), fileName, cd))
        return false;
    return loadFrom(file, fileName, cd, format);
}

// Replaces the content of bytes, which is already emptied when opening fails. Unlike load(), it
// gives "-" and the empty name no special meaning and treats them as paths.
bool Translator::readFile(const QString& fileName, QByteArray& bytes, ConversionData& cd)
{
    bytes.clear();
    QFile file;
    if (!openCatalogue(file, fileName, cd) || !withinCatalogueSize(file.size(), fileName, cd))
        return false;
    bytes = file.readAll();
    // readAll() returns what it got even after an error, so the error state has to be asked for;
    // otherwise a partly read file would pass for a whole one.
    if (file.error() != QFileDevice::NoError) {
        cd.appendError(QStringLiteral("Cannot read %1: %2").arg(fileName, file.errorString()));
        bytes.clear();
        return false;
    }
    // Checked again on what was really read, since the file can grow after the first check and
    // some files report a size of 0 yet deliver data.
    return withinCatalogueSize(bytes.size(), fileName, cd);
}

// The buffer is a local device, so the loader must finish reading before it returns and cannot
// keep the pointer.
bool Translator::loadFromBytes(
    const QString& fileName, const QByteArray& bytes, ConversionData& cd, const QString& format)
{
    cd.mSourceFileName = fileName;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return loadFrom(buffer, fileName, cd, format);
}

// Common end of load() and loadFromBytes(). The first entry with the wanted extension decides: if
// it has no loader, the search stops with an error instead of trying later entries with the same
// extension.
bool Translator::loadFrom(
    QIODevice& device, const QString& fileName, ConversionData& cd, const QString& format)
{
    const QString fmt = formatForFileName(fileName, format);
    for (const FileFormat& candidate : qAsConst(registeredFileFormats())) {
        if (candidate.extension != fmt)
            continue;
        if (candidate.loader)
            return candidate.loader(*this, device, cd);
        cd.appendError(QStringLiteral("No loader for format %1 found").arg(fmt));
        return false;
    }
    cd.appendError(QStringLiteral("Unknown format %1 for file %2").arg(format, fileName));
    return false;
}

// Returns null after adding an error to cd. Otherwise the pointer leads into the registry, so it
// must be used before another format is registered.
const Translator::FileFormat* Translator::saverFor(
    const QString& fileName, const QString& format, ConversionData& cd)
{
    const QString fmt = formatForFileName(fileName, format);
    const FileFormat* found = nullptr;
    for (const FileFormat& candidate : qAsConst(registeredFileFormats())) {
        if (candidate.extension == fmt) {
            found = &candidate;
            break;
        }
    }
    if (!found) {
        cd.appendError(QStringLiteral("Unknown format %1 for file %2").arg(format).arg(fileName));
        return nullptr;
    }
    if (!found->saver) {
        cd.appendError(QStringLiteral("Cannot save %1 files").arg(fmt));
        return nullptr;
    }

    return found;
}

bool Translator::save(const QString& fileName, ConversionData& cd, const QString& format) const
{
    const FileFormat* found = saverFor(fileName, format, cd);
    if (!found)
        return false;

    // Set before the saver runs because the saver receives cd and may need the folder the file is
    // meant for.
    cd.mTargetFolder = QFileInfo(fileName).absoluteDir();

    if (fileName.isEmpty() || fileName == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly)) {
            cd.appendError(QStringLiteral("Cannot open stdout!? (%1)").arg(out.errorString()));
            return false;
        }
        // Nothing is added to cd when the saver fails, so the caller learns a reason only if the
        // saver reported one itself.
        if (!found->saver(*this, out, cd))
            return false;
        // Output is buffered, so a full disk or closed pipe may show up only at the flush; without
        // it save() could report success for lost output.
        if (!out.flush()) {
            cd.appendError(QStringLiteral("Cannot write to stdout: %1").arg(out.errorString()));
            return false;
        }
        return true;
    }

    // The previous file is replaced only once the whole catalogue has been written.
    CheckedSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)) {
        cd.appendError(QStringLiteral("Cannot create %1: %2").arg(fileName, out.errorString()));
        return false;
    }
    if (!found->saver(*this, out, cd)) {
        out.cancelWriting();
        return false;
    }
    QString reason;
    if (!FileUtils::commitSaveFile(out, &reason)) {
        cd.appendError(QStringLiteral("Cannot save %1: %2").arg(fileName, reason));
        return false;
    }
    return true;
}

// Takes the same format choice and target folder as save(), so the saver works under the same
// conditions. If the saver fails, bytes keeps whatever was written up to then.
bool Translator::saveToBytes(
    const QString& fileName, QByteArray& bytes, ConversionData& cd, const QString& format) const
{
    const FileFormat* found = saverFor(fileName, format, cd);
    if (!found)
        return false;
    cd.mTargetFolder = QFileInfo(fileName).absoluteDir();
    bytes.clear();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return found->saver(*this, buffer, cd);
}

// A message with neither source text nor id stands for its context and is indexed by context name
// alone. Others go in by TMMKey and, when they have one, by id too. Inserting an existing key
// replaces its position, so the message indexed last is the one find() returns.
void Translator::addIndex(int pos, const TranslatorMessage& msg) const
{
    if (msg.sourceText().isEmpty() && msg.id().isEmpty()) {
        mContextIndex.insert(msg.context(), pos);
    } else {
        mMessageIndex.insert(TMMKey(msg), pos);
        if (!msg.id().isEmpty())
            mIdIndex.insert(msg.id(), pos);
    }
}

// Works out the keys from the message still stored at pos, so it must run before that message is
// changed or overwritten; afterwards the old keys could no longer be derived and would stay
// behind.
void Translator::deleteIndex(int pos) const
{
    const TranslatorMessage& msg = mMessages.at(pos);
    if (msg.sourceText().isEmpty() && msg.id().isEmpty()) {
        mContextIndex.remove(msg.context());
    } else {
        mMessageIndex.remove(TMMKey(msg));
        if (!msg.id().isEmpty())
            mIdIndex.remove(msg.id());
    }
}

// Called from const find() functions, which is why the hashes and the flag are mutable. It
// rebuilds everything in list order, so it costs time in proportion to the list after each change
// that shifted positions.
void Translator::ensureIndexed() const
{
    if (mIndexValid)
        return;
    mIndexValid = true;
    mContextIndex.clear();
    mIdIndex.clear();
    mMessageIndex.clear();
    for (int i = 0; i < mMessages.size(); ++i)
        addIndex(i, mMessages.at(i));
}

void Translator::append(const TranslatorMessage& msg)
{
    insert(mMessages.size(), msg);
}

// Adding at the end moves no other message, so one new entry keeps the index right. Anywhere else
// every later position shifts by one, and the index is left for ensureIndexed() to rebuild, which
// keeps a series of insertions from reindexing each time.
void Translator::insert(int pos, const TranslatorMessage& msg)
{
    if (mIndexValid) {
        if (pos == mMessages.size())
            addIndex(pos, msg);
        else
            mIndexValid = false;
    }
    mMessages.insert(pos, msg);
}

void Translator::appendSorted(const TranslatorMessage& msg)
{
    const int msgLine = msg.lineNumber();
    if (msgLine < 0) {
        append(msg);
        return;
    }

    // Look for the run of messages of the same file and context, in ascending line order,
    // that the new line fits into best.
    int bestIdx = 0, bestScore = 0, bestSize = 0;
    int thisIdx = 0, thisScore = 0, curSize = 0, prevLine = 0;
    for (int i = 0; i < mMessages.size(); ++i) {
        const TranslatorMessage& m = mMessages.at(i);
        const bool same = m.fileName() == msg.fileName() && m.context() == msg.context();
        const int curLine = m.lineNumber();
        if (same && curLine >= prevLine) {
            // The upper bound is strict, so a message with a line equal to an existing one is
            // placed after it.
            if (msgLine >= prevLine && msgLine < curLine) {
                thisIdx = i;
                thisScore = curSize ? 2 : 1;
            }
            ++curSize;
            prevLine = curLine;
        } else if (curSize) {
            // The run ended without a gap for the line, so the place just behind it, position i,
            // is the candidate.
            if (!thisScore) {
                thisIdx = i;
                thisScore = 1;
            }
            if (thisScore > bestScore || (thisScore == bestScore && curSize > bestSize)) {
                bestIdx = thisIdx;
                bestScore = thisScore;
                bestSize = curSize;
            }
            thisScore = 0;
            curSize = same ? 1 : 0;
            prevLine = 0;
        }
    }
    // A run that reaches the end of the list is not closed inside the loop, so it is completed and
    // compared here.
    if (curSize && !thisScore) {
        thisIdx = mMessages.size();
        thisScore = 1;
    }
    if (thisScore > bestScore || (thisScore == bestScore && curSize > bestSize))
        insert(thisIdx, msg);
    else if (bestScore)
        insert(bestIdx, msg);
    else
        append(msg);
}

void Translator::replaceSorted(const TranslatorMessage& msg)
{
    const int pos = find(msg);
    if (pos == -1) {
        appendSorted(msg);
        return;
    }
    // find() has just made the index valid, so it can be patched in place: old keys out, message
    // replaced, new keys in, in that order.
    deleteIndex(pos);
    mMessages[pos] = msg;
    addIndex(pos, msg);
}

// Merges msg into the matching message or appends it. Source text and extras are filled in if
// missing and must otherwise agree; a conflict adds an error and ends the merge, but a source text
// filled in before an extras conflict stays.
void Translator::extend(const TranslatorMessage& msg, ConversionData& cd)
{
    const int pos = find(msg);
    if (pos == -1) {
        append(msg);
        return;
    }
    TranslatorMessage& existing = mMessages[pos];
    if (existing.sourceText().isEmpty()) {
        // The source text is part of what decides the index entry, so the old entry goes before
        // the text changes.
        deleteIndex(pos);
        existing.setSourceText(msg.sourceText());
        addIndex(pos, msg);
    } else if (!msg.sourceText().isEmpty() && existing.sourceText() != msg.sourceText()) {
        cd.appendError(QStringLiteral("Contradicting source strings for message with id '%1'.")
                           .arg(existing.id()));
        return;
    }
    if (existing.extras().isEmpty()) {
        existing.setExtras(msg.extras());
    } else if (!msg.extras().isEmpty() && existing.extras() != msg.extras()) {
        const QString what = existing.id().isEmpty()
            ? QStringLiteral("message '%1'").arg(messageDescription(msg))
            : QStringLiteral("message with id '%1'").arg(existing.id());
        cd.appendError(QStringLiteral("Contradicting meta data for for %1.").arg(what));
        return;
    }
    existing.addReferenceUniq(msg.fileName(), msg.lineNumber());
    if (!msg.extraComment().isEmpty()) {
        const QString existingComment = existing.extraComment();
        if (existingComment.isEmpty()) {
            existing.setExtraComment(msg.extraComment());
        } else {
            // Compares whole parts, so merging is repeatable: "A" extended with "B" holds both,
            // and extending with "B" again changes nothing.
            QStringList parts = existingComment.split(EXTRA_COMMENT_SEPARATOR);
            if (!parts.contains(msg.extraComment())) {
                parts.append(msg.extraComment());
                existing.setExtraComment(parts.join(EXTRA_COMMENT_SEPARATOR));
            }
        }
    }
}

// An id takes precedence over content. A message with an id can still match one by content, but
// only one that has no id yet; two different ids are kept apart even when the texts agree. Returns
// -1 when nothing matches.
int Translator::find(const TranslatorMessage& msg) const
{
    ensureIndexed();
    if (msg.id().isEmpty())
        return mMessageIndex.value(TMMKey(msg), -1);
    const auto byId = mIdIndex.constFind(msg.id());
    if (byId != mIdIndex.constEnd())
        return byId.value();
    const int pos = mMessageIndex.value(TMMKey(msg), -1);
    if (pos >= 0 && mMessages.at(pos).id().isEmpty())
        return pos;
    return -1;
}

int Translator::find(const QString& context) const
{
    ensureIndexed();
    return mContextIndex.value(context, -1);
}

// Scans the list without the index and returns the first message with this context and comment
// that shares at least one reference, whatever its source text. Without references there is
// nothing to tell candidates apart, so the answer is -1.
int Translator::find(
    const QString& context, const QString& comment, const TranslatorMessage::References& refs) const
{
    if (refs.isEmpty())
        return -1;
    for (int i = 0; i < mMessages.size(); ++i) {
        const TranslatorMessage& m = mMessages.at(i);
        if (m.context() != context || m.comment() != comment)
            continue;
        for (const TranslatorMessage::Reference& ref : m.allReferences()) {
            if (refs.contains(ref))
                return i;
        }
    }
    return -1;
}

void Translator::dump() const
{
    for (const TranslatorMessage& msg : mMessages)
        msg.dump();
}
