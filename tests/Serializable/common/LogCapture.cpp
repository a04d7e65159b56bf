/*
 * Listens to the shared logger and keeps the type and text of each record in order of arrival,
 * ignoring the signal's third argument.
 */
#include "LogCapture.h"

LogCapture::LogCapture()
{
    // Passing this as the context ends the connection with the object, so the lambda cannot
    // outlive mRecords.
    connect(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log, this,
        [this](LogUtils::LogType type, const QString& text, const QString&) {
            mRecords.append(qMakePair(type, text));
        });
}

int LogCapture::count(LogUtils::LogType type, const QString& text) const
{
    int found = 0;
    for (const auto& record : mRecords) {
        if (record.first == type && record.second.contains(text)) {
            ++found;
        }
    }
    return found;
}

bool LogCapture::isEmpty() const
{
    return mRecords.isEmpty();
}

QStringList LogCapture::texts() const
{
    QStringList result;
    for (const auto& record : mRecords) {
        result.append(record.second);
    }
    return result;
}
