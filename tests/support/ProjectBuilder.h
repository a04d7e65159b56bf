#pragma once

#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "LangOutputEntryData.h"
#include "ProjectData.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

namespace TestSupport {

// Builds the project a test works on, one readable step at a time:
//
//     const TrConfigProject config = ProjectBuilder().folder(dir.path())
//         .language("fr").language("de", ProjectBuilder::Disabled, "de-DE")
//         .inputFile("src/app.ts", "app_{{lang}}.ts").config();
//
// A new builder holds a Qt project with the reference language "en", no output language and
// no input entry.
class ProjectBuilder {
public:
    enum LanguageState { Enabled, Disabled };

    ProjectBuilder();

    ProjectBuilder& type(const QString& key);
    // Relative paths start from this folder, as they do from the folder of a project file.
    ProjectBuilder& folder(const QString& path);
    ProjectBuilder& reference(const QString& code, const QString& pattern = QString());
    // No reference language, as in a new project made before the service listed its languages.
    ProjectBuilder& noReference();
    // An output language; the pattern code, when given, is what target names carry.
    ProjectBuilder& language(
        const QString& code, LanguageState state = Enabled, const QString& pattern = QString());
    ProjectBuilder& languages(const QStringList& codes);
    // The project's global output folder.
    ProjectBuilder& outputFolder(const QString& path);
    // A file whose targets go beside it.
    ProjectBuilder& inputFile(const QString& source, const QString& pattern);
    // A file whose targets go to the global output folder.
    ProjectBuilder& inputFileToOutputFolder(const QString& source, const QString& pattern);
    // A folder whose targets go to a folder of its own.
    ProjectBuilder& inputFolder(const QString& source, const QString& outputFolder);
    // A folder whose targets go to the global output folder.
    ProjectBuilder& inputFolderToOutputFolder(const QString& source);

    TrConfigProject config() const { return mConfig; }
    ProjectData data() const;
    // Writes the project file; its folder becomes the project's folder.
    bool save(const QString& file, QString* error = nullptr) const;

    static LangOutputEntryData outputLanguage(
        const QString& code, LanguageState state = Enabled, const QString& pattern = QString());

private:
    ProjectBuilder& add(const InputAbstractEntryData& entry);

    TrConfigProject mConfig;
};

} // namespace TestSupport

// Lets data-driven tests keep a whole project in one column.
Q_DECLARE_METATYPE(TestSupport::ProjectBuilder)
