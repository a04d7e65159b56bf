/*
 * Saves, loads, clones and compares records. The file, string and DOM operations build an SContext
 * on the stack and lead to sync(SContext*), which keeps the context in mContext, deals with UID
 * and version, then runs the record's own sync(), whose syncMember calls go back to the context.
 * Cloning and comparing reuse the XML text. newInstanceFromString turns a root tag into an object
 * through a registry of factories, which initClassId has to fill beforehand. A record also takes
 * itself out of its owning list when destroyed.
 */
#include "Serializable.h"

#include "FileUtils.h"
#include "MapStaticPointer.h"
#include "SExplorerRenewUidRecursive.h"
#include "StringUtils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <typeinfo>

Serializable::Serializable(bool withUID)
{
    if (withUID) {
        // Set first, because renewUID() does nothing while this is false.
        mUIDEnabled = true;
        renewUID();
    }
}

// List membership belongs to the record's own address: a copy is never a member, and an
// assigned record stays a member of its own list (or of none).
Serializable::Serializable(const Serializable& other)
{
    copyRecordFields(other);
}

Serializable& Serializable::operator=(const Serializable& other)
{
    if (this != &other) {
        copyRecordFields(other);
    }
    return *this;
}

void Serializable::copyRecordFields(const Serializable& other)
{
    mClassVersion = other.mClassVersion;
    mFileVersion = other.mFileVersion;
    mUID = other.mUID;
    mContext = other.mContext;
    mFilePath = other.mFilePath;
    mUIDEnabled = other.mUIDEnabled;
}

Serializable::~Serializable()
{
    // Only the base part of the object is left at this point, so the list's item type can't be
    // recovered from it. The stored function and entry address let the list drop its pointer,
    // which would otherwise dangle.
    if (hasValidSmartListParent()) {
        mSmartListDetach(mSmartListParent, mSmartListEntry);
    }
}

bool Serializable::save(const QString& path, QString* error)
{
    if (!takeFilePath(path, "Serializable::save")) {
        return false;
    }
    if (!FileUtils::old::forceDirectoryCreationForAFile(mFilePath, error)) {
        return false;
    }
    return write(mFilePath, QString(), error);
}

bool Serializable::takeFilePath(const QString& path, const char* operation)
{
    if (!path.isEmpty()) {
        // The path is remembered even if the operation that follows fails.
        mFilePath = path;
    }
    if (mFilePath.isEmpty()) {
        LOG_WARN_DEV << operation << "fileNameNotSet";
        return false;
    }
    return true;
}

QString Serializable::className() const
{
    // typeid on a polymorphic object gives its actual class, so derived records get their own name
    // without overriding this.
    return TypeUtils::name(typeid(*this).name());
}

QString Serializable::classNameForInstMap() const
{
    // A class used in polymorphic lists has to override this with its registered name: SContext
    // writes it as the class attribute and SmartList finds the factory by it.
    return QStringLiteral("NOT_POLY_USE");
}

bool Serializable::isPolyUse() const
{
    return false;
}

const char* Serializable::classNameLowLevel()
{
    return "";
}

void Serializable::copy(const Serializable* other)
{
    // Copies the base fields only, UID and file path included; a derived class has to override
    // copy() to carry its own members.
    Serializable::operator=(*other);
}

QString Serializable::getUID() const
{
    return mUID;
}

bool Serializable::hasUID() const
{
    return mUIDEnabled;
}

void Serializable::setEnabledUID(bool enabled)
{
    // Enabling an already enabled UID keeps it; only the change from off to on draws a new one.
    if (enabled && !mUIDEnabled) {
        mUIDEnabled = true;
        renewUID();
    } else if (!enabled) {
        clearUID();
    }
}

void Serializable::renewUID()
{
    if (mUIDEnabled) {
        mUID = generateUniqueId();
    }
}

QString Serializable::generateUniqueId()
{
    return StringUtils::generateUUID();
}

void Serializable::forceUID(const QString& uid)
{
    // Has to come before the assignment, since enabling may generate a UID that would overwrite
    // the given one.
    setEnabledUID(true);
    mUID = uid;
}

void Serializable::clearUID()
{
    mUIDEnabled = false;
    mUID.clear();
}

