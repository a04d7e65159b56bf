#include "DialogGeometry/DialogGeometryFileEntry.h"

DialogGeometryFileEntry::DialogGeometryFileEntry()
    : Serializable(false)
{
}

void DialogGeometryFileEntry::sync()
{
    syncMember(QStringLiteral("key"), mKey);
    syncMember(QStringLiteral("geometry"), mGeometry);
    syncMember(QStringLiteral("splitter"), mSplitter);
    syncMember(QStringLiteral("data"), mData);
}

QString DialogGeometryFileEntry::key() const
{
    return mKey;
}
