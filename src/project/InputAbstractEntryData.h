#pragma once

#include "FileTranslationInf.h"
#include "Serializable.h"

#include <QList>
#include <QStringList>

class TrConfigProject;

// An input entry of a project: what it translates and the targets it produces. Its unique
// identifier is its key.
class InputAbstractEntryData : public Serializable {
public:
    InputAbstractEntryData();

    virtual QString unicityPropertyHash() const = 0;
    virtual bool isValid() const = 0;
    virtual QString key() const = 0;
    virtual QString friendlySourceLabel() const = 0;
    virtual QString friendlyTargetLabel(const TrConfigProject* config) const = 0;
    // Targets that would overwrite their source or escape through a language code are left
    // out; why is appended to problems when given. sources, when given, gets what
    // filesToTranslate() gives, from the same listing.
    virtual QList<FileTranslationInf> filesToGenerate(const TrConfigProject* config,
        QStringList* problems = nullptr, QStringList* sources = nullptr) const = 0;
    virtual QStringList filesToTranslate(const TrConfigProject* config) const = 0;

    // The target languages the entry is generated for: all of the project's.
    QList<LangOutputEntryData> filterLangsEntries(const TrConfigProject& config) const;

protected:
    // The folder with one "/" at its end; an empty folder stays empty.
    static QString withSlash(const QString& folder);
    // False, with the reason in problems, when the project names no registered type.
    static bool acceptProjectType(const TrConfigProject* config, QStringList* problems);
    // A language code is never a path: one holding a separator or ".." is refused.
    static bool acceptLangCode(const LangOutputEntryData& lang, QStringList* problems);
    // The last step of every target listing: the record is kept unless its target is unsafe.
    static void appendTarget(QList<FileTranslationInf>& records, const FileTranslationInf& record,
        QStringList* problems);
};
