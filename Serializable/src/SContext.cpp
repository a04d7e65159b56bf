/*
 * Moves records to and from XML through one sync path whose direction is set by the mode. In write
 * mode fromToFile() or fromToDevice() starts a document, sync() nests the elements, and commit()
 * ends the document and publishes it. In read mode parse() first builds the whole tree, then
 * mCurrentElement serves as a cursor that sync() moves down and back. Explore mode visits nested
 * records without touching the XML. The memberFromToString() overloads only convert between a
 * value and its text; writing that text as an attribute is a separate step.
 */
#include "SContext.h"

#include "FileUtils.h"
#include "XmlUtils.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlStreamReader>

namespace {

// Works on whole code points, so surrogate pairs must be joined before the call; a lone surrogate
// falls between the ranges and fails.
bool isXmlChar(uint code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The stream writer drops characters that XML cannot hold and flags the write as failed (a
// lone surrogate even garbles the rest of the document). Dropping them here gives the same
// text while keeping the writer's status for real output failures.
QString xmlText(const QString& text)
{
    QString result;
    const int size = text.size();
    // While this holds, nothing is copied and the original string is returned. The first bad
    // character at i copies the i units before it, and from then on valid characters are appended:
    // "ab", U+0001, "cd" gives "abcd".
    bool clean = true;
    for (int i = 0; i < size; ++i) {
        uint code = text.at(i).unicode();
        int length = 1;
        if (QChar::isHighSurrogate(code) && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            length = 2;
        }
        const bool valid = isXmlChar(code) && !QChar::isSurrogate(code);
        if (valid && clean) {
            i += length - 1;
            continue;
        }
        if (clean) {
            clean = false;
            result.reserve(size);
            result.append(text.constData(), i);
        }
        if (valid) {
            result.append(text.constData() + i, length);
        }
        // Steps over the second half of a surrogate pair, which would otherwise be examined again
        // as a lone surrogate.
        i += length - 1;
    }
    return clean ? text : result;
}

// Far beyond any record of the system (a project file is under ten levels deep).
const int MAX_DEPTH = 256;

} // namespace

// Hands the writer's output on through FileUtils::writeAll, which keeps the reason a write
// failed: after a short write the file itself gives none.
class SContext::CheckedOutput : public QIODevice {
public:
    // Keeps a reference, so the target must outlive this object and must already be open.
    explicit CheckedOutput(QIODevice& target)
        : mTarget(target)
    {
        // Opens only this wrapper, since QIODevice refuses writes to a device that is not open.
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    QString failure() const { return mFailure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        // Wraps the writer's bytes without copying them, so the array must not be kept beyond this
        // call. The result is all or nothing: the full size or -1, never a partial count.
        const QByteArray bytes = QByteArray::fromRawData(data, int(size));
        return FileUtils::writeAll(mTarget, bytes, &mFailure) ? size : -1;
    }

private:
    QIODevice& mTarget;
    QString mFailure;
};

SContext::SContext(Mode mode, bool outsideWriter)
    : mOutsideWriter(outsideWriter)
    , mMode(mode)
{
}

SContext::~SContext()
{
    // Only commit() publishes: the save file drops its temporary file, and a caller's device
    // is left as it is.
}

SContext::Mode SContext::mode() const
{
    return mMode;
}

// In write mode the data goes to a temporary file, and the path itself is not replaced before
// commit(). In read mode the whole file is parsed here. In explore mode there is nothing to open,
// so the result is false. The error pointer may be null.
bool SContext::fromToFile(const QString& path, QString* error)
{
    if (mMode == WriteMode) {
        mSaveFile.setFileName(path);
        if (!mSaveFile.open(QIODevice::WriteOnly)) {
            if (error) {
                *error = QCoreApplication::translate("SContext", "Cannot write %1: %2")
                             .arg(path, mSaveFile.errorString());
            }
            return false;
        }
        // commit() later compares the writer's device with this wrapper to tell a file opened here
        // from a caller's device.
        mSaveOutput.reset(new CheckedOutput(mSaveFile));
        return fromToDevice(mSaveOutput.get());
    }
    if (mMode == ReadMode) {
        mFile.setFileName(path);
        if (!mFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
            if (error) {
                *error = mFile.errorString();
            }
            return false;
        }
        if (!fromToDevice(&mFile)) {
            if (error) {
                *error = QCoreApplication::translate("SContext", "Cannot read %1: %2")
                             .arg(path, mParseError);
            }
            return false;
        }
        return true;
    }
    return false;
}

// Writing needs a device that is already open and leaves it open for commit(). Reading consumes
// the device, closes it after a successful parse and puts the cursor on the root element.
bool SContext::fromToDevice(QIODevice* device)
{
    if (mMode == WriteMode) {
        mWriter.setDevice(device);
        mWriter.setAutoFormatting(true);
        mWriter.writeStartDocument();
        return true;
    }
    if (mMode == ReadMode) {
        if (!parse(device)) {
            return false;
        }
        device->close();
        fromDomElement(mDocument.documentElement());
        return true;
    }
    return false;
}

// Builds the tree from the stream's tokens, keeping elements and attributes only: an element "a"
// holding the text "hello" and a child "b" becomes "a" with the child "b". raiseError() makes
// atEnd() true, which ends the loop although each break leaves just the switch. The tree is stored
// only on success, so a failed parse keeps the previous document.
bool SContext::parse(QIODevice* device)
{
    QXmlStreamReader reader(device);
    // Prefixed names stay plain text, and a prefix without a declaration is not an error.
    reader.setNamespaceProcessing(false);
    QDomDocument document;
    QDomNode current;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // A declaration without an internal subset is let through and adds nothing to the
            // tree.
            if (XmlUtils::hasInternalSubset(reader.text())) {
                reader.raiseError(QCoreApplication::translate(
                    "SContext", "A document type declaration with an internal subset is refused."));
            }
            break;
        // The entities predefined by XML, such as the one for an ampersand, are resolved by the
        // reader and do not come here.
        case QXmlStreamReader::EntityReference:
            reader.raiseError(QCoreApplication::translate("SContext", "The entity '%1' is refused.")
                                  .arg(reader.name()));
            break;
        case QXmlStreamReader::StartElement: {
            // Refused before the tree is built: a deep one is slow to build, and destroying
            // it recurses once per level.
            if (++depth > MAX_DEPTH) {
                reader.raiseError(
                    QCoreApplication::translate("SContext", "Elements nested deeper than %1.")
                        .arg(MAX_DEPTH));
                break;
            }
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& attribute : attributes) {
                element.setAttribute(
                    attribute.qualifiedName().toString(), attribute.value().toString());
            }
            // The document itself only becomes a node once its first element is made.
            (current.isNull() ? static_cast<QDomNode&>(document) : current).appendChild(element);
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            // Goes back to the parent so that the next start element becomes a sibling; after the
            // root this is the document node.
            current = current.parentNode();
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        mParseError = QCoreApplication::translate("SContext", "line %1, column %2: %3")
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber())
                          .arg(reader.errorString());
        return false;
    }
    mParseError.clear();
    mDocument = document;
    return true;
}

// The element is a handle on the tree, not a copy, so this only moves the cursor.
void SContext::fromDomElement(const QDomElement& element)
{
    mCurrentElement = element;
}

QDomElement SContext::currentElement() const
{
    return mCurrentElement;
}

// Takes over the device alone: elements still open in the given writer are unknown to mWriter.
void SContext::setWriter(const QXmlStreamWriter& writer)
{
    mWriter.setDevice(writer.device());
    mWriter.setAutoFormatting(true);
}

// Succeeds at most once. The refusals for the wrong mode, an outside writer, a repeated call or a
// missing device leave the error text untouched.
bool SContext::commit(QString* error)
{
    if (mMode != WriteMode || mOutsideWriter || mDocumentEnded) {
        return false;
    }
    // Set before the work, so a failed commit cannot be repeated either.
    mDocumentEnded = true;
    QIODevice* device = mWriter.device();
    if (!device) {
        return false;
    }
    // Closes elements that are still open, and must come before the error checks so that its own
    // output is covered by them.
    mWriter.writeEndDocument();
    // A caller's device has no temporary file to publish, so it is closed and the writer's status
    // is the result.
    if (!mSaveOutput || device != mSaveOutput.get()) {
        device->close();
        return !mWriter.hasError();
    }
    QString reason;
    if (mWriter.hasError()) {
        // Prefers the reason kept from the failed write, as the writer itself only knows that
        // something failed.
        reason = !mSaveOutput->failure().isEmpty()
            ? mSaveOutput->failure()
            : QCoreApplication::translate("SContext", "the document could not be written");
        // Discards the temporary file, leaving an existing file at the path as it was.
        mSaveFile.cancelWriting();
    } else if (FileUtils::commitSaveFile(mSaveFile, &reason)) {
        return true;
    }
    if (error) {
        *error = QCoreApplication::translate("SContext", "Cannot write %1: %2")
                     .arg(mSaveFile.fileName(), reason);
    }
    return false;
}

QString SContext::parseError() const
{
    return mParseError;
}

// An attribute can only be written directly after its start element, so this has to come before
// any child element.
void SContext::writeCurrentUID(const QString& uid)
{
    if (mMode == WriteMode) {
        writeAttribute(QStringLiteral("id"), uid);
    }
}

QString SContext::readCurrentUID() const
{
    return mCurrentElement.attribute(QStringLiteral("id"));
}

void SContext::writeCurrentVersion(int version)
{
    if (mMode == WriteMode) {
        writeAttribute(QStringLiteral("v"), QString::number(version));
    }
}

// A missing attribute counts as version 1, while text that is not a number gives 0.
int SContext::readCurrentVersion() const
{
    return mCurrentElement.attribute(QStringLiteral("v"), QStringLiteral("1")).toInt();
}

bool SContext::hasMember(const QString& key)
{
    // The empty key is excluded because firstChildElement() would take it as a match for any
    // child.
    return mMode == ReadMode && !key.isEmpty() && !mCurrentElement.firstChildElement(key).isNull();
}

// With a key the record gets an element of its own; with an empty key it shares the current one,
// so its attributes land beside those of its owner. When reading, a missing element leaves the
// record unsynced with the values it had, and of several children with the same key the first is
// used.
void SContext::sync(const QString& key, Serializable& record)
{
    switch (mMode) {
    case WriteMode:
        if (key.isEmpty()) {
            record.sync(this);
        } else {
            mWriter.writeStartElement(key);
            record.sync(this);
            mWriter.writeEndElement();
        }
        break;
    case ReadMode:
        if (key.isEmpty()) {
            record.sync(this);
        } else {
            const QDomElement parent = mCurrentElement;
            const QDomElement element = parent.firstChildElement(key);
            if (!element.isNull()) {
                mCurrentElement = element;
                record.sync(this);
            }
            // Without this, the next key would be looked up inside the child just read instead of
            // beside it.
            mCurrentElement = parent;
        }
        break;
    case ExploreMode:
        record.sync(this);
        break;
    }
}

void SContext::handle(Serializable&) { }

void SContext::memberFromToString(QString& member, QString& text)
{
    if (mMode == WriteMode) {
        // A string made of a single U+0000 is written as empty text and so reads back as an empty
        // string.
        const bool onlyNull = member.size() == 1 && member.at(0).isNull();
        text = onlyNull ? QString() : member;
    } else if (mMode == ReadMode) {
        member = text;
    }
}

// Empty text keeps the member's current value. Otherwise "1" and "true" in any case give true, and
// other text, such as "yes", gives false.
void SContext::memberFromToString(bool& member, QString& text)
{
    if (mMode == WriteMode) {
        text = member ? QStringLiteral("true") : QStringLiteral("false");
    } else if (mMode == ReadMode && !text.isEmpty()) {
        member = text == QLatin1String("1")
            || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
}

void SContext::memberFromToString(int& member, QString& text)
{
    memberFromToStringGeneric(member, text);
}

// Unlike the bool overload, empty text does overwrite the member: like text that is malformed or
// out of range, it reads as 0.
void SContext::memberFromToString(qint64& member, QString& text)
{
    if (mMode == WriteMode) {
        text = QString::number(member, 10);
    } else if (mMode == ReadMode) {
        member = text.toLongLong(nullptr, 10);
    }
}

void SContext::memberFromToString(quint64& member, QString& text)
{
    if (mMode == WriteMode) {
        text = QString::number(member, 10);
    } else if (mMode == ReadMode) {
        member = text.toULongLong(nullptr, 10);
    }
}

void SContext::memberFromToString(double& member, QString& text)
{
    if (mMode == WriteMode) {
        // Keeps six significant digits: 1234567 is written as 1.23457e+06 and reads back as
        // 1234570.
        text = QString::number(member, 'g', 6);
    } else if (mMode == ReadMode) {
        member = text.toDouble();
    }
}

void SContext::memberFromToString(QDateTime& member, QString& text)
{
    memberFromToStringGeneric(member, text);
}

// Base64 lets arbitrary bytes, zero included, pass through an XML attribute: the bytes "abc"
// become "YWJj".
void SContext::memberFromToString(QByteArray& member, QString& text)
{
    if (mMode == WriteMode) {
        text = QString::fromLatin1(member.toBase64());
    } else if (mMode == ReadMode) {
        member = QByteArray::fromBase64(text.toUtf8());
    }
}

// An invalid colour is carried as empty text in both directions. Its name would otherwise be
// written as that of black, and it would come back valid.
void SContext::memberFromToString(QColor& member, QString& text)
{
    if (mMode == WriteMode) {
        text = member.isValid() ? QVariant(member).toString() : QString();
    } else if (mMode == ReadMode) {
        member = text.isEmpty() ? QColor() : QVariant(text).value<QColor>();
    }
}

void SContext::memberFromToString(QList<int>& member, QString& text)
{
    numberListFromToString(member, text);
}

void SContext::memberFromToString(QList<double>& member, QString& text)
{
    numberListFromToString(member, text);
}

// V appears in no parameter, so callers must name it. The count must equal the number of values
// toList makes, since reading assigns the member only on an exact match and otherwise leaves it
// unchanged.
template <typename V, typename M, typename ToList, typename FromList>
void SContext::geometryFromToString(
    M& member, QString& text, int count, ToList toList, FromList fromList)
{
    if (mMode == WriteMode) {
        QList<V> values = toList(member);
        numberListFromToString(values, text);
    } else if (mMode == ReadMode) {
        QList<V> values;
        numberListFromToString(values, text);
        if (values.size() == count) {
            member = fromList(values);
        }
    }
}

void SContext::memberFromToString(QPoint& member, QString& text)
{
    geometryFromToString<int>(
        member, text, 2,
        [](const QPoint& p) {
            return QList<int> { p.x(), p.y() };
        },
        [](const QList<int>& v) { return QPoint(v.at(0), v.at(1)); });
}

void SContext::memberFromToString(QPointF& member, QString& text)
{
    geometryFromToString<double>(
        member, text, 2,
        [](const QPointF& p) {
            return QList<double> { p.x(), p.y() };
        },
        [](const QList<double>& v) { return QPointF(v.at(0), v.at(1)); });
}

void SContext::memberFromToString(QSize& member, QString& text)
{
    geometryFromToString<int>(
        member, text, 2,
        [](const QSize& s) {
            return QList<int> { s.width(), s.height() };
        },
        [](const QList<int>& v) { return QSize(v.at(0), v.at(1)); });
}

void SContext::memberFromToString(QSizeF& member, QString& text)
{
    geometryFromToString<double>(
        member, text, 2,
        [](const QSizeF& s) {
            return QList<double> { s.width(), s.height() };
        },
        [](const QList<double>& v) { return QSizeF(v.at(0), v.at(1)); });
}

// Stores the size and not the right and bottom edges, matching the QRect constructor used for
// reading. QRect(10, 20, 30, 40) gives 10, 20, 30, 40, whereas its right() is 39.
void SContext::memberFromToString(QRect& member, QString& text)
{
    geometryFromToString<int>(
        member, text, 4,
        [](const QRect& r) {
            return QList<int> { r.left(), r.top(), r.width(), r.height() };
        },
        [](const QList<int>& v) { return QRect(v.at(0), v.at(1), v.at(2), v.at(3)); });
}

// The number of points varies, so the fixed-count helper does not fit. Reading replaces all the
// old points: 1, 2, 3, 4, 5 gives (1, 2) and (3, 4).
void SContext::memberFromToString(QPolygon& member, QString& text)
{
    QList<int> values;
    if (mMode == WriteMode) {
        for (const QPoint& point : qAsConst(member)) {
            values << point.x() << point.y();
        }
        numberListFromToString(values, text);
    } else if (mMode == ReadMode) {
        numberListFromToString(values, text);
        member.clear();
        // A lone last value has no partner and is dropped.
        for (int i = 0; i + 1 < values.size(); i += 2) {
            member << QPoint(values.at(i), values.at(i + 1));
        }
    }
}

// A record has no text form, so the text is left alone and the record syncs itself on the current
// element.
void SContext::memberFromToString(Serializable& record, QString&)
{
    sync(QString(), record);
}

Serializable* SContext::newInstance(const QString& className)
{
    return Serializable::newInstance(className);
}

// Attribute values written by this class go through here, so that xmlText() is applied to them;
// the name is passed on unfiltered.
void SContext::writeAttribute(const QString& name, const QString& value)
{
    mWriter.writeAttribute(name, xmlText(value));
}

// Leaves the element open for the items, so the caller has to write its end. The type must be
// written first, before an item closes the start tag.
void SContext::startList(const QString& key, const QString& type)
{
    mWriter.writeStartElement(key);
    writeAttribute(QStringLiteral("type"), type);
}

// With kind "QList" and a type that TypeUtils::name() gives as "int", the result is "QList[int]".
QString SContext::typeAttribute(const char* kind, const char* typeInfoName)
{
    return QLatin1String(kind) + QLatin1Char('[') + TypeUtils::name(typeInfoName)
        + QLatin1Char(']');
}
