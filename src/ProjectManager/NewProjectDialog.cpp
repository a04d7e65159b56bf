/*
 * Collects a project type, a file name and a reference language, and writes a new project file
 * from them. The constructor connects the signals, sets the folder and then fills the type list,
 * in that order, because selecting the first type already proposes a name and checks it against
 * the folder. mProjectName mirrors the name field, and mLocation is either empty or ends in a
 * slash, so a path is made by joining the two with the extension. accept() repeats the checks on
 * the final values and closes the dialog only after the file is saved.
 */
#include "ProjectManager/NewProjectDialog.h"

#include "ui_NewProjectDialog.h"

#include "ProjectManager/EditProjectNameDialog.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "FileUtils.h"
#include "InputValidatorUtils.h"
#include "LangReferenceData.h"
#include "LocalizationUtils.h"
#include "MessageBoxQuorv.h"
#include "Project.h"
#include "ProjectConfigBase.h"
#include "ProjectConfigFactory.h"
#include "ProjectData.h"
#include "StringUtils.h"
#include "TrApiModule_Base.h"
#include "WorkingProjectFolderHelper.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

namespace {
// Carries the key of the type, which accept() stores in the project; the label is for display.
const int ROLE_TYPE_KEY = Qt::UserRole + 1;
} // namespace

NewProjectDialog::NewProjectDialog(QWidget* parent)
    : Dialog(parent)
    , ui(new Ui_NewProjectDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("New project creation"));
    enableAutoSaveGeometry(QString());

    QListWidget* list = ui->listWidget;
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    list->setMovement(QListView::Static);
    list->setViewMode(QListView::IconMode);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setMouseTracking(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSpacing(10);
    list->setIconSize(QSize(80, 80));
    connect(list, &QListWidget::itemDoubleClicked, this, &NewProjectDialog::accept);
    // Connected before the list is filled, since selecting row 0 there is what supplies the first
    // default name.
    connect(list, &QListWidget::currentItemChanged, this, &NewProjectDialog::onSelectionChange);
    // textEdited fires for the user's typing but not for setText(), so a proposed name is not
    // mistaken for a typed one.
    connect(ui->edit_project_filename, &QLineEdit::textEdited, this,
        &NewProjectDialog::onProjectFileNameChange);
    connectDialogBox_OkCancel(ui->buttonBox);

    QString folder = WorkingProjectFolderHelper::currentWorkingFolder();
    if (!FileUtils::folderExists(folder) && AppSettings::instance()) {
        folder = AppSettings::instance()->pathDefaultProjects();
    }
    // Has to come before refreshListDemos(), whose first selection looks for an existing file in
    // mLocation.
    setLocation(folder);

    refreshListDemos();
    checkProjectFileName();
    updateEditLocation();
    fillReferenceLanguages();

    setMinimumSize(550, 500);
    // Elided again once the label has its real width.
    QTimer::singleShot(0, this, &NewProjectDialog::updateEditLocation);
}

NewProjectDialog::~NewProjectDialog()
{
    delete ui;
}

// "/home/projects" is stored as "/home/projects/". An empty folder stays empty, as adding a slash
// would turn it into the root folder.
void NewProjectDialog::setLocation(const QString& folder)
{
    mLocation = folder;
    if (!mLocation.isEmpty() && !mLocation.endsWith(QLatin1Char('/'))) {
        mLocation += QLatin1Char('/');
    }
}

void NewProjectDialog::refreshListDemos()
{
    ui->listWidget->clear();
    for (const ProjectConfigBase* config : ProjectConfigFactory::configs()) {
        auto* item = new QListWidgetItem(ui->listWidget);
        item->setText(config->inf().label());
        item->setIcon(QIcon(config->inf().icon()));
        item->setData(ROLE_TYPE_KEY, config->key());
    }
    if (ui->listWidget->count() > 0) {
        ui->listWidget->setCurrentRow(0);
    }
}

void NewProjectDialog::fillReferenceLanguages()
{
    const ProjectData data;
    // The languages offered are those of the translation module that a fresh ProjectData names.
    // Without such a module the box stays empty, and accept() then stores an empty language code.
    const TrApiModule_Base* module
        = FactoryModuleApiTranslate::getPlugin(data.trConfig().pluginApiKey());
    if (!module) {
        return;
    }
    for (const QString& code : module->availableIsoCodes()) {
        // The normalized code is both labelled and stored, so the preferred language must be in
        // that form to be found below.
        const QString normalized = module->normalizeIsoCode(code);
        ui->cb_ref_lang->addItem(LocalizationUtils::labelLanguage(normalized, false), normalized);
    }
    const AppSettings* settings = AppSettings::instance();
    const QString preferred = settings ? settings->mTrSettings.keyLangReference() : QString();
    const int index = ui->cb_ref_lang->findData(preferred, Qt::UserRole, Qt::MatchExactly);
    // A preferred language that is not offered gives -1, and the box keeps its first entry.
    if (index >= 0) {
        ui->cb_ref_lang->setCurrentIndex(index);
    }
}

