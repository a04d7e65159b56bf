/*
 * Allocates an empty table of factory functions and frees it on destruction.
 */
#include "MapStaticPointer.h"

MapStaticPointer::MapStaticPointer()
    : mMap(new QHash<QString, Serializable* (*)()>())
{
}

MapStaticPointer::~MapStaticPointer()
{
    delete mMap;
}
