/*
 * Builds the project manager window in stacked bands and turns its buttons and list into project
 * actions. A scan of the projects folder decides whether the list panel and the OK button are
 * shown and how large the logo is. Opening from the list, from a file dialog or after creation
 * goes through openProjectFilenameConfig, which closes the window only once the project has
 * loaded. At start-up openProjectmanagerIfNeeded may re-open the last project, and it runs the
 * window when nothing was opened. refreshPanelListingProjects touches widgets of the middle and
 * bottom bands, so it needs both built.
 */
#include "ProjectManager/ProjectManagerDialog.h"

#include "ProjectManager/ListProjectWidget.h"
#include "ProjectManager/NewProjectDialog.h"
#include "ProjectManager/ProjectFolderScanner.h"
#include "ProjectManager/WidgetWelcomeMiddle.h"

#include "AppSettings.h"
#include "ApplicationUtils.h"
#include "CoreApplicationUtils.h"
#include "DrawUtils.h"
#include "FileUtils.h"
#include "LocalisationTools.h"
#include "MessageBoxQuorv.h"
#include "Preferences/ApplicationLanguageWidget.h"
#include "Preferences/MyAppPreferencesDialog.h"
#include "Project.h"
#include "ProjectProxyGlobal.h"
#include "ViewButtonBox/ViewButtonBox.h"
#include "Widgets/Button/Button.h"
#include "WorkingProjectFolderHelper.h"
#include "theme/ThemeApplication.h"
#include "widgets/ImageDisplayWidget.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
ButtonStyle managerButtonStyle()
{
    ButtonStyle style;
    style.mFontSize = 18;
    style.mColorText = ThemeApplication::color(ThemeApplication::COLOR_TEXT_LIGHT);
    QColor background("#0b868f");
    background.setAlpha(0);
    style.mColorBackground = background;
    style.mColorBackgroundHover = QColor("#787679");
    style.mColorBackgroundChecked = QColor("#a3cfd2");
    style.mPaddingHorizontal = 16;
    style.mPaddingVertical = 8;
    style.mBorderRadius = 5;
    // The border stays one pixel wide and only turns transparent on hover and press; removing it
    // there would change the button's box and make its content shift.
    style.mExtraStyleSheet
        = QStringLiteral("QAbstractButton {border:1px solid #ffffff;}"
                         "QAbstractButton:hover {border:1px solid transparent;}"
                         "QAbstractButton:pressed {border:1px solid transparent;}");
    return style;
}
} // namespace

ProjectManagerDialog::ProjectManagerDialog(QWidget* parent)
    : WindowSwitcherDialog(parent)
    , mLogoPath(QStringLiteral(":/welcome_dialog/diriziradav_logo.png"))
{
    setWindowTitle(CoreApplicationUtils::applicationName());
    DrawUtils::setWidgetColorBackground(
        this, ThemeApplication::color(ThemeApplication::COLOR_WINDOW_BACKGROUND));
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    buildTopBand(mainLayout);
    buildMiddleBand(mainLayout);

    connect(mButtonNew, &QPushButton::clicked, this, &ProjectManagerDialog::createNewProject);
    connect(mButtonOpen, &QPushButton::clicked, this, &ProjectManagerDialog::getProjectToOpen);
    connect(mRemoveButton, &QPushButton::clicked, mListProjects,
        &ListWithRemovableItemWidget::onRemoveCurrent);
    connect(
        mRenameButton, &QPushButton::clicked, this, &ProjectManagerDialog::editCurrentProjectName);
    connect(mExportButton, &QPushButton::clicked, this, &ProjectManagerDialog::exportProjectConfig);
    // A change in the list can take the folder from some projects to none or back, which switches
    // the whole panel, the OK button and the logo size, not just the list.
    connect(mListProjects, &ListWithRemovableItemWidget::listItemsChanged, this,
        &ProjectManagerDialog::refreshPanelListingProjects);
    connect(mListProjects, &ListWithRemovableItemWidget::itemSelected, this,
        &ProjectManagerDialog::accept);
    mListProjects->refreshProjects();
    if (const UserApplicationSettings* settings = UserApplicationSettings::settings()) {
        mListProjects->setCurrentItemAccordingData(settings->lastOpenedProject());
    }

    buildBottomBand(mainLayout);
    // mPreferencesButton is created by buildBottomBand, so this connection cannot join the ones
    // above.
    connect(mPreferencesButton, &QPushButton::clicked, this, &ProjectManagerDialog::onPreferences);

    refreshPanelListingProjects();
    setMinimumSize(700, 600);
}

