/*
 * Pulls tokens from the device and fills a Translator as it goes, so a failed load can leave
 * earlier messages in it. Control descends from loadTS through read, readTS and readContext to
 * readMessage; a method starts on its element's start tag and has to finish on the matching end
 * tag, or its caller would take that tag for its own. A raised error makes atEnd true, which ends
 * the enclosing loops, and read then passes the text to the ConversionData. Locations depend on
 * earlier ones through members that outlive a single message.
 */
#include "TSReader.h"

#include "TSFormat.h"

#include "XmlUtils.h"

#include <limits>

namespace {

// The code unit of a byte element's value: none for zero or a value that does not parse,
// false for a value above U+FFFF, which one code unit cannot hold.
bool decodeTsByteValue(const QStringRef& value, QString* text)
{
    // "x1f" is read as hexadecimal and "31" as decimal; both append U+001F. A value that fails to
    // parse appends nothing and still returns true, so it does not stop the load.
    bool ok = false;
    const qulonglong code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toULongLong(&ok, 16)
                                                               : value.toULongLong(&ok, 10);
    if (ok && code > 0xffff)
        return false;
    if (ok && code != 0)
        text->append(QChar(ushort(code)));
    return true;
}

// A decimal integer with an optional sign, blanks around it allowed, as the line numbers of
// locations are written.
bool isDecimalInteger(const QStringRef& text)
{
    // Accepts " -12 " but not "+" or an empty text. Checking the form first lets readLocation tell
    // text that is no number, which adds no location, from a number that is too large, which is an
    // error.
    const QStringRef number = text.trimmed();
    int start = number.startsWith(QLatin1Char('+')) || number.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (start >= number.size())
        return false;
    for (int i = start; i < number.size(); ++i) {
        if (number.at(i) < QLatin1Char('0') || number.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Locations keep their line as an int, so the wider sum has to be checked before it is narrowed.
bool fitsInLine(qint64 line)
{
    return line >= std::numeric_limits<int>::min() && line <= std::numeric_limits<int>::max();
}

} // namespace

TSReader::TSReader(QIODevice& device, ConversionData& cd)
    : QXmlStreamReader(&device)
    , mCd(cd)
{
}

bool TSReader::elementStarts(QLatin1String name) const
{
    return isStartElement() && this->name() == name;
}

// Any token other than characters gives false, a failed read included, so nextChild hands it on to
// its caller.
bool TSReader::isWhiteSpace() const
{
    if (!isCharacters())
        return false;
    for (const QChar c : text()) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// Turns the current token into an error, except for XML comments, which are passed over. An error
// raised by this class is kept, so the first and most precise text survives while the callers
// unwind.
void TSReader::handleError()
{
    if (isComment())
        return;
    if (hasError() && error() == CustomError)
        return;
    // The location and the token are taken before raiseError, which makes the current token
    // invalid.
    const QString location = errorLocation();
    switch (tokenType()) {
    case StartElement:
        raiseError(QStringLiteral("Unexpected tag <%1> %2").arg(quotedPart(name()), location));
        break;
    case Characters:
        raiseError(
            QStringLiteral("Unexpected characters '%1' %2").arg(quotedPart(text()), location));
        break;
    case EntityReference:
        raiseError(QStringLiteral("Unexpected entity '&%1;' %2").arg(quotedPart(name()), location));
        break;
    case ProcessingInstruction:
        raiseError(QStringLiteral("Unexpected processing instruction %1").arg(location));
        break;
    // Mostly reached when the stream reader itself found malformed XML; its message is raised
    // again with the location added.
    default:
        raiseError(QStringLiteral("Parse error %1: %2").arg(location, errorString()));
        break;
    }
}

QString TSReader::quotedPart(const QStringRef& text)
{
    // Copies one character more than QUOTE_LENGTH at the most, so a huge text node is not
    // duplicated for a message; the flag tells that even more followed.
    const int keep = ConversionData::QUOTE_LENGTH + 1;
    return ConversionData::quoted(text.left(keep).toString(), text.size() > keep);
}

QString TSReader::errorLocation() const
{
    // The three-argument arg() replaces all places at once, so a file name that contains "%1" is
    // not expanded.
    return QStringLiteral("at %3:%1:%2")
        .arg(QString::number(lineNumber()), QString::number(columnNumber()), mCd.mSourceFileName);
}

// Collects text up to the end tag of the current element, with byte elements decoded in place:
// a<byte value="x1"/>b gives "a", U+0001, "b". After an error the text gathered so far is
// returned, and callers rely on hasError.
QString TSReader::readContents()
{
    QString result;
    while (!atEnd()) {
        readNext();
        if (isEndElement())
            break;
        if (isCharacters()) {
            result += text();
        } else if (elementStarts(QLatin1String("byte"))) {
            const QStringRef value = attributes().value(QLatin1String("value"));
            if (!decodeTsByteValue(value, &result)) {
                raiseError(QStringLiteral("Byte value '%1' above U+FFFF %2")
                               .arg(quotedPart(value), errorLocation()));
                break;
            }
            // The byte element's own end tag is consumed here; otherwise the loop would take it
            // for the end of the enclosing text.
            readNext();
            if (!isEndElement()) {
                handleError();
                break;
            }
        } else {
            handleError();
            break;
        }
    }
    return result;
}

QString TSReader::readTransContents()
{
    if (attributes().value(QLatin1String("variants")) != QLatin1String("yes"))
        return readContents();
    // An empty first variant leaves no separator behind.
    QStringList variants = readChildTexts(QLatin1String("lengthvariant"), false);
    // Only leading empty variants go: "", "Long", "" becomes "Long" followed by one separator, and
    // a list of empty variants becomes an empty text.
    while (!variants.isEmpty() && variants.first().isEmpty())
        variants.removeFirst();
    return variants.join(QChar(0x9c));
}

QStringList TSReader::readChildTexts(QLatin1String child, bool withVariants)
{
    QStringList texts;
    while (nextChild()) {
        if (!elementStarts(child)) {
            handleError();
            break;
        }
        // Variants are looked for in numerusform children only; a lengthvariant is read as plain
        // text, so variants do not nest.
        texts.append(withVariants ? readTransContents() : readContents());
    }
    return texts;
}

// A comment or a failed read also returns true, so each caller needs a branch that ends in
// handleError; that is where a parse error gets its location.
bool TSReader::nextChild()
{
    while (!atEnd()) {
        readNext();
        if (isEndElement())
            return false;
        if (!isWhiteSpace())
            return true;
    }
    return false;
}

bool TSReader::read(Translator& translator)
{
    while (!atEnd()) {
        readNext();
        // Real TS files carry only a bare document type; entities declared in an internal
        // subset could expand a small file to gigabytes.
        if (isDTD() && XmlUtils::hasInternalSubset(text())) {
            raiseError(QStringLiteral("Unexpected document type declaration with an internal "
                                      "subset %1")
                           .arg(errorLocation()));
            continue;
        }
        if (isStartDocument() || isEndDocument() || isDTD())
            continue;
        if (elementStarts(QLatin1String("TS")))
            readTS(translator);
        else
            handleError();
    }
    // The loops below only stop on an error; this is the one place that reports it and turns it
    // into a false result.
    if (hasError()) {
        mCd.appendError(errorString());
        return false;
    }
    return true;
}

void TSReader::readTS(Translator& translator)
{
    const QXmlStreamAttributes attrs = attributes();
    translator.setLanguageCode(attrs.value(QLatin1String("language")).toString());
    translator.setSourceLanguageCode(attrs.value(QLatin1String("sourcelanguage")).toString());
    // Relative lines count from zero for each file, so nothing may carry over from an earlier TS
    // element.
    mLastLines.clear();
    mCurrentFile.clear();
    mRelativeLocations = false;
    mHaveLocations = false;

    while (nextChild()) {
        if (elementStarts(QLatin1String("defaultcodec"))) {
            // The text is read only to reach the end tag; the warning does not stop the load.
            readElementText();
            mCd.appendError(QStringLiteral("Warning: ignoring <defaultcodec> element"));
        } else if (isStartElement() && name().startsWith(QLatin1String("extra-"))) {
            // The key is copied before readContents moves the reader on, because name() refers to
            // the current token.
            const QString key = name().mid(6).toString();
            translator.setExtra(key, readContents());
        } else if (elementStarts(QLatin1String("dependencies"))) {
            translator.setDependencies(readDependencies());
        } else if (elementStarts(QLatin1String("context"))) {
            readContext(translator);
        } else {
            handleError();
        }
    }
    // A single location without a file name, or with a signed line, makes the whole catalogue
    // relative; absolute needs locations with none of these.
    translator.setLocationsType(mRelativeLocations ? Translator::LocationsRelative
            : mHaveLocations                       ? Translator::LocationsAbsolute
                                                   : Translator::LocationsNone);
}

// More lenient than the other readers: content other than dependency elements is skipped without
// an error. The loop checks the end tag's name because end tags of skipped elements pass through
// it too.
QStringList TSReader::readDependencies()
{
    QStringList dependencies;
    while (!atEnd()) {
        readNext();
        if (isEndElement() && name() == QLatin1String("dependencies"))
            break;
        if (elementStarts(QLatin1String("dependency"))) {
            dependencies.append(attributes().value(QLatin1String("catalog")).toString());
            while (!atEnd() && !isEndElement())
                readNext();
        }
    }
    return dependencies;
}

void TSReader::readContext(Translator& translator)
{
    // A message takes the name read so far, so messages placed before the name element get an
    // empty context.
    QString context;
    while (nextChild()) {
        if (elementStarts(QLatin1String("name")))
            // Byte elements too: the writer uses them in the name as in every text.
            context = readContents();
        else if (elementStarts(QLatin1String("message")))
            readMessage(translator, context);
        else
            handleError();
    }
}

void TSReader::readMessage(Translator& translator, const QString& context)
{
    const QXmlStreamAttributes attrs = attributes();
    TranslatorMessage msg;
    msg.setId(attrs.value(QLatin1String("id")).toString());
    msg.setContext(context);
    // Finished is the default that readTranslation replaces when a type attribute says so. The
    // plural flag must also be set before the children are read, since readTranslation chooses its
    // form by it.
    msg.setType(TranslatorMessage::Finished);
    msg.setPlural(attrs.value(QLatin1String("numerus")) == QLatin1String("yes"));
    QList<QPair<QString, int>> locations;
    QString runningFile = mCurrentFile;

    while (nextChild()) {
        if (!isStartElement()) {
            handleError();
            continue;
        }
        const QStringRef tag = name();
        if (tag == QLatin1String("source"))
            msg.setSourceText(readContents());
        else if (tag == QLatin1String("location"))
            readLocation(locations, runningFile);
        else if (tag == QLatin1String("translation"))
            readTranslation(msg);
        else if (tag == QLatin1String("comment"))
            msg.setComment(readContents());
        else if (tag == QLatin1String("extracomment"))
            msg.setExtraComment(readContents());
        else if (tag == QLatin1String("translatorcomment"))
            msg.setTranslatorComment(readContents());
        else if (tag == QLatin1String("oldsource"))
            msg.setOldSourceText(readContents());
        else if (tag == QLatin1String("oldcomment"))
            msg.setOldComment(readContents());
        else if (tag == QLatin1String("userdata"))
            msg.setUserData(readContents());
        else if (tag.startsWith(QLatin1String("extra-"))) {
            // tag only refers to the reader's current name, so the key is copied before
            // readContents advances.
            const QString key = tag.mid(6).toString();
            msg.setExtra(key, readContents());
        } else
            handleError();
    }
    // A message whose end tag was never reached is dropped.
    if (hasError() || !isEndElement())
        return;
    TranslatorMessage::References refs;
    refs.reserve(locations.size());
    for (const auto& location : qAsConst(locations))
        refs.append(TranslatorMessage::Reference(location.first, location.second));
    msg.setReferences(refs);
    translator.append(msg);
}

void TSReader::readLocation(QList<QPair<QString, int>>& locations, QString& runningFile)
{
    mHaveLocations = true;
    const QXmlStreamAttributes attrs = attributes();
    QString fileName = attrs.value(QLatin1String("filename")).toString();
    if (fileName.isEmpty()) {
        fileName = runningFile;
        mRelativeLocations = true;
    } else {
        if (locations.isEmpty())
            mCurrentFile = fileName;
        runningFile = fileName;
    }
    const QStringRef lineText = attrs.value(QLatin1String("line"));
    if (lineText.isEmpty()) {
        // -1 stands for a location without a line.
        locations.append(qMakePair(fileName, -1));
    } else if (isDecimalInteger(lineText)) {
        bool ok = false;
        const qint64 number = lineText.toLongLong(&ok);
        const bool relative
            = lineText.startsWith(QLatin1Char('+')) || lineText.startsWith(QLatin1Char('-'));
        // Summed in a wider type; no step beyond this leads from one line to another.
        const qint64 widest = qint64(1) << 33;
        // The bound keeps the sum below from overflowing: two int lines are less than 2^32 apart,
        // so a valid step fits. Numbers too long for 64 bits arrive with ok false and are refused
        // as well.
        const bool inRange = ok && (!relative || (number >= -widest && number <= widest));
        const qint64 line = inRange && relative ? mLastLines.value(fileName) + number : number;
        if (!inRange || !fitsInLine(line)) {
            raiseError(QStringLiteral("Location line '%1' out of range %2")
                           .arg(quotedPart(lineText), errorLocation()));
            return;
        }
        // Only signed lines move the file's running line; an absolute one leaves it as it was.
        if (relative) {
            mLastLines[fileName] = int(line);
            mRelativeLocations = true;
        }
        locations.append(qMakePair(fileName, int(line)));
    }
    // Moves to the location's end tag, which nextChild in readMessage would otherwise take for the
    // end of the message.
    readContents();
}

void TSReader::readTranslation(TranslatorMessage& msg)
{
    const QXmlStreamAttributes attrs = attributes();
    const QStringRef type = attrs.value(QLatin1String("type"));
    // A missing or unknown type leaves the message Finished.
    if (type == QLatin1String("unfinished"))
        msg.setType(TranslatorMessage::Unfinished);
    else if (type == QLatin1String("vanished"))
        msg.setType(TranslatorMessage::Vanished);
    else if (type == QLatin1String("obsolete"))
        msg.setType(TranslatorMessage::Obsolete);

    if (!msg.isPlural()) {
        msg.setTranslation(readTransContents());
        return;
    }
    msg.setTranslations(readChildTexts(QLatin1String("numerusform"), true));
}

// Returns false on any read error, with the text appended to cd.
bool loadTS(Translator& translator, QIODevice& device, ConversionData& cd)
{
    TSReader reader(device, cd);
    return reader.read(translator);
}
