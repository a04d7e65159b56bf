/*
 * Holds the checks that input entries share when they list their targets: the project's type, a
 * language code used in a path, and a target that is its own source. A refusal returns false or
 * adds no record, and its reason goes to problems when the caller gave a list.
 */
#include "InputAbstractEntryData.h"

#include "TrConfigProject.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

InputAbstractEntryData::InputAbstractEntryData()
    : Serializable(false)
{
    setEnabledUID(true);
}

QList<LangOutputEntryData> InputAbstractEntryData::filterLangsEntries(
    const TrConfigProject& config) const
{
    return config.langTargetEntries();
}

QString InputAbstractEntryData::withSlash(const QString& folder)
{
    // A slash added to an empty folder would turn it into the root; "out" becomes "out/" and
    // "out/" is kept.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) {
        return folder;
    }
    return folder + QLatin1Char('/');
}

void InputAbstractEntryData::appendTarget(
    QList<FileTranslationInf>& records, const FileTranslationInf& record, QStringList* problems)
{
    // Both paths are made absolute and cleaned before they are compared, so "a/../fr.ts" and
    // "fr.ts" count as the same file.
    const QString source = QDir::cleanPath(QFileInfo(record.sourceFile()).absoluteFilePath());
    const QString target = QDir::cleanPath(QFileInfo(record.targetFile()).absoluteFilePath());
    if (source == target) {
        if (problems) {
            problems->append(QCoreApplication::translate("InputAbstractEntryData",
                "Target %1 is its own source file, it is not written (language %2) !")
                                 .arg(record.targetFile(), record.targetLang().langIsoCode()));
        }
        return;
    }
    records.append(record);
}

bool InputAbstractEntryData::acceptProjectType(const TrConfigProject* config, QStringList* problems)
{
    QString error;
    // The lookup writes its own reason into error when it finds no type, and that text is passed
    // on unchanged.
    if (config->projectType(&error)) {
        return true;
    }
    if (problems) {
        problems->append(error);
    }
    return false;
}

bool InputAbstractEntryData::acceptLangCode(const LangOutputEntryData& lang, QStringList* problems)
{
    if (LangOutputEntryBaseData::isSafeFileCode(lang.langPatternFile())) {
        return true;
    }
    if (problems) {
        problems->append(QCoreApplication::translate("InputAbstractEntryData",
            "Language code '%1' cannot be part of a file path, its targets are not written !")
                             .arg(lang.langPatternFile()));
    }
    return false;
}
