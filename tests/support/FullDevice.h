#pragma once

#include <QIODevice>

// A device that refuses every write, as a full disk does.
class FullDevice : public QIODevice {
protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;
};