// Changes the name only if its file already exists in the folder. If "Demo" is taken, the base
// names of the files there are passed on as used, and the new name follows the pattern "Demo_(n)".
// The field is rewritten in either case, which keeps it equal to mProjectName.
void NewProjectDialog::checkProjectFileName()
{
    const QString extension = Project::projectDefaultExtension();
    if (QFileInfo::exists(mLocation + mProjectName + QLatin1Char('.') + extension)) {
        QStringList files;
        FileUtils::listFilesInFileSystem(mLocation, files, false);
        QStringList baseNames;
        for (const QString& file : files) {
            baseNames << QFileInfo(file).completeBaseName();
        }
        const QString base = QFileInfo(mProjectName).completeBaseName().simplified();
        mProjectName
            = StringUtils::findNoExistantName(baseNames, base, QStringLiteral("_(%1)"), QString());
    }
    ui->edit_project_filename->setText(mProjectName);
}

void NewProjectDialog::onSelectionChange()
{
    QListWidgetItem* item = ui->listWidget->currentItem();
    // There is no current item while the list is being cleared. Once the user has typed a name,
    // the flag stays set, and choosing another type no longer replaces it.
    if (!item || mNameTyped) {
        return;
    }
    const ProjectConfigBase* config
        = ProjectConfigFactory::getProjectType(item->data(ROLE_TYPE_KEY).toString());
    if (!config) {
        return;
    }
    mProjectName = config->defaultNameProject();
    checkProjectFileName();
}

// A clash with an existing file is not looked for while typing; accept() refuses it.
void NewProjectDialog::onProjectFileNameChange(const QString& text)
{
    mNameTyped = true;
    mProjectName = text;
    updateEditLocation();
}

void NewProjectDialog::updateEditLocation()
{
    QLabel* label = ui->edit_location;
    // Elided on the left so that the last folders stay readable; the tooltip has the whole path.
    label->setText(label->fontMetrics().elidedText(mLocation, Qt::ElideLeft, label->width()));
    label->setToolTip(mLocation);
}

void NewProjectDialog::openLocation()
{
    const QString folder
        = QFileDialog::getExistingDirectory(this, QString(), mLocation, QFileDialog::ShowDirsOnly);
    // A cancelled folder choice comes back empty and leaves the location alone.
    if (folder.isEmpty()) {
        return;
    }
    setLocation(folder);
    // The name may be free in the old folder but taken in the new one. This can also change a name
    // the user typed.
    checkProjectFileName();
    updateEditLocation();
}

void NewProjectDialog::accept()
{
    // Done before the name is tested, because selecting a row can fill in the default name.
    if (!ui->listWidget->currentItem() && ui->listWidget->count() > 0) {
        ui->listWidget->setCurrentRow(0);
    }
    if (!InputValidatorUtils::validateNoEmpty(ui->edit_project_filename)) {
        return;
    }
    // The name is joined to the folder as plain text, so "../x" would otherwise put the file
    // outside it.
    const QString nameError = EditProjectNameDialog::nameError(mProjectName);
    if (!nameError.isEmpty()) {
        MessageBoxQuorv::warning(this, QString(), nameError);
        return;
    }
    mLangRef = ui->cb_ref_lang->currentData().toString();
    const QString fileName = mProjectName + QLatin1Char('.') + Project::projectDefaultExtension();
    const QString path = mLocation + fileName;
    // Stops the save from writing over an existing project; the user has to pick another name.
    if (QFileInfo::exists(path)) {
        MessageBoxQuorv::warning(
            this, QString(), tr("The folder %1 already exists !").arg(mProjectName));
        return;
    }
    ProjectData data;
    // With no types to choose from, the project keeps the type a new ProjectData has.
    if (QListWidgetItem* item = ui->listWidget->currentItem()) {
        data.trConfig().setTypeProject(item->data(ROLE_TYPE_KEY).toString());
    }
    LangReferenceData ref;
    ref.setLangIsoCode(mLangRef);
    data.trConfig().setLangRefItem(ref);
    QString error;
    if (!data.save(path, &error)) {
        MessageBoxQuorv::warning(this, QString(), error);
        return;
    }
    // Set only after a successful save, so a non-empty path tells the caller that the file was
    // written. The language, by contrast, is stored before the last checks.
    mNewProjectFilePath = path;
    Dialog::accept();
}
