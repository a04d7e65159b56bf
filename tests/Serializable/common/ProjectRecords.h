#pragma once

#include "PolyUseRecord.h"
#include "Serializable.h"
#include "SmartList.h"

#include <QList>
#include <QString>

// Records shaped like those of the project document and the service settings: the element
// types of the lists are the real names, so the written type texts can be checked.

class LangOutputEntryBaseData : public Serializable {
public:
    LangOutputEntryBaseData();
    void sync() override;

    QString mIsoCode;
    QString mLangFilePatternCode;
};

class LangReferenceData : public LangOutputEntryBaseData { };

class LangOutputEntryData : public LangOutputEntryBaseData {
public:
    void sync() override;

    bool mEnabled = true;
};

class LangOutputDatas : public Serializable {
public:
    LangOutputDatas();
    void sync() override;

    LangReferenceData mRefLng;
    QList<LangOutputEntryData> mEntries;
};

class InputAbstractEntryData : public Serializable {
public:
    void sync() override;

protected:
    InputAbstractEntryData();
};

class InputFileEntryData : public InputAbstractEntryData {
    POLY_USE_RECORD(InputFileEntryData)

public:
    void sync() override;

    QString mSourceInputFile;
    QString mCustomPatternOutputFile;
    int mTypeOutput = 0;
    QString mCustomFolder;
};

class InputFolderEntryData : public InputAbstractEntryData {
    POLY_USE_RECORD(InputFolderEntryData)

public:
    void sync() override;

    QString mSourceFolder;
    int mTypeOutput = 0;
    QString mOutputFolder;
};

class InputDatas : public Serializable {
public:
    InputDatas();
    void sync() override;

    SmartList<InputAbstractEntryData*> mEntries;
    QString mCustomOutputPath;
};

class TrConfigProject : public Serializable {
public:
    TrConfigProject();
    void sync() override;

    LangOutputDatas mLangRefs;
    InputDatas mInputFiles;
    QString mTypeProject;
};

class ProjectData : public Serializable {
public:
    ProjectData();
    void sync() override;

    TrConfigProject mTrConfig;
    QString mProjectVersion;
};

class TrApiAppSettingsEntry : public Serializable {
public:
    void sync() override;

    QString mKeyPlugin;

protected:
    TrApiAppSettingsEntry();
};

// Registered from its own object file, which nothing else references: it reaches the registry
// only because the library is linked whole.
class TrApiSettings_Deepl : public TrApiAppSettingsEntry {
    POLY_USE_RECORD(TrApiSettings_Deepl)

public:
    TrApiSettings_Deepl();
    void sync() override;

    QString mAuthKey;
    bool mFreeApi = true;
};

class TrApiAppSettings : public Serializable {
public:
    TrApiAppSettings();
    void sync() override;

    SmartList<TrApiAppSettingsEntry*> mEntries;
};
