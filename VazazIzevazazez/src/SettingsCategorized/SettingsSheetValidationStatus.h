#pragma once

#include <QString>

// Why a sheet refused to be saved.
class SettingsSheetValidationStatus {
public:
    void setErrorString(const QString& text);
    QString errorString() const;

private:
    QString mErrorString;
};
