#pragma once

#include "LogUtils.h"

#include <QObject>
#include <QStringList>

// Collects the log records sent while it lives.
class LogCapture : public QObject {
    Q_OBJECT

public:
    LogCapture();

    // How many records of the type hold the text.
    int count(LogUtils::LogType type, const QString& text) const;
    bool isEmpty() const;
    QStringList texts() const;

private:
    QList<QPair<LogUtils::LogType, QString>> mRecords;
};
