/*
 * Describes a single-file input: where the source is, how its target is named and which folder
 * mode applies. The project handles it through the InputAbstractEntryData interface. The setters
 * store values unchecked, and isValid only tells whether a source has been set.
 */
#pragma once

#include "InputAbstractEntryData.h"
#include "PolyUseRecord.h"

// An input entry for one translation file.
class InputFileEntryData : public InputAbstractEntryData {
    POLY_USE_RECORD(InputFileEntryData)

public:
    // sync() handles the mode as a plain integer, so renumbering these values would change the
    // meaning of saved projects.
    enum TypeOutput {
        OUTPUT_SAME_FOLDER = 0,
        OUTPUT_NONE = 1,
        OUTPUT_CUSTOM_GLOBAL_FOLDER = 2,
    };

    InputFileEntryData();

    void sync() override;

    QString unicityPropertyHash() const override;
    bool isValid() const override;
    QString key() const override;
    QString friendlySourceLabel() const override;
    QString friendlyTargetLabel(const TrConfigProject* config) const override;
    QList<FileTranslationInf> filesToGenerate(const TrConfigProject* config,
        QStringList* problems = nullptr, QStringList* sources = nullptr) const override;
    QStringList filesToTranslate(const TrConfigProject* config) const override;

    QString sourceInputFile() const { return mSourceInputFile; }
    void setSourceInputFile(const QString& path) { mSourceInputFile = path; }
    QString customPatternOutputFile() const { return mCustomPatternOutputFile; }
    void setCustomPatternOutputFile(const QString& pattern) { mCustomPatternOutputFile = pattern; }
    int typeOutput() const { return mTypeOutput; }
    void setTypeOutput(int type) { mTypeOutput = type; }
    QString customFolder() const;
    QString outputCurrentFolderPattern(const TrConfigProject* config) const;

private:
    QString mSourceInputFile;
    QString mCustomPatternOutputFile;
    int mTypeOutput = OUTPUT_SAME_FOLDER;
    bool mTemplate = true;
    QString mCustomFolder;
};
