#pragma once

#include <QString>

// One path the user dropped on or added to the input list, with what became of it.
class TrInputFileInfos {
public:
    // The language pattern of output paths and file-name patterns.
    static const QString PATTERN_LANG;

    TrInputFileInfos() = default;
    TrInputFileInfos(const QString& path, bool isFolder);

    QString brutSource() const { return mBrutSource; }
    void setBrutSource(const QString& path) { mBrutSource = path; }
    QString errorString() const { return mErrorString; }
    bool errorOccured() const { return mErrorOccured; }
    void setError(const QString& error);
    QString keyEntry() const { return mKeyEntry; }
    void setKeyEntry(const QString& key) { mKeyEntry = key; }
    bool isFolder() const { return mIsFolder; }

private:
    QString mBrutSource;
    QString mErrorString;
    bool mErrorOccured = false;
    QString mKeyEntry;
    bool mIsFolder = false;
};