ProjectManagerDialog::~ProjectManagerDialog() = default;

Button* ProjectManagerDialog::newStyledButton(QWidget* parent, const QString& image)
{
    auto* button = new Button(parent);
    ButtonStyle style = managerButtonStyle();
    style.mImage = image;
    button->applyStyle(style);
    return button;
}

void ProjectManagerDialog::buildTopBand(QBoxLayout* mainLayout)
{
    auto* band = new QWidget(this);
    band->setFixedHeight(125);
    DrawUtils::setWidgetColorBackground(
        band, ThemeApplication::color(ThemeApplication::COLOR_PANEL_BACKGROUND));
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    auto* holder = new QWidget(band);
    holder->setFixedWidth(mListWidth);
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);

    mButtonNew = newStyledButton(holder, QStringLiteral(":/welcome_dialog/new_project.png"));
    mButtonNew->setText(tr("Create new tr config"));
    mButtonOpen = newStyledButton(holder, QStringLiteral(":/welcome_dialog/open_project.png"));
    mButtonOpen->setText(tr("Open tr config"));
    mButtonOpen->setToolTip(tr("tooltip import tr config"));
    for (Button* button : { mButtonNew, mButtonOpen }) {
        button->setIconSize(QSize(20, 20));
        button->setFixedHeight(50);
    }
    grid->addWidget(mButtonNew, 0, 0, Qt::AlignLeft);
    grid->addWidget(mButtonOpen, 0, 1, Qt::AlignLeft);

    row->addStretch();
    row->addWidget(holder);
    row->addStretch();
    mainLayout->addWidget(band);
}

void ProjectManagerDialog::buildMiddleBand(QBoxLayout* mainLayout)
{
    auto* band = new WidgetWelcomeMiddle(this);
    auto* column = new QVBoxLayout(band);
    column->setContentsMargins(12, 12, 12, 27);

    // The logo starts as a child of the dialog, and Qt moves it under the band when its row is
    // added to the column.
    mLogo = new ImageDisplayWidget(this);
    mLogo->load(mLogoPath);
    auto* logoRow = new QHBoxLayout;
    logoRow->addStretch();
    logoRow->addWidget(mLogo);
    logoRow->addStretch();
    column->addLayout(logoRow);

    // The folder label, the list and the side buttons share this parent, so hiding it removes them
    // together when there is no project.
    mListPanel = new QWidget(band);
    auto* panelRow = new QHBoxLayout(mListPanel);
    panelRow->setContentsMargins(0, 0, 0, 0);
    panelRow->addStretch();

    auto* listColumn = new QVBoxLayout;
    mFolderLabel = new QLabel(mListPanel);
    mFolderLabel->setWordWrap(true);
    mFolderLabel->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    DrawUtils::setWidgetTextPixelSize(mFolderLabel, 11);
    DrawUtils::setWidgetColorText(
        mFolderLabel, ThemeApplication::color(ThemeApplication::COLOR_LIST_TEXT));
    auto* separator = new QWidget(mListPanel);
    separator->setFixedHeight(1);
    DrawUtils::setWidgetColorBackground(
        separator, ThemeApplication::color(ThemeApplication::COLOR_LIST_HIGHLIGHT_BACKGROUND));
    mListProjects = new ListProjectWidget(mListPanel);
    mListProjects->setFixedWidth(mListWidth);
    mListProjects->setAttribute(Qt::WA_MacShowFocusRect, false);
    listColumn->addWidget(mFolderLabel);
    listColumn->addWidget(separator);
    listColumn->addWidget(mListProjects);
    panelRow->addLayout(listColumn);

    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->addSpacing(30);
    // ViewButtonBox supplies only the pictures here. What each button does is set by the
    // connections in the constructor.
    mRemoveButton
        = newStyledButton(mListPanel, ViewButtonBox::imageSource(ViewButtonBox::StandardButton(2)));
    mRemoveButton->setToolTip(tr("Remove project shortcut"));
    mRenameButton
        = newStyledButton(mListPanel, ViewButtonBox::imageSource(ViewButtonBox::StandardButton(3)));
    mRenameButton->setToolTip(tr("Edit project name"));
    mExportButton
        = newStyledButton(mListPanel, ViewButtonBox::imageSource(ViewButtonBox::StandardButton(6)));
    mExportButton->setToolTip(tr("Export translation config"));
    for (Button* button : { mRemoveButton, mRenameButton, mExportButton }) {
        button->setFixedSize(30, 30);
        buttonColumn->addWidget(button);
    }
    buttonColumn->addStretch();
    panelRow->addLayout(buttonColumn);
    panelRow->addStretch();
    column->addWidget(mListPanel);

    mainLayout->addWidget(band);
}

