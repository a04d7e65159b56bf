#pragma once

#include "Serializable.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What one dialog keeps between runs: its window geometry, the sizes of its main splitter
// and the text of its custom record.
class DialogGeometryFileEntry : public Serializable {
public:
    DialogGeometryFileEntry();

    void sync() override;

    QString key() const;

    QString mKey;
    QByteArray mGeometry;
    QList<int> mSplitter;
    QString mData;
};
