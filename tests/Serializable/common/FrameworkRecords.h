#pragma once

#include "Serializable.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

// Records shaped like those of the dialog-geometry file and of a colour palette.

class DialogGeometryFileEntry : public Serializable {
public:
    DialogGeometryFileEntry();
    void sync() override;

    QString mKey;
    QByteArray mGeometry;
    QList<int> mSplitter;
    QString mData;
};

class DialogGeometryFile : public Serializable {
public:
    DialogGeometryFile();
    void sync() override;

    QList<DialogGeometryFileEntry> mEntries;
};

class CustomPaletteDatas : public Serializable {
public:
    CustomPaletteDatas();
    void sync() override;

    QList<QColor> mColors;
};