void ProjectManagerDialog::buildBottomBand(QBoxLayout* mainLayout)
{
    auto* band = new QWidget(this);
    band->setFixedHeight(80);
    auto* column = new QVBoxLayout(band);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    mButtonBox = addDialogBox_OkCancel(row);
    // The Reset role triggers neither accepted nor rejected, so a click leaves the dialog open and
    // reaches onPreferences through clicked. The icon and text are replaced below.
    mPreferencesButton = mButtonBox->addButton(QDialogButtonBox::Reset);
    mPreferencesButton->setIcon(QIcon(ApplicationLanguageWidget::imagePreferenceEarth()));
    mPreferencesButton->setText(LocalisationTools::trQtMessages(LocalisationTools::QtMessages(0)));
    mainLayout->addWidget(band);
}

void ProjectManagerDialog::openProjectmanagerIfNeeded(QWidget* mainWindow)
{
    // The folder is settled first, because both the scan for valid projects and the dialog read
    // currentWorkingFolder.
    WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
    WorkingProjectFolderHelper::checkWorkingFolderAndChangeIfNoAccess(mainWindow);

    QString notice;
    AppSettings* settings = AppSettings::instance();
    // The last project is tried only when the settings do not ask for the dialog and the folder
    // holds at least one undamaged project, even if the last project lies elsewhere.
    if (settings && !settings->mOpenProjectsDialog && !listValidOpenedProjects().isEmpty()) {
        const QString last = settings->lastOpenedProject();
        if (!last.isEmpty() && !QFileInfo(last).isFile()) {
            // Opening it would make an empty project in its place.
            notice = tr("The last opened project %1 no longer exists.").arg(last);
        } else if (ProjectFolderScanner::classify(last) == ProjectFolderScanner::ProjectFile
            && ProjectProxyGlobal::instance()->openProjectFileConfig(mainWindow, last, nullptr)) {
            return;
        }
    }
    // The notice is still empty here when the last file was damaged or failed to load. It has to
    // be set before the dialog runs, since showEvent reads it.
    ProjectManagerDialog dialog(mainWindow);
    dialog.setStartNotice(notice);
    dialog.execFromContructor();
}

// Damaged files are dropped here but counted by hasRecentProjects, so a folder with a single
// damaged file gives an empty list here while the panel is still shown.
QStringList ProjectManagerDialog::listValidOpenedProjects()
{
    QStringList paths;
    const auto entries
        = ProjectFolderScanner::scan(WorkingProjectFolderHelper::currentWorkingFolder());
    for (const ProjectFolderScanner::Entry& entry : entries) {
        if (!entry.damaged) {
            paths << entry.path;
        }
    }
    return paths;
}

