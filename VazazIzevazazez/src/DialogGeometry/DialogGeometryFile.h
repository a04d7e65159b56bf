#pragma once

#include "DialogGeometry/DialogGeometryFileEntry.h"
#include "Serializable.h"

#include <QList>
#include <QString>

// The content of "dialog_geometry.xml": one entry per dialog key, in file order.
class DialogGeometryFile : public Serializable {
public:
    DialogGeometryFile();

    void sync() override;

    bool get(const QString& key, DialogGeometryFileEntry& entry) const;
    // Replaces the entry of that key in place, so entries keep their order; else appends.
    bool set(const QString& key, const DialogGeometryFileEntry& entry);

    QList<DialogGeometryFileEntry> mEntries;
};
