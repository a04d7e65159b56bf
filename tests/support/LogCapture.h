#pragma once

#include "LogUtils.h"

#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringList>

// Records every log record sent while it lives. Header-only, so that the support library
// keeps depending on Qt alone; a test that uses it links the foundation library anyway.
class LogCapture {
public:
    struct Record {
        LogUtils::LogType type;
        QString text;
    };

    LogCapture()
    {
        mConnection
            = QObject::connect(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log,
                [this](LogUtils::LogType type, const QString& text, const QString&) {
                    mRecords.append({ type, text });
                });
    }
    ~LogCapture() { QObject::disconnect(mConnection); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many records of the type hold the text.
    int count(LogUtils::LogType type, const QString& part) const
    {
        int found = 0;
        for (const Record& record : mRecords) {
            if (record.type == type && record.text.contains(part)) {
                ++found;
            }
        }
        return found;
    }
    const QList<Record>& records() const { return mRecords; }
    bool isEmpty() const { return mRecords.isEmpty(); }
    QStringList texts() const
    {
        QStringList result;
        for (const Record& record : mRecords)
            result.append(record.text);
        return result;
    }
    void clear() { mRecords.clear(); }

private:
    QList<Record> mRecords;
    QMetaObject::Connection mConnection;
};
