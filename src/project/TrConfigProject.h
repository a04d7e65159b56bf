#pragma once

#include "InputDatas.h"
#include "LangOutputDatas.h"

#include <QList>
#include <QString>

class ProjectConfigBase;

// The translation configuration of a project: its input entries, its type and its languages.
// Runs work on a copy of it.
class TrConfigProject : public Serializable {
public:
    TrConfigProject();

    void sync() override;

    const InputDatas& inputFilesData() const { return mInputFiles; }
    InputDatas& inputFilesData() { return mInputFiles; }
    const LangOutputDatas& langRefSettings() const { return mLangRefs; }
    LangOutputDatas& langRefSettings() { return mLangRefs; }

    LangReferenceData langRefItem() const { return mLangRefs.refLang(); }
    void setLangRefItem(const LangReferenceData& lang) { mLangRefs.setRefLang(lang); }
    QString langIsoCodeReference() const;
    QString patternFileLangReference() const;
    QString typeProject() const { return mTypeProject; }
    void setTypeProject(const QString& key) { mTypeProject = key; }
    // Null, with the reason in error, when the key names no registered type.
    const ProjectConfigBase* projectType(QString* error = nullptr) const;
    // Every project is served by the one service module.
    QString pluginApiKey() const;

    QList<LangOutputEntryData> validLangEntries() const;
    QList<LangOutputEntryData> langTargetEntries() const;
    QList<LangOutputEntryData> allLangRefEntries() const;
    LangOutputEntryData langItemFromIsoCode(const QString& code) const;

    QString replaceLangPattern(const QString& text, const LangOutputEntryData& lang) const;
    QString replaceLangPattern(const QString& text, const QString& isoCode) const;
    QString fixOutputExtension(const QString& path) const;

    // Relative paths of the project are taken from the folder of its file, so a project gives
    // the same targets wherever the program starts; empty while the project has no file.
    QString projectFolder() const { return mProjectFolder; }
    void setProjectFolder(const QString& folder) { mProjectFolder = folder; }
    QString absolutePath(const QString& path) const;
    // The form to store: a path inside the project's folder becomes relative to it, so the
    // project can move; any other path comes back as it is.
    QString relativePath(const QString& path) const;

private:
    InputDatas mInputFiles;
    QString mTypeProject;
    LangOutputDatas mLangRefs;
    QString mProjectFolder;
};
