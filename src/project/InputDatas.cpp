/*
 * Keeps a project's ordered input entries and its custom output path, which sync() serializes
 * together. Inserting, moving and removing all find an entry through indexOf(), which compares
 * keys without case. The list holds its own clones, so callers keep the entries they pass in.
 */
#include "InputDatas.h"

#include "InputFileEntryData.h"

#include <QDir>
#include <QFileInfo>

InputDatas::InputDatas()
    : Serializable(false)
{
}

void InputDatas::sync()
{
    syncMember(QStringLiteral("entries"), mEntries);
    syncMember(QStringLiteral("CustomOutputPath"), mCustomOutputPath);
}

// Compares the unicity hash rather than the key, so it can answer differently from indexOf().
bool InputDatas::containstemplate(const InputAbstractEntryData* entry) const
{
    if (!entry) {
        return false;
    }
    const QString hash = entry->unicityPropertyHash();
    for (const InputAbstractEntryData* listed : mEntries.toList()) {
        if (listed->unicityPropertyHash().compare(hash, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

void InputDatas::insertItem(const InputAbstractEntryData* entry)
{
    if (!entry || entry->key().isEmpty()) {
        return;
    }
    const int index = indexOf(entry->key());
    // A known key is updated in place, so the entry keeps its position: inserting "A.ts" while
    // "a.ts" is at 2 overwrites entry 2.
    if (index >= 0) {
        mEntries.at(index)->slowCopy(entry);
        return;
    }
    if (auto* copy = dynamic_cast<InputAbstractEntryData*>(entry->slowClone())) {
        mEntries.append(copy);
    }
}

int InputDatas::indexOf(const QString& key) const
{
    for (int i = 0; i < mEntries.count(); ++i) {
        if (mEntries.at(i)->key().compare(key, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

bool InputDatas::upItem(const QString& key)
{
    const int index = indexOf(key);
    // Leaves out both the first entry and the -1 of an unknown key; the result is true even when
    // nothing moved.
    if (index > 0 && index < mEntries.count()) {
        mEntries.swap(index, index - 1);
    }
    return true;
}

bool InputDatas::downItem(const QString& key)
{
    const int index = indexOf(key);
    // Without the first test, the -1 of an unknown key would pass the second one in a list that
    // has entries.
    if (index >= 0 && index < mEntries.count() - 1) {
        mEntries.swap(index, index + 1);
    }
    return true;
}

void InputDatas::remove(const QString& key)
{
    const int index = indexOf(key);
    if (index >= 0) {
        // removeAt() hands the entry back to the caller, so it is deleted here.
        delete mEntries.removeAt(index);
    }
}

QString InputDatas::validCustomOutputPath(const InputFileEntryData& entry) const
{
    if (mCustomOutputPath.isEmpty()) {
        return QString();
    }
    QString path = mCustomOutputPath;
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    const QString sourceFolder = QFileInfo(entry.sourceInputFile()).absolutePath();
    // The path is tried as given first; when no such folder exists it is placed under the source's
    // folder, so "out/" for "/p/a.ts" gives "/p/out/".
    if (!QDir(path).exists()) {
        if (!entry.isValid()) {
            return QString();
        }
        path = sourceFolder + QLatin1Char('/') + path;
    }
    // Cleaning drops the final slash added above, which would otherwise keep equal folders from
    // matching; the source's own folder counts as no custom path.
    if (QDir::cleanPath(path) == QDir::cleanPath(sourceFolder)) {
        return QString();
    }
    return path;
}
