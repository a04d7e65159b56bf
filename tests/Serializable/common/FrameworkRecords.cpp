/*
 * Names the key under which each record member is stored; a single sync() per record serves
 * reading, writing and exploring, and the calls set the written order.
 */
#include "FrameworkRecords.h"

DialogGeometryFileEntry::DialogGeometryFileEntry()
    : Serializable(false)
{
}

void DialogGeometryFileEntry::sync()
{
    syncMember("key", mKey);
    syncMember("geometry", mGeometry);
    syncMember("splitter", mSplitter);
    syncMember("data", mData);
}

DialogGeometryFile::DialogGeometryFile()
    : Serializable(false)
{
}

void DialogGeometryFile::sync()
{
    syncMember("entries", mEntries);
}

CustomPaletteDatas::CustomPaletteDatas()
    : Serializable(false)
{
}

void CustomPaletteDatas::sync()
{
    syncMember("colors", mColors);
}