bool ProjectManagerDialog::hasRecentProjects() const
{
    return !ProjectFolderScanner::scan(WorkingProjectFolderHelper::currentWorkingFolder())
                .isEmpty();
}

QString ProjectManagerDialog::currentSelectedProject() const
{
    return mListProjects->currentItemData();
}

void ProjectManagerDialog::refreshPanelListingProjects()
{
    mFolderLabel->setText(WorkingProjectFolderHelper::currentWorkingFolder());
    // The folder is scanned once and the result kept, so that the panel, the OK button and the
    // logo agree within one refresh.
    const bool hasProjects = hasRecentProjects();
    mListPanel->setVisible(hasProjects);
    if (QPushButton* ok = mButtonBox->button(QDialogButtonBox::Ok)) {
        ok->setVisible(hasProjects);
    }
    // The logo is fitted inside the bounds with its proportions kept: a 400 by 100 image becomes
    // 200 by 50 above a list and 340 by 85 without one.
    const QSize bounds = hasProjects ? QSize(200, 100) : QSize(340, 170);
    mLogo->setFixedSize(QImageReader(mLogoPath).size().scaled(bounds, Qt::KeepAspectRatio));
    // The middle band paints its title from the same folder test, so it has to be redrawn along
    // with the dialog.
    update();
}

// Does not close the window by itself: only a successful open reaches the base accept. With no
// selection, or after a refused file, the window stays up.
void ProjectManagerDialog::accept()
{
    const QString path = currentSelectedProject();
    if (path.isEmpty()) {
        return;
    }
    openProjectFilenameConfig(path, false);
}

// The first failing test supplies the message: a missing file, one that does not read as a
// project, then a failed open. An open that fails without a reason gets a general text, so the
// warning is not blank.
bool ProjectManagerDialog::openProjectFilenameConfig(const QString& path, bool afterCreation)
{
    Q_UNUSED(afterCreation)
    QString error;
    if (!QFileInfo(path).isFile()) {
        // The open would make an empty project in place of the lost file.
        error = tr("The project file %1 no longer exists.").arg(path);
    } else if (ProjectFolderScanner::classify(path) != ProjectFolderScanner::ProjectFile) {
        error = tr("The file %1 cannot be read as a project.").arg(path);
    } else if (ProjectProxyGlobal::instance()->openProjectFileConfig(this, path, &error)) {
        // This has to be the base version; the override in this class would look up the selection
        // and come back here.
        WindowSwitcherDialog::accept();
        return true;
    } else if (error.isEmpty()) {
        error = tr("The project %1 could not be loaded.").arg(path);
    }
    MessageBoxQuorv::warning(this, QString(), error, QMessageBox::Ok);
    return false;
}

void ProjectManagerDialog::getProjectToOpen()
{
    // The file dialog starts at the last opened project, or in the documents folder if there is
    // none. Qt accepts a file path as the start: it opens the folder and preselects the file.
    QString start = ApplicationUtils::pathDocuments();
    if (const UserApplicationSettings* settings = UserApplicationSettings::settings()) {
        if (!settings->lastOpenedProject().isEmpty()) {
            start = settings->lastOpenedProject();
        }
    }
    const QString filter = tr("translation Config ")
        + QStringLiteral(" (*.%1)").arg(Project::projectDefaultExtension());
    const QString file = QFileDialog::getOpenFileName(this, QString(), start, filter);
    if (!file.isEmpty()) {
        openProjectFilenameConfig(file, false);
    }
}

// The file from the new project dialog must already exist and read as a project, since it passes
// through the same checks as one picked by hand.
void ProjectManagerDialog::createNewProject()
{
    NewProjectDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted) {
        openProjectFilenameConfig(dialog.newProjectFilePath(), true);
    }
}

