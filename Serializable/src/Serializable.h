#pragma once

#include <QHash>
#include <QString>

class QDomElement;
class QXmlStreamWriter;
class SContext;
class SExplorer;
template <typename T> class SmartList;

// Base of every persistent record. A record names its members once, in sync(), through
// syncMember(key, member); the current context decides whether that writes, reads or explores.
class Serializable {
public:
    typedef Serializable* (*NewInstanceFunction)();

    explicit Serializable(bool withUID);
    Serializable(const Serializable& other);
    Serializable& operator=(const Serializable& other);

    virtual ~Serializable();
    virtual bool save(const QString& path = QString(), QString* error = nullptr);
    virtual QString className() const;
    virtual QString classNameForInstMap() const;
    virtual bool isPolyUse() const;
    virtual void sync() = 0;
    virtual const char* classNameLowLevel();
    virtual void copy(const Serializable* other);

    QString getUID() const;
    bool hasUID() const;
    void setEnabledUID(bool enabled);
    void renewUID();
    static QString generateUniqueId();
    void forceUID(const QString& uid);
    void clearUID();
    void renewRecursiveUID();

    void clearSmartListParent();
    const void* smartListParent() const;
    bool hasValidSmartListParent() const;

    QString getFilepath() const;
    void setFileName(const QString& path);

    void sync(SContext* ctx);
    void explore(SExplorer* explorer);
    template <typename T> void syncMember(const QString& key, T& member);
    bool isReadingMode() const;
    bool isWritingMode() const;
    bool readingObjectWithVersionLowerThan(int version) const;
    QString defaultRootName(const QString& rootName) const;

    bool load(const QString& path = QString());
    bool read(const QString& path, QString* error = nullptr);
    bool write(const QString& path, const QString& rootName = QString(), QString* error = nullptr);
    bool readForcingCreation(const QString& path, QString* error = nullptr);
    bool testUnitAccess(const QString& path, QString* error = nullptr);
    QString toString(const QString& rootName = QString()) const;
    QByteArray toXmlByteArray(const QString& rootName = QString()) const;
    void toXMLWriter(QXmlStreamWriter* writer, const QString& rootName = QString());
    bool fromString(const QString& text);
    void fromDom(QDomElement& element);

    void slowCopy(const Serializable* other);
    Serializable* slowClone() const;
    bool equals(const Serializable* other) const;

    // The class registry: class names of the polymorphic-list items and their factories.
    static QHash<QString, NewInstanceFunction>* mapNewInstanceFunction();
    static bool initClassId(const char* name, NewInstanceFunction factory);
    static Serializable* newInstance(const QString& name);
    static Serializable* newInstanceFromString(const QString& text);
    template <typename T> static T newInstanceFromString(const QString& text);

protected:
    int mClassVersion = 1;
    int mFileVersion = 1;

private:
    template <typename T> friend class SmartList;
    typedef void (*DetachFunction)(void* list, const void* entry);

    QString mUID;
    SContext* mContext = nullptr;
    // Membership of an owning list. The list keeps T* entries; the detach function, given by
    // the list, removes this record's entry without needing to know T.
    void* mSmartListParent = nullptr;
    Serializable* mSmartListAddress = nullptr;
    const void* mSmartListEntry = nullptr;
    DetachFunction mSmartListDetach = nullptr;
    QString mFilePath;
    bool mUIDEnabled = false;

    void copyRecordFields(const Serializable& other);
    // save and load: the given path, else the known one; false (and logged) when neither.
    bool takeFilePath(const QString& path, const char* operation);
    QByteArray writeToBytes(const QString& rootName) const;
};

template <typename T> T Serializable::newInstanceFromString(const QString& text)
{
    Serializable* record = newInstanceFromString(text);
    T typed = dynamic_cast<T>(record);
    if (!typed) {
        delete record;
    }
    return typed;
}

// syncMember needs the whole context; SContext.h defines it after SContext.
#include "SContext.h"