void Serializable::renewRecursiveUID()
{
    // The walk follows sync(), so a nested record that its parent does not name there keeps its
    // old UID.
    SExplorerRenewUidRecursive explorer;
    explorer.explore(*this);
}

void Serializable::clearSmartListParent()
{
    // The other membership fields may keep old values, because hasValidSmartListParent() asks for
    // a non-null parent first.
    mSmartListParent = nullptr;
}

const void* Serializable::smartListParent() const
{
    return mSmartListParent;
}

bool Serializable::hasValidSmartListParent() const
{
    return mSmartListParent && mSmartListAddress == this;
}

QString Serializable::getFilepath() const
{
    return mFilePath;
}

void Serializable::setFileName(const QString& path)
{
    mFilePath = path;
}

void Serializable::sync(SContext* ctx)
{
    // Contexts live on the stack of one operation: once it is over the record must not keep
    // pointing at it, or isReadingMode() would read a dead object.
    SContext* const previous = mContext;
    mContext = ctx;
    switch (ctx->mode()) {
    case SContext::WriteMode:
        if (mUIDEnabled) {
            ctx->writeCurrentUID(mUID);
        }
        // Version 1 is the default and is not written.
        if (mClassVersion > 1) {
            ctx->writeCurrentVersion(mClassVersion);
        }
        break;
    case SContext::ReadMode: {
        const QString uid = ctx->readCurrentUID();
        // An empty result leaves the record's present UID in place, for instance the one drawn by
        // the constructor.
        if (!uid.isEmpty()) {
            mUID = uid;
        }
        // Set before sync() runs, so that the record can choose by version which members to read.
        mFileVersion = ctx->readCurrentVersion();
        break;
    }
    case SContext::ExploreMode:
        ctx->handle(*this);
        break;
    }
    sync();
    // The earlier context comes back rather than null, so that an operation nested in another on
    // the same record, such as toString() called from within sync(), does not cut off the outer
    // one.
    mContext = previous;
}

void Serializable::explore(SExplorer* explorer)
{
    sync(explorer);
}

bool Serializable::isReadingMode() const
{
    return mContext && mContext->mode() == SContext::ReadMode;
}

bool Serializable::isWritingMode() const
{
    return mContext && mContext->mode() == SContext::WriteMode;
}

bool Serializable::readingObjectWithVersionLowerThan(int version) const
{
    // With a file version of 2, asking for 3 gives true and asking for 2 gives false. Outside a
    // read the answer is false, whatever version an earlier read left behind.
    return isReadingMode() && mFileVersion < version;
}

// The class name is the fallback because newInstanceFromString looks the root tag up in the
// registry.
QString Serializable::defaultRootName(const QString& rootName) const
{
    return rootName.isEmpty() ? className() : rootName;
}

bool Serializable::load(const QString& path)
{
    return takeFilePath(path, "Serializable::load") && read(mFilePath);
}

bool Serializable::read(const QString& path, QString* error)
{
    mFilePath = path;
    SContext ctx(SContext::ReadMode);
    // A file that does not parse leaves the record, and above all its lists, as it was.
    if (!ctx.fromToFile(path, error)) {
        return false;
    }
    // The root's tag name is not compared with the class, and single values absent from the file
    // keep what the record held.
    sync(&ctx);
    return true;
}

bool Serializable::write(const QString& path, const QString& rootName, QString* error)
{
    mFilePath = path;
    SContext ctx(SContext::WriteMode);
    if (!ctx.fromToFile(path, error)) {
        return false;
    }
    ctx.sync(defaultRootName(rootName), *this);
    return ctx.commit(error);
}

// Tries a plain read first. When there was no file to read, it writes the record's present values
// as a new file and reads that back, so success means the file exists and parses.
bool Serializable::readForcingCreation(const QString& path, QString* error)
{
    const QFileInfo info(path);
    const bool existingFile = info.isFile() && info.isReadable();
    if (read(path, error)) {
        return true;
    }
    // A damaged file is the user's data: it is reported, never replaced by default values.
    if (existingFile) {
        return false;
    }
    if (!FileUtils::old::forceDirectoryCreationForAFile(path, error)) {
        return false;
    }
    if (!write(path, QString(), error)) {
        // Replaces the reason stored by write() with a message that names the path.
        if (error) {
            *error = QCoreApplication::translate("Serializable", "Error during creation file ! %1")
                         .arg(path);
        }
        return false;
    }
    if (!read(path, error)) {
        if (error) {
            *error = QCoreApplication::translate("Serializable", "Error during reading file ! %1")
                         .arg(path);
        }
        return false;
    }
    return true;
}

