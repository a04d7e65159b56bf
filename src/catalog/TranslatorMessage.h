/*
 * Holds a message of a translation catalogue and the keys that let hash tables find it. The
 * message is a plain value type with accessors; its locations are split between one primary pair
 * and a list of further ones. TMMKey copies the three texts it compares and so stands on its own,
 * while the two pointer keys hold only the address of a message and read it on each comparison or
 * hash. A hash must use no field that its key's equality ignores, or equal keys would be missed in
 * lookups.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One message of a catalogue: the text to translate, its translations per plural form,
// its source locations, its state and the extras the file formats carry through.
class TranslatorMessage {
public:
    enum Type { Unfinished = 0, Finished = 1, Vanished = 2, Obsolete = 3 };

    typedef QMap<QString, QString> ExtraData;

    class Reference {
    public:
        Reference(const QString& fileName, int lineNumber)
            : mFileName(fileName)
            , mLineNumber(lineNumber)
        {
        }
        QString fileName() const { return mFileName; }
        int lineNumber() const { return mLineNumber; }
        // Both parts must match; addReferenceUniq relies on this through QList::contains to spot
        // duplicates.
        bool operator==(const Reference& other) const
        {
            return mFileName == other.mFileName && mLineNumber == other.mLineNumber;
        }
        bool operator!=(const Reference& other) const { return !(*this == other); }

    private:
        QString mFileName;
        int mLineNumber;
    };
    typedef QList<Reference> References;

    TranslatorMessage();
    TranslatorMessage(const QString& context, const QString& sourceText, const QString& comment,
        const QString& userData, const QString& fileName, int lineNumber,
        const QStringList& translations = QStringList(), Type type = Unfinished,
        bool plural = false);

    QString id() const { return mId; }
    void setId(const QString& id) { mId = id; }
    QString context() const { return mContext; }
    void setContext(const QString& context) { mContext = context; }
    QString sourceText() const { return mSourceText; }
    void setSourceText(const QString& sourceText) { mSourceText = sourceText; }
    QString oldSourceText() const { return mOldSourceText; }
    void setOldSourceText(const QString& oldSourceText) { mOldSourceText = oldSourceText; }
    QString comment() const { return mComment; }
    void setComment(const QString& comment) { mComment = comment; }
    QString oldComment() const { return mOldComment; }
    void setOldComment(const QString& oldComment) { mOldComment = oldComment; }
    QString userData() const { return mUserData; }
    void setUserData(const QString& userData) { mUserData = userData; }
    ExtraData extras() const { return mExtras; }
    void setExtras(const ExtraData& extras) { mExtras = extras; }
    QString extraComment() const { return mExtraComment; }
    void setExtraComment(const QString& extraComment) { mExtraComment = extraComment; }
    QString translatorComment() const { return mTranslatorComment; }
    void setTranslatorComment(const QString& translatorComment)
    {
        mTranslatorComment = translatorComment;
    }
    QStringList translations() const { return mTranslations; }
    void setTranslations(const QStringList& translations) { mTranslations = translations; }
    Type type() const { return mType; }
    void setType(Type type) { mType = type; }
    bool isPlural() const { return mPlural; }
    void setPlural(bool plural) { mPlural = plural; }

    QString fileName() const { return mFileName; }
    int lineNumber() const { return mLineNumber; }

    QString translation() const;
    void setTranslation(const QString& translation);
    bool isTranslated() const;

    void addReference(const QString& fileName, int lineNumber);
    void addReferenceUniq(const QString& fileName, int lineNumber);
    void setReferences(const References& references);
    References allReferences() const;
    void clearReferences();

    bool hasExtra(const QString& key) const;
    QString extra(const QString& key) const;
    void setExtra(const QString& key, const QString& value);
    void unsetExtra(const QString& key);

    void dump() const;

private:
    QString mId;
    QString mContext;
    QString mSourceText;
    QString mOldSourceText;
    QString mComment;
    QString mOldComment;
    QString mUserData;
    ExtraData mExtras;
    QString mExtraComment;
    QString mTranslatorComment;
    QStringList mTranslations;
    QString mFileName;
    int mLineNumber;
    // Locations after the primary one, in the order they were added; setReferences fills it from
    // the second element on.
    References mExtraReferences;
    Type mType;
    bool mPlural;
};

// Key of a message by context, source text and comment.
struct TMMKey {
    // The strings are copied, so the key stays usable after the message changes or is destroyed,
    // but it does not follow later edits.
    explicit TMMKey(const TranslatorMessage& msg)
        : context(msg.context())
        , source(msg.sourceText())
        , comment(msg.comment())
    {
    }
    bool operator==(const TMMKey& other) const
    {
        return context == other.context && source == other.source && comment == other.comment;
    }

    QString context;
    QString source;
    QString comment;
};

// Equality settles collisions, and XOR has some by nature: swapping context and source gives the
// same hash, yet operator== tells the two keys apart.
inline uint qHash(const TMMKey& key)
{
    return qHash(key.context) ^ qHash(key.source) ^ qHash(key.comment);
}

// Key of a message inside a catalogue by its id; valid while the message stays in place.
struct TranslatorMessageIdPtr {
    // Keeps the address without taking ownership, so the message must outlive the key and must not
    // be moved by its container.
    explicit TranslatorMessageIdPtr(const TranslatorMessage& msg)
        : ptr(&msg)
    {
    }
    const TranslatorMessage* operator->() const { return ptr; }
    // Compares the ids, not the addresses, so a key made from a separate message finds the stored
    // one with the same id. Two messages with empty ids compare equal.
    bool operator==(const TranslatorMessageIdPtr& other) const { return ptr->id() == other->id(); }

    const TranslatorMessage* ptr;
};

inline uint qHash(const TranslatorMessageIdPtr& key)
{
    // The id is read at each call, so changing it while the key sits in a hash table would leave
    // the key in the wrong bucket.
    return qHash(key->id());
}

// Key of a message inside a catalogue by its content. A message without source text is a
// context comment, so its comment is no part of its identity.
struct TranslatorMessageContentPtr {
    explicit TranslatorMessageContentPtr(const TranslatorMessage& msg)
        : ptr(&msg)
    {
    }
    const TranslatorMessage* operator->() const { return ptr; }
    bool operator==(const TranslatorMessageContentPtr& other) const
    {
        if (ptr->context() != other->context() || ptr->sourceText() != other->sourceText())
            return false;
        // With context "Dlg" and an empty source, comments "a" and "b" give equal keys; with
        // source "Open" in both they differ. TMMKey compares the comment in either case.
        return ptr->sourceText().isEmpty() || ptr->comment() == other->comment();
    }

    const TranslatorMessage* ptr;
};

inline uint qHash(const TranslatorMessageContentPtr& key)
{
    uint hash = qHash(key->context()) ^ qHash(key->sourceText());
    // Mirrors operator==: hashing the comment of a message without source text would give
    // different hashes to keys that compare equal.
    if (!key->sourceText().isEmpty())
        hash ^= qHash(key->comment());
    return hash;
}
