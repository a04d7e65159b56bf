/*
 * Names the stored members of the project tree and of the list of service entries. ProjectData
 * holds the translation setup, which holds the languages and the input files, so syncing the root
 * reaches the rest through nested records. Derived records call the sync() of their base first,
 * which puts the shared keys ahead of their own in the output.
 */
#include "ProjectRecords.h"

LangOutputEntryBaseData::LangOutputEntryBaseData()
    : Serializable(false)
{
}

void LangOutputEntryBaseData::sync()
{
    syncMember("iso_code", mIsoCode);
    syncMember("LangFilePatternCode", mLangFilePatternCode);
}

void LangOutputEntryData::sync()
{
    LangOutputEntryBaseData::sync();
    syncMember("Enabled", mEnabled);
}

LangOutputDatas::LangOutputDatas()
    : Serializable(false)
{
}

void LangOutputDatas::sync()
{
    syncMember("ref_lng", mRefLng);
    syncMember("entries", mEntries);
}

InputAbstractEntryData::InputAbstractEntryData()
    : Serializable(false)
{
    // Turns the UID on for file and folder entries alike, although the base is constructed with
    // false.
    setEnabledUID(true);
}

// Empty, but both derived classes call it, so a key added here would reach both.
void InputAbstractEntryData::sync() { }

POLY_USE_RECORD_DEFINE(InputFileEntryData);

void InputFileEntryData::sync()
{
    InputAbstractEntryData::sync();
    syncMember("SourceInputFile", mSourceInputFile);
    syncMember("CustomPatternOutputFile", mCustomPatternOutputFile);
    syncMember("TypeOutput", mTypeOutput);
    // Members are matched by key, so renaming this one would leave the value in existing files
    // unread.
    syncMember("mCustomFolder", mCustomFolder);
}

POLY_USE_RECORD_DEFINE(InputFolderEntryData);

void InputFolderEntryData::sync()
{
    InputAbstractEntryData::sync();
    syncMember("source_folder", mSourceFolder);
    syncMember("TypeOutput", mTypeOutput);
    syncMember("output_folder", mOutputFolder);
}

InputDatas::InputDatas()
    : Serializable(false)
{
}

void InputDatas::sync()
{
    syncMember("entries", mEntries);
    syncMember("CustomOutputPath", mCustomOutputPath);
}

TrConfigProject::TrConfigProject()
    : Serializable(false)
{
}

void TrConfigProject::sync()
{
    syncMember("lang_refs", mLangRefs);
    syncMember("input_files", mInputFiles);
    syncMember("TypeProject", mTypeProject);
}

ProjectData::ProjectData()
    : Serializable(false)
{
}

void ProjectData::sync()
{
    syncMember("tr_config", mTrConfig);
    syncMember("ProjectVersion", mProjectVersion);
}

TrApiAppSettingsEntry::TrApiAppSettingsEntry()
    : Serializable(false)
{
}

void TrApiAppSettingsEntry::sync()
{
    syncMember("key_plugin", mKeyPlugin);
}

TrApiAppSettings::TrApiAppSettings()
    : Serializable(false)
{
}

void TrApiAppSettings::sync()
{
    syncMember("entries", mEntries);
}
