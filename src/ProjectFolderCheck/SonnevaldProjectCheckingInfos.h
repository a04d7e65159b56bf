#pragma once

#include <QString>

// What a check of a folder of another product found; a plain value, copied freely.
class SonnevaldProjectCheckingInfos {
public:
    static const QString APP_KEY_V1;
    static const QString APP_KEY_SONNEVALD4;
    static const QString APP_KEY_SONNEVALDGRID;

    SonnevaldProjectCheckingInfos() = default;
    explicit SonnevaldProjectCheckingInfos(const QString& input);

    QString input() const { return mInput; }
    void setInput(const QString& input) { mInput = input; }

    bool isValid() const { return mIsValid; }
    void setIsValid(bool valid) { mIsValid = valid; }

    bool isFolder() const { return mIsFolder; }
    void setIsFolder(bool folder) { mIsFolder = folder; }

    // Only a found project has a corrected path, so setting one marks the record valid.
    QString correctInput() const { return mCorrectInput; }
    void setCorrectInput(const QString& path);

    QString errorString() const { return mErrorString; }
    void setErrorString(const QString& error) { mErrorString = error; }

    QString projectName() const { return mProjectName; }
    void setProjectName(const QString& name) { mProjectName = name; }

    QString originApplication() const { return mOriginApplication; }
    void setOriginApplication(const QString& key) { mOriginApplication = key; }

private:
    QString mInput;
    bool mIsValid = false;
    bool mIsFolder = false;
    QString mCorrectInput;
    QString mErrorString;
    QString mProjectName;
    QString mOriginApplication;
};
