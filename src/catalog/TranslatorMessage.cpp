/*
 * Stores and edits one catalogue message: its texts, its translations per plural form and its
 * source locations. The first location sits in the file name and line number fields and later ones
 * in a separate list, so the methods that add, replace, list or clear locations must keep the two
 * in step. An empty file name means there is no first location, and that test decides where a new
 * one goes.
 */
#include "TranslatorMessage.h"

#include <QDebug>

TranslatorMessage::TranslatorMessage()
    : mLineNumber(-1)
    , mType(Unfinished)
    , mPlural(false)
{
}

TranslatorMessage::TranslatorMessage(const QString& context, const QString& sourceText,
    const QString& comment, const QString& userData, const QString& fileName, int lineNumber,
    const QStringList& translations, Type type, bool plural)
    : mContext(context)
    , mSourceText(sourceText)
    , mComment(comment)
    , mUserData(userData)
    , mTranslations(translations)
    , mFileName(fileName)
    , mLineNumber(lineNumber)
    , mType(type)
    , mPlural(plural)
{
}

QString TranslatorMessage::translation() const
{
    return mTranslations.isEmpty() ? QString() : mTranslations.first();
}

// The given text becomes the sole entry, so any further plural forms are dropped.
void TranslatorMessage::setTranslation(const QString& translation)
{
    mTranslations = QStringList(translation);
}

// One filled plural form is enough: the list "", "x" gives true, while a single "" or an empty
// list gives false. The type plays no part in the answer.
bool TranslatorMessage::isTranslated() const
{
    for (const QString& text : mTranslations) {
        if (!text.isEmpty())
            return true;
    }
    return false;
}

void TranslatorMessage::addReference(const QString& fileName, int lineNumber)
{
    if (mFileName.isEmpty()) {
        mFileName = fileName;
        mLineNumber = lineNumber;
    } else {
        mExtraReferences.append(Reference(fileName, lineNumber));
    }
}

// Unlike addReference, a pair equal to the first location or to a stored one is ignored. Both
// places are compared, since the extra list does not repeat the first location.
void TranslatorMessage::addReferenceUniq(const QString& fileName, int lineNumber)
{
    if (mFileName.isEmpty()) {
        mFileName = fileName;
        mLineNumber = lineNumber;
        return;
    }
    if (fileName == mFileName && lineNumber == mLineNumber)
        return;
    const Reference ref(fileName, lineNumber);
    if (!mExtraReferences.contains(ref))
        mExtraReferences.append(ref);
}

void TranslatorMessage::setReferences(const References& references)
{
    if (references.isEmpty()) {
        clearReferences();
        return;
    }
    mFileName = references.first().fileName();
    mLineNumber = references.first().lineNumber();
    // With one reference mid(1) is empty, which also drops the extras held before.
    mExtraReferences = references.mid(1);
}

TranslatorMessage::References TranslatorMessage::allReferences() const
{
    References refs;
    if (mFileName.isEmpty())
        return refs;
    refs.reserve(1 + mExtraReferences.size());
    refs.append(Reference(mFileName, mLineNumber));
    refs.append(mExtraReferences);
    return refs;
}

// Brings back the location state of a default-constructed message: no file name, line -1, no
// extras.
void TranslatorMessage::clearReferences()
{
    mFileName.clear();
    mLineNumber = -1;
    mExtraReferences.clear();
}

bool TranslatorMessage::hasExtra(const QString& key) const
{
    return mExtras.contains(key);
}

QString TranslatorMessage::extra(const QString& key) const
{
    return mExtras.value(key);
}

void TranslatorMessage::setExtra(const QString& key, const QString& value)
{
    mExtras.insert(key, value);
}

void TranslatorMessage::unsetExtra(const QString& key)
{
    mExtras.remove(key);
}

void TranslatorMessage::dump() const
{
    qDebug().nospace() << "\nId                : " << mId << "\nContext           : " << mContext
                       << "\nSource            : " << mSourceText
                       << "\nComment           : " << mComment
                       << "\nUserData          : " << mUserData
                       << "\nExtraComment      : " << mExtraComment
                       << "\nTranslatorComment : " << mTranslatorComment
                       << "\nTranslations      : " << mTranslations
                       << "\nFileName          : " << mFileName
                       << "\nLineNumber        : " << mLineNumber
                       << "\nType              : " << int(mType)
                       << "\nPlural            : " << mPlural
                       << "\nExtra             : " << mExtras;
}
