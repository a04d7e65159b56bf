/*
 * Lets the user tick output languages and deletes their target files from the disk. The
 * constructor makes one check box per target language; accept() gathers the ticked codes, asks for
 * confirmation and hands them to applyReset(). That method first collects the sources of the whole
 * project, then removes the chosen languages' targets that are not among them and prunes the
 * folders left empty. onSelectAll() and onToggled() keep the "select all" box and the language
 * boxes in step, blocking signals so that they don't trigger each other.
 */
#include "ResetTranslations/ResetTranslationsDialog.h"

#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "InputValidatorUtils.h"
#include "LocalizationUtils.h"
#include "LogUtils.h"
#include "MessageBoxQuorv.h"
#include "Project.h"
#include "TrFileClaims.h"
#include "ui_ResetTranslationsDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char* PROP_LNG_KEY = "lng_key";

// Makes a path absolute and resolves "." and ".." in its text: "/p/out/../res/a.xml" becomes
// "/p/res/a.xml". Symbolic links are not followed.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Compares plain text, so both paths must be absolute and cleaned. The added slash keeps siblings
// apart: "/p/output" is not inside "/p/out", though it starts with the same letters.
bool isInside(const QString& folder, const QString& root)
{
    return folder == root || folder.startsWith(root + QLatin1Char('/'));
}

// The folder under which the entry writes the language's targets; the file's own folder
// when the entry names none.
QString outputRoot(const InputAbstractEntryData* entry, const TrConfigProject& config,
    const LangOutputEntryData& lang, const QString& target)
{
    QString folder;
    if (const auto* file = dynamic_cast<const InputFileEntryData*>(entry)) {
        folder = file->outputCurrentFolderPattern(&config);
    } else if (const auto* tree = dynamic_cast<const InputFolderEntryData*>(entry)) {
        folder = tree->outPutFolder(&config);
    }
    if (folder.isEmpty()) {
        return QFileInfo(target).absolutePath();
    }
    // Cleaned last, after the language is filled in, so that the root has the same form as the
    // target paths it is compared with.
    return cleanAbsolute(config.replaceLangPattern(config.absolutePath(folder), lang));
}

// Removes the emptied folders from the file's own folder up to the language's output root,
// and no further: the folders above may be the user's.
void pruneEmptyFolders(const QString& file, const QString& root)
{
    // For "/p/out/fr/a/s.xml" with the root "/p/out/fr", the loop removes "/p/out/fr/a", then
    // "/p/out/fr", and ends there. A file outside the root removes no folder.
    QString folder = QFileInfo(file).absolutePath();
    while (isInside(folder, root)) {
        QDir dir(folder);
        // Hidden and system entries count as content, so a folder holding just a hidden file
        // stays.
        if (!dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
            || !dir.rmdir(folder)) {
            return;
        }
        if (folder == root) {
            return;
        }
        folder = QFileInfo(folder).absolutePath();
    }
}
} // namespace

ResetTranslationsDialog::ResetTranslationsDialog(QWidget* parent, Project* project)
    : Dialog(parent)
    , mProject(project)
    , mUi(new Ui::ResetTranslationsDialog)
{
    mUi->setupUi(this);
    enableAutoSaveGeometry(QString());
    setWindowTitle(title_ResetTr());

    auto* layout = new QVBoxLayout(mUi->widget);
    // Without a project the list is empty and the dialog offers no language.
    const QList<LangOutputEntryData> langs = project
        ? project->projectData()->trConfig().langTargetEntries()
        : QList<LangOutputEntryData>();
    for (const LangOutputEntryData& lang : langs) {
        auto* box = new QCheckBox(
            LocalizationUtils::labelLanguage(lang.langIsoCode(), true), mUi->widget);
        // accept() reads the code back from this property, as the label is made for display.
        box->setProperty(PROP_LNG_KEY, lang.langIsoCode());
        layout->addWidget(box);
        mLangBoxes.append(box);
        connect(box, &QCheckBox::toggled, this, &ResetTranslationsDialog::onToggled);
    }
    mUi->cb_select_all->setVisible(mLangBoxes.count() >= 2);
    connect(mUi->cb_select_all, &QCheckBox::toggled, this, &ResetTranslationsDialog::onSelectAll);
    connectDialogBox_OkCancel(mUi->buttonBox);
    setMinimumSize(300, 450);
    setMaximumSize(350, 800);
}

ResetTranslationsDialog::~ResetTranslationsDialog()
{
    delete mUi;
}

QString ResetTranslationsDialog::title_ResetTr()
{
    return tr("Reset translations");
}

