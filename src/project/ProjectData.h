#pragma once

#include "TrConfigProject.h"

// The document of a project file (".rsl").
class ProjectData : public Serializable {
public:
    ProjectData();

    void sync() override;
    bool save(const QString& path = QString(), QString* error = nullptr) override;

    const TrConfigProject& trConfig() const { return mTrConfig; }
    TrConfigProject& trConfig() { return mTrConfig; }
    InputDatas& inputFilesData() { return mTrConfig.inputFilesData(); }
    LangOutputDatas& langRefSettings() { return mTrConfig.langRefSettings(); }
    void setLangRefEntries(const LangOutputDatas& langs) { mTrConfig.langRefSettings() = langs; }
    QString projectVersion() const { return mProjectVersion; }
    bool isValid() const;
    QString pluginApiKey() const { return mTrConfig.pluginApiKey(); }

private:
    // The configuration resolves relative paths from the folder of the file last read or saved.
    void updateProjectFolder();

    TrConfigProject mTrConfig;
    QString mProjectVersion;
};
