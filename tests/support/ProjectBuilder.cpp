/*
 * Every step writes into the one mConfig and returns the builder, so calls chain and take effect
 * in the order written. Output languages pass through outputLanguage() and input entries through
 * add(), while data() and save() start from a fresh ProjectData filled from mConfig.
 */
#include "ProjectBuilder.h"

namespace TestSupport {

ProjectBuilder::ProjectBuilder()
{
    // These defaults use the same setters as type() and reference(), so a later call to either
    // sets the value again.
    mConfig.setTypeProject(QStringLiteral("qt_ts"));
    reference(QStringLiteral("en"));
}

ProjectBuilder& ProjectBuilder::type(const QString& key)
{
    mConfig.setTypeProject(key);
    return *this;
}

ProjectBuilder& ProjectBuilder::folder(const QString& path)
{
    mConfig.setProjectFolder(path);
    return *this;
}

ProjectBuilder& ProjectBuilder::reference(const QString& code, const QString& pattern)
{
    LangReferenceData lang;
    lang.setLangIsoCode(code);
    lang.mLangFilePatternCode = pattern;
    mConfig.setLangRefItem(lang);
    return *this;
}

ProjectBuilder& ProjectBuilder::noReference()
{
    // The constructor has already set "en", so a default-constructed item has to overwrite it.
    mConfig.setLangRefItem(LangReferenceData());
    return *this;
}

ProjectBuilder& ProjectBuilder::language(
    const QString& code, LanguageState state, const QString& pattern)
{
    mConfig.langRefSettings().insertItem(outputLanguage(code, state, pattern));
    return *this;
}

ProjectBuilder& ProjectBuilder::languages(const QStringList& codes)
{
    // Each code is added enabled and with an empty pattern: fr and de give the same as
    // language("fr").language("de").
    for (const QString& code : codes) {
        language(code);
    }
    return *this;
}

ProjectBuilder& ProjectBuilder::outputFolder(const QString& path)
{
    mConfig.inputFilesData().setCustomOutputPath(path);
    return *this;
}

ProjectBuilder& ProjectBuilder::inputFile(const QString& source, const QString& pattern)
{
    InputFileEntryData entry;
    entry.setSourceInputFile(source);
    entry.setCustomPatternOutputFile(pattern);
    // The output type stays at the entry's own default here, unlike in inputFileToOutputFolder().
    return add(entry);
}

ProjectBuilder& ProjectBuilder::inputFileToOutputFolder(
    const QString& source, const QString& pattern)
{
    InputFileEntryData entry;
    entry.setSourceInputFile(source);
    entry.setCustomPatternOutputFile(pattern);
    // Only the type is stored in the entry; the path comes from outputFolder().
    entry.setTypeOutput(InputFileEntryData::OUTPUT_CUSTOM_GLOBAL_FOLDER);
    return add(entry);
}

ProjectBuilder& ProjectBuilder::inputFolder(const QString& source, const QString& outputFolder)
{
    InputFolderEntryData entry;
    entry.setSourceFolder(source);
    entry.setTypeOutput(InputFolderEntryData::OUTPUT_CUSTOM_FOLDER);
    entry.setCustomOutPutFolder(outputFolder);
    return add(entry);
}

ProjectBuilder& ProjectBuilder::inputFolderToOutputFolder(const QString& source)
{
    InputFolderEntryData entry;
    entry.setSourceFolder(source);
    entry.setTypeOutput(InputFolderEntryData::OUTPUT_CUSTOM_GLOBAL_FOLDER);
    return add(entry);
}

ProjectData ProjectBuilder::data() const
{
    ProjectData data;
    data.trConfig() = mConfig;
    return data;
}

bool ProjectBuilder::save(const QString& file, QString* error) const
{
    // Writes a temporary, so whatever saving changes in it does not reach config().
    return data().save(file, error);
}

LangOutputEntryData ProjectBuilder::outputLanguage(
    const QString& code, LanguageState state, const QString& pattern)
{
    LangOutputEntryData lang;
    lang.setLangIsoCode(code);
    lang.mLangFilePatternCode = pattern;
    // A disabled language is still inserted by language(), only switched off.
    lang.setEnabled(state == Enabled);
    return lang;
}

// Taking the common base lets file and folder entries share this step.
ProjectBuilder& ProjectBuilder::add(const InputAbstractEntryData& entry)
{
    // The list keeps a copy of the entry.
    mConfig.inputFilesData().insertItem(&entry);
    return *this;
}

} // namespace TestSupport