bool Serializable::testUnitAccess(const QString&, QString*)
{
    return true;
}

QByteArray Serializable::writeToBytes(const QString& rootName) const
{
    // Writing changes nothing but the current-context pointer.
    Serializable* self = const_cast<Serializable*>(this);
    // Declared before the context so that it is destroyed after it; the context still writes to
    // the buffer when it ends the document.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SContext ctx(SContext::WriteMode);
    ctx.fromToDevice(&buffer);
    ctx.sync(defaultRootName(rootName), *self);
    // Taken before the context ends the document, so without the final line feed.
    return buffer.data();
}

QString Serializable::toString(const QString& rootName) const
{
    return QString::fromUtf8(writeToBytes(rootName));
}

QByteArray Serializable::toXmlByteArray(const QString& rootName) const
{
    return writeToBytes(rootName);
}

void Serializable::toXMLWriter(QXmlStreamWriter* writer, const QString& rootName)
{
    SContext ctx(SContext::WriteMode, true);
    ctx.setWriter(*writer);
    ctx.sync(defaultRootName(rootName), *this);
}

bool Serializable::fromString(const QString& text)
{
    // QBuffer works on this array directly, so it has to live as long as the buffer.
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SContext ctx(SContext::ReadMode);
    if (!ctx.fromToDevice(&buffer)) {
        return false;
    }
    sync(&ctx);
    return true;
}

void Serializable::fromDom(QDomElement& element)
{
    SContext ctx(SContext::ReadMode);
    ctx.fromDomElement(element);
    sync(&ctx);
}

// Goes through XML, so only what sync() names is carried over; other must not be null.
void Serializable::slowCopy(const Serializable* other)
{
    fromString(other->toString());
}

// Gives null when the class name is not registered; otherwise the caller owns the clone.
Serializable* Serializable::slowClone() const
{
    return newInstanceFromString(toString());
}

// Compares the XML text, so members left out of sync() do not count. An enabled UID is handed to
// the context for writing, so records that differ only in their UID are not equal.
bool Serializable::equals(const Serializable* other) const
{
    return other && toString() == other->toString();
}

QHash<QString, Serializable::NewInstanceFunction>* Serializable::mapNewInstanceFunction()
{
    // Built on the first call, so static initialisers in any source file can register classes
    // whatever order they run in.
    static MapStaticPointer holder;
    return holder.mMap;
}

bool Serializable::initClassId(const char* name, NewInstanceFunction factory)
{
    // Registering a name again replaces its earlier factory.
    mapNewInstanceFunction()->insert(QString::fromUtf8(name), factory);
    return true;
}

// An unknown name gives null; otherwise the caller owns the new object.
Serializable* Serializable::newInstance(const QString& name)
{
    const NewInstanceFunction factory = mapNewInstanceFunction()->value(name, nullptr);
    return factory ? factory() : nullptr;
}

Serializable* Serializable::newInstanceFromString(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SContext ctx(SContext::ReadMode);
    ctx.fromToDevice(&buffer);
    QDomElement root = ctx.currentElement();
    const QString name = root.tagName();
    // A null element has an empty tag name, so text that gave no root element ends here.
    if (name.isEmpty()) {
        return nullptr;
    }
    Serializable* record = newInstance(name);
    if (record) {
        record->fromDom(root);
        return record;
    }
    // Tells a registered name whose factory gave no object from a name that was never registered.
    if (mapNewInstanceFunction()->contains(name)) {
        LOG_WARN_DEV << QStringLiteral(" %1 est bien POLY_USE mais n'est pas instanciable "
                                       "dynamiquement dans cette portion de code (dll)")
                            .arg(name);
    } else {
        LOG_WARN_DEV << QStringLiteral(" %1 is not POLY_USE").arg(name);
    }
    return nullptr;
}
