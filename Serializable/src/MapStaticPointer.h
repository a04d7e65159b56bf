#pragma once

#include <QHash>
#include <QString>

class Serializable;

// Holds the class registry's table; its one instance lives until the exit-time destruction of
// statics, which deletes the table.
class MapStaticPointer {
public:
    MapStaticPointer();
    ~MapStaticPointer();
    MapStaticPointer(const MapStaticPointer&) = delete;
    MapStaticPointer& operator=(const MapStaticPointer&) = delete;

    QHash<QString, Serializable* (*)()>* mMap;
};
