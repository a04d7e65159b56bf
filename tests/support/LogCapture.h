#pragma once

#include "LogUtils.h"

#include <QMetaObject>
#include <QStringList>

// Collects the text of every log record written while it lives. Header only: the support
// library links Qt alone, the tests that use this link the foundation library.
class LogCapture {
public:
    LogCapture()
    {
        mConnection
            = QObject::connect(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log,
                [this](LogUtils::LogType, const QString& text, const QString&) { mTexts << text; });
    }
    ~LogCapture() { QObject::disconnect(mConnection); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList texts() const { return mTexts; }
    // True when some record holds the text.
    bool contains(const QString& text) const
    {
        for (const QString& record : mTexts) {
            if (record.contains(text))
                return true;
        }
        return false;
    }

private:
    QStringList mTexts;
    QMetaObject::Connection mConnection;
};
