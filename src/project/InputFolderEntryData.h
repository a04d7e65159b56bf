#pragma once

#include "InputAbstractEntryData.h"
#include "PolyUseRecord.h"

#include <QSet>

// An input entry for a folder whose translation files, at any depth, are all taken.
class InputFolderEntryData : public InputAbstractEntryData {
    POLY_USE_RECORD(InputFolderEntryData)

public:
    enum TypeOutput {
        OUTPUT_CUSTOM_FOLDER = 0,
        OUTPUT_CUSTOM_GLOBAL_FOLDER = 2,
    };

    InputFolderEntryData();

    void sync() override;

    QString unicityPropertyHash() const override;
    bool isValid() const override;
    QString key() const override;
    QString friendlySourceLabel() const override;
    QString friendlyTargetLabel(const TrConfigProject* config) const override;
    QList<FileTranslationInf> filesToGenerate(const TrConfigProject* config,
        QStringList* problems = nullptr, QStringList* sources = nullptr) const override;
    // Paths relative to the source folder, in the order the file system lists them.
    QStringList filesToTranslate(const TrConfigProject* config) const override;

    QString sourceFolder() const;
    void setSourceFolder(const QString& folder) { mSourceFolder = folder; }
    void setCustomOutPutFolder(const QString& folder) { mOutputFolder = folder; }
    // The entry's own output folder as stored.
    QString outputFolder() const { return mOutputFolder; }
    int typeOutput() const { return mTypeOutput; }
    void setTypeOutput(int type) { mTypeOutput = type; }
    QString outPutFolder(const TrConfigProject* config) const;
    // The output folders of the project's folder entries, for every output language, that lie
    // inside the given folder (with a trailing "/").
    static QStringList outputFoldersInside(const TrConfigProject& config, const QString& folder);

private:
    // The targets of the project's file entries.
    static QSet<QString> fileTargets(const TrConfigProject& config);

    QString mSourceFolder;
    QString mOutputFolder;
    int mTypeOutput = OUTPUT_CUSTOM_GLOBAL_FOLDER;
};
