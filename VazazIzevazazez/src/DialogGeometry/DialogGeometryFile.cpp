#include "DialogGeometry/DialogGeometryFile.h"

DialogGeometryFile::DialogGeometryFile()
    : Serializable(false)
{
}

void DialogGeometryFile::sync()
{
    syncMember(QStringLiteral("entries"), mEntries);
}

bool DialogGeometryFile::get(const QString& key, DialogGeometryFileEntry& entry) const
{
    for (const DialogGeometryFileEntry& candidate : mEntries) {
        if (candidate.mKey == key) {
            entry = candidate;
            return true;
        }
    }
    return false;
}

bool DialogGeometryFile::set(const QString& key, const DialogGeometryFileEntry& entry)
{
    DialogGeometryFileEntry copy = entry;
    copy.mKey = key;
    for (DialogGeometryFileEntry& existing : mEntries) {
        if (existing.mKey == key) {
            existing = copy;
            return true;
        }
    }
    mEntries.append(copy);
    return true;
}