void ResetTranslationsDialog::onSelectAll(bool ticked)
{
    for (QCheckBox* box : qAsConst(mLangBoxes)) {
        // Blocked so that onToggled() does not run for each box while the others are still being
        // changed.
        const QSignalBlocker blocker(box);
        box->setChecked(ticked);
    }
    // Once the box has shown the partial state, a click can land on it again, and Qt reports that
    // as toggled(true) too. The state is therefore set outright to checked or unchecked.
    const QSignalBlocker blocker(mUi->cb_select_all);
    mUi->cb_select_all->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void ResetTranslationsDialog::onToggled(bool)
{
    int ticked = 0;
    for (const QCheckBox* box : qAsConst(mLangBoxes)) {
        ticked += box->isChecked() ? 1 : 0;
    }
    // With three language boxes, one or two ticked give the partial state, none gives unchecked
    // and three give checked.
    Qt::CheckState state = Qt::PartiallyChecked;
    if (ticked == 0) {
        state = Qt::Unchecked;
    } else if (ticked == mLangBoxes.count()) {
        state = Qt::Checked;
    }
    // Partially checked counts as checked for toggled(), so without the blocker ticking one
    // language would call onSelectAll() and tick them all.
    const QSignalBlocker blocker(mUi->cb_select_all);
    mUi->cb_select_all->setCheckState(state);
}

void ResetTranslationsDialog::accept()
{
    // Cleared first, because the dialog stays open after a declined confirmation and accept() can
    // run again.
    mResultLangKeys.clear();
    for (const QCheckBox* box : qAsConst(mLangBoxes)) {
        if (box->isChecked()) {
            mResultLangKeys.append(box->property(PROP_LNG_KEY).toString());
        }
    }
    // With nothing ticked the dialog simply stays open.
    if (mResultLangKeys.isEmpty()) {
        return;
    }
    if (!InputValidatorUtils::confirmDeleteElement(parentWidget(),
            tr("Are you sur you want to continu ? All translation will be removed !"), QString())) {
        return;
    }
    QStringList failures;
    if (!applyReset(mResultLangKeys, &failures)) {
        MessageBoxQuorv::warning(this, QString(),
            tr("These files could not be removed :") + QLatin1Char('\n')
                + failures.join(QLatin1Char('\n')));
    }
    // Whatever could be removed is gone: the caller's check-up must follow.
    done(QDialog::Accepted);
}

bool ResetTranslationsDialog::applyReset(const QStringList& codes, QStringList* failures)
{
    if (!mProject) {
        return true;
    }
    const TrConfigProject& config = mProject->projectData()->trConfig();
    const QList<InputAbstractEntryData*> entries = config.inputFilesData().entries();

    // Every source of the project, whatever the language: a target path never removes one,
    // however either is spelled.
    TrFileClaims files;
    // Filled completely before the first removal, since a target of one entry may be the source of
    // an entry further down the list.
    QSet<QString> sources;
    for (const InputAbstractEntryData* entry : entries) {
        for (const FileTranslationInf& record : entry->filesToGenerate(&config)) {
            sources.insert(files.key(record.sourceFile()));
        }
    }

    bool allRemoved = true;
    for (const InputAbstractEntryData* entry : entries) {
        for (const FileTranslationInf& record : entry->filesToGenerate(&config)) {
            const LangOutputEntryData& lang = record.targetLang();
            const bool chosen = std::any_of(codes.cbegin(), codes.cend(),
                [&lang](const QString& code) { return lang.matchIso(code); });
            const QString target = record.targetFile();
            if (!chosen || target.isEmpty()) {
                continue;
            }
            // isFile() follows links and is true for a link to a file, hence the separate
            // isSymLink() test.
            const QFileInfo info(target);
            const QString path = cleanAbsolute(target);
            // Only regular files: never a link, a folder or a source.
            if (!info.exists() || info.isSymLink() || !info.isFile()
                || sources.contains(files.key(path))) {
                continue;
            }
            // A failure does not stop the run: it is logged, listed if the caller passed a list,
            // and the remaining targets are still handled. Its folder is not pruned, as the file
            // is still in it.
            if (!QFile::remove(path)) {
                LOG_ERROR << "cant remove " << path << " !";
                allRemoved = false;
                if (failures) {
                    failures->append(path);
                }
                continue;
            }
            // Runs after each removal: with two targets in one folder, the first call finds the
            // other file and stops, and the second removes the folder.
            pruneEmptyFolders(path, outputRoot(entry, config, lang, path));
        }
    }
    return allRemoved;
}
