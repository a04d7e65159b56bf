#pragma once

#include <QString>

// The answer to one request: a translation, an error, or neither.
class TrOutputItem {
public:
    TrOutputItem() = default;

    QString errorString() const { return mErrorString; }
    bool errorOccured() const { return mErrorOccured; }
    bool success() const { return mSuccess; }
    void setError(const QString& error);
    void setTranslation(const QString& text);
    // A failure for a request that never reached the service (the run was cancelled or
    // halted first): nothing was sent or paid for.
    void setNotSent(const QString& reason);
    bool notSent() const { return mNotSent; }

    QString mText;
    QString mErrorString;
    bool mErrorOccured = false;
    bool mSuccess = false;
    bool mNotSent = false;
};