void ProjectManagerDialog::exportProjectConfig()
{
    const QString path = currentSelectedProject();
    if (path.isEmpty()) {
        return;
    }
    AppSettings* settings = AppSettings::instance();
    QString start = settings ? settings->lastExportPath() : QString();
    // A remembered folder may have been removed since; the documents folder then takes its place.
    if (!FileUtils::folderExists(start)) {
        start = ApplicationUtils::pathDocuments();
    }
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose a folder to copy config file"), start, QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty()) {
        exportProjectTo(path, folder);
    }
}

bool ProjectManagerDialog::exportProjectTo(const QString& projectPath, const QString& folder)
{
    if (AppSettings* settings = AppSettings::instance()) {
        // Stored before the copy is tried, so the next export starts in this folder even if this
        // one fails.
        settings->setLastExportPath(folder);
    }
    // The file keeps its name: /work/demo.cfg exported to /backup goes to /backup/demo.cfg.
    const QString destination = folder + QLatin1Char('/') + QFileInfo(projectPath).fileName();
    QString error;
    if (QFileInfo::exists(destination)) {
        error = tr("The file %1 already exists !").arg(destination);
    } else {
        QFile source(projectPath);
        if (!source.copy(destination)) {
            // Both values go into one arg call, so a sequence such as %2 inside the destination
            // path is not taken for the second placeholder.
            error = tr("The project could not be copied to %1 : %2")
                        .arg(destination, source.errorString());
        }
    }
    if (error.isEmpty()) {
        return true;
    }
    MessageBoxQuorv::warning(this, QString(), error, QMessageBox::Ok);
    return false;
}

void ProjectManagerDialog::editCurrentProjectName()
{
    const int row = mListProjects->currentRow();
    mListProjects->onEditCurrent();
    mListProjects->setCurrentRow(row);
}

void ProjectManagerDialog::onPreferences()
{
    // The folder is read before and after the preferences dialog, and only a difference closes the
    // current project and reloads the list. Other setting changes do not close the project here.
    const QString before = WorkingProjectFolderHelper::getCustomFolder(true);
    MyAppPreferencesDialog::openAppSettings(this, ApplicationSettingsDialog::SHEET_PREFERENCE);
    WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
    const QString after = WorkingProjectFolderHelper::getCustomFolder(true);
    if (before == after) {
        return;
    }
    QString error;
    if (!ProjectProxyGlobal::instance()->closeProject(&error)) {
        MessageBoxQuorv::warning(this, QString(), error, QMessageBox::Ok);
    }
    mListProjects->refreshProjects();
    refreshPanelListingProjects();
}

bool ProjectManagerDialog::eventFilter(QObject* watched, QEvent* event)
{
    return WindowSwitcherDialog::eventFilter(watched, event);
}

void ProjectManagerDialog::keyPressEvent(QKeyEvent* event)
{
    WindowSwitcherDialog::keyPressEvent(event);
}

void ProjectManagerDialog::resizeEvent(QResizeEvent* event)
{
    WindowSwitcherDialog::resizeEvent(event);
}

void ProjectManagerDialog::showEvent(QShowEvent* event)
{
    WindowSwitcherDialog::showEvent(event);
    if (mStartNotice.isEmpty()) {
        return;
    }
    // The text is copied and cleared before the box is scheduled, so showing the window again does
    // not repeat the warning.
    const QString notice = mStartNotice;
    mStartNotice.clear();
    // A modal box opened directly here would block inside the show event. The zero timer defers it
    // until control returns to the event loop, and the guarded pointer skips it if the dialog is
    // gone by then.
    QPointer<ProjectManagerDialog> self(this);
    QTimer::singleShot(0, this, [self, notice]() {
        if (self) {
            MessageBoxQuorv::warning(self, QString(), notice, QMessageBox::Ok);
        }
    });
}
