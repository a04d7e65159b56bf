#include "InputFolderEntryData.h"

#include "FileUtils.h"
#include "ProjectConfigBase.h"
#include "TrConfigProject.h"

#include <QCoreApplication>

namespace {
[[maybe_unused]] const bool registered
    = Serializable::initClassId("InputFolderEntryData", &InputFolderEntryData::newInstance);
} // namespace

InputFolderEntryData::InputFolderEntryData() = default;

Serializable* InputFolderEntryData::newInstance()
{
    return new InputFolderEntryData();
}

QString InputFolderEntryData::className() const
{
    return QStringLiteral("InputFolderEntryData");
}

QString InputFolderEntryData::classNameForInstMap() const
{
    return className();
}

bool InputFolderEntryData::isPolyUse() const
{
    return true;
}

void InputFolderEntryData::sync()
{
    syncMember(QStringLiteral("source_folder"), mSourceFolder);
    syncMember(QStringLiteral("TypeOutput"), mTypeOutput);
    syncMember(QStringLiteral("output_folder"), mOutputFolder);
}

const char* InputFolderEntryData::classNameLowLevel()
{
    return "InputFolderEntryData";
}

void InputFolderEntryData::copy(const Serializable* other)
{
    if (const auto* source = dynamic_cast<const InputFolderEntryData*>(other)) {
        *this = *source;
        clearSmartListParent();
    }
}

QString InputFolderEntryData::unicityPropertyHash() const
{
    return mSourceFolder;
}

bool InputFolderEntryData::isValid() const
{
    return !mSourceFolder.isEmpty();
}

QString InputFolderEntryData::key() const
{
    return getUID();
}

QString InputFolderEntryData::friendlySourceLabel() const
{
    return sourceFolder();
}

QString InputFolderEntryData::friendlyTargetLabel(const TrConfigProject* config) const
{
    return outPutFolder(config);
}

QString InputFolderEntryData::sourceFolder() const
{
    return withSlash(mSourceFolder);
}

QString InputFolderEntryData::outPutFolder(const TrConfigProject* config) const
{
    QString folder = mOutputFolder;
    if (mTypeOutput == OUTPUT_CUSTOM_GLOBAL_FOLDER) {
        folder = config ? config->inputFilesData().customOutputPath() : QString();
    }
    return withSlash(folder);
}

QStringList InputFolderEntryData::filesToTranslate(const TrConfigProject* config) const
{
    const ProjectConfigBase* type = config ? config->projectType() : nullptr;
    if (!type) {
        return {};
    }
    const QString folder = withSlash(config->absolutePath(sourceFolder()));
    QStringList listed;
    FileUtils::listFilesInFileSystem(folder, listed, true, QString());
    QStringList accepted;
    for (const QString& relative : qAsConst(listed)) {
        if (type->isValidFileToTranslate(folder + relative)) {
            accepted.append(relative);
        }
    }
    return accepted;
}

QList<FileTranslationInf> InputFolderEntryData::filesToGenerate(
    const TrConfigProject* config, QStringList* problems) const
{
    QList<FileTranslationInf> records;
    if (!config || !acceptProjectType(config, problems)) {
        return records;
    }
    const QStringList relatives = filesToTranslate(config);
    if (relatives.isEmpty()) {
        return records;
    }
    const QString outputPattern = config->absolutePath(outPutFolder(config));
    if (outputPattern.isEmpty()) {
        // Targets would land relative to wherever the program runs.
        if (problems) {
            problems->append(QCoreApplication::translate(
                "InputFolderEntryData", "Please check the output folder (empty) of %1")
                                 .arg(sourceFolder()));
        }
        return records;
    }
    const QString sourceRoot = withSlash(config->absolutePath(sourceFolder()));
    for (const LangOutputEntryData& lang : filterLangsEntries(*config)) {
        if (!acceptLangCode(lang, problems)) {
            continue;
        }
        const QString targetFolder = config->replaceLangPattern(outputPattern, lang);
        for (const QString& relative : relatives) {
            FileTranslationInf record;
            record.setSourceLang(config->langRefItem());
            record.setTargetLang(lang);
            record.setSourceFile(sourceRoot + relative);
            record.setTargetFile(targetFolder + config->fixOutputExtension(relative));
            appendTarget(records, record, problems);
        }
    }
    return records;
}
