/*
 * Builds the fixed toolbar of the main window and turns clicks into dialogs or calls on the
 * central panel. The constructor adds the items from left to right: logo with projects label,
 * separator, stretch, action buttons and a closing spacer. Each action slot first asks the panel
 * whether it is busy and returns if so. The panel is held by a QPointer, which turns null when the
 * panel is destroyed, so it is tested before each use.
 */
#include "MainWindow/CelvarMainToolbar.h"

#include "DrawUtils.h"
#include "MainWindow/WidgetVerdanto.h"
#include "MessageBoxQuorv.h"
#include "Preferences/MyAppPreferencesDialog.h"
#include "Project.h"
#include "ProjectData.h"
#include "ProjectManager/ProjectManagerDialog.h"
#include "ProjectProxyGlobal.h"
#include "ProjectSettings/SettingsProjectDialog.h"
#include "ResetTranslations/ResetTranslationsDialog.h"
#include "TrConfigProject.h"
#include "Widgets/Label/Label.h"
#include "theme/ThemeApplication.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>

CelvarMainToolbar::CelvarMainToolbar(QMainWindow* window, WidgetVerdanto* panel)
    : QToolBar(window)
    , mPanel(panel)
{
    setObjectName(QStringLiteral("main_toolbar"));
    setMovable(false);
    setFloatable(false);
    setFixedHeight(62);
    setContentsMargins(0, 0, 0, 0);
    layout()->setSpacing(10);
    window->setUnifiedTitleAndToolBarOnMac(true);

    const QString projectsTip = tr("Open projects dialog");
    // Logo and label sit in one container, so the toolbar treats them as a single item and its own
    // spacing does not come between them.
    auto* projects = new QWidget(this);
    auto* projectsLayout = new QHBoxLayout(projects);
    projectsLayout->setContentsMargins(0, 0, 0, 0);
    mLogo = new ButtonDunmark(projects, ButtonDunmark::STYLE_LOGO);
    mLogo->setIconSize(QSize(40, 40));
    mLogo->setToolTip(projectsTip);
    mLogo->setImage(QStringLiteral(":/main_toolbar/diriziradav_logo.png"));
    projectsLayout->addWidget(mLogo);
    mProjectsLabel = new Label(tr("My projects") + QStringLiteral(" ..."), projects);
    mProjectsLabel->setClickable(true);
    mProjectsLabel->setToolTip(projectsTip);
    QFont font = mProjectsLabel->font();
    font.setFamily(QStringLiteral("Open Sans"));
    // A size in pixels, unlike one in points, does not change with the screen's resolution
    // setting, which suits the fixed bar height.
    font.setPixelSize(13);
    mProjectsLabel->setFont(font);
    DrawUtils::setWidgetColorText(mProjectsLabel, Qt::white);
    projectsLayout->addWidget(mProjectsLabel);
    addWidget(projects);
    // These connections are by name and resolved at run time, so renaming the slot still compiles
    // but leaves the clicks without effect.
    connect(mLogo, SIGNAL(clicked()), this, SLOT(onClickLogo()));
    connect(mProjectsLabel, SIGNAL(clicked()), this, SLOT(onClickLogo()));

    addSeparator();
    // Takes up the free width, which pushes the buttons added after it to the right edge.
    addStretch();

    mProjectSettings = addButton(
        QStringLiteral(":/main_toolbar/settings_website.png"), ButtonDunmark::STYLE_SQUARE_MEDIUM);
    mProjectSettings->setToolTip(SettingsProjectDialog::label_ProjectSettings());
    // The button's clicked() carries no sheet key: the dialog opens on its first sheet.
    connect(mProjectSettings, &ButtonDunmark::clicked, this, [this]() { openProjectSettings(); });

    mRefresh = addButton(
        QStringLiteral(":/main_toolbar/refresh_tr.png"), ButtonDunmark::STYLE_SQUARE_MEDIUM);
    mRefresh->setToolTip(tr("Refresh UI"));
    connect(mRefresh, SIGNAL(clicked()), this, SLOT(onRefreshTranslations()));

    mReset = addButton(
        QStringLiteral(":/main_toolbar/reset_tr.png"), ButtonDunmark::STYLE_SQUARE_MEDIUM);
    mReset->setToolTip(ResetTranslationsDialog::title_ResetTr());
    connect(mReset, SIGNAL(clicked()), this, SLOT(onResetTranslations()));

    mApiSettings
        = addButton(QStringLiteral(":/api_service/deepl.png"), ButtonDunmark::STYLE_SQUARE_MEDIUM);
    mApiSettings->setMaximumWidth(1000);
    mApiSettings->setToolTip(tr("Translation API settings"));
    connect(mApiSettings, SIGNAL(clicked()), this, SLOT(openApiSettings()));

    // Has to come last, since widgets are appended: a button added later would stand to the right
    // of the closing space.
    finalizeLayout();
}

void CelvarMainToolbar::addSeparator()
{
    addWidget(ThemeApplication::separatorMainToolbar(this, Qt::Horizontal));
}

void CelvarMainToolbar::addStretch()
{
    // Needs no parent here, as addWidget takes it over. It ignores the mouse, so clicks on the gap
    // reach the toolbar itself.
    auto* stretch = new QWidget;
    stretch->setAttribute(Qt::WA_TransparentForMouseEvents);
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(stretch);
}

void CelvarMainToolbar::addSpacer(int width)
{
    auto* spacer = new QWidget(this);
    spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
    spacer->setFixedSize(width, 20);
    addWidget(spacer);
}

void CelvarMainToolbar::finalizeLayout()
{
    addSpacer(6);
}

// Appends the button, so the order of calls is the order on screen. The toolbar owns it; the
// caller only sets the tooltip and connects the click.
ButtonDunmark* CelvarMainToolbar::addButton(const QString& image, ButtonDunmark::StyleButton style)
{
    auto* button = new ButtonDunmark(this, style);
    button->setImage(image);
    addWidget(button);
    return button;
}

// Gives the dialogs the main window as parent, not the toolbar.
QWidget* CelvarMainToolbar::parentDialogWidget() const
{
    return parentWidget();
}

// True means the caller must stop. Without a panel nothing can be busy, so the answer is false and
// the dialogs can still be opened.
bool CelvarMainToolbar::refusedWhileBusy()
{
    return mPanel && mPanel->checkIsBusyMessage();
}

void CelvarMainToolbar::onClickLogo()
{
    if (refusedWhileBusy())
        return;
    // The manager deletes itself when its window is closed.
    QPointer<ProjectManagerDialog> dialog = new ProjectManagerDialog(parentDialogWidget());
    // Runs its own event loop until the dialog closes. If the dialog is gone by then, the pointer
    // is null and the delete does nothing.
    dialog->exec();
    delete dialog;
}

void CelvarMainToolbar::openProjectSettings(const QString& sheetKey)
{
    if (refusedWhileBusy())
        return;
    SettingsProjectDialog::openProjectSettings(parentDialogWidget(), sheetKey);
}

void CelvarMainToolbar::openApiSettings()
{
    if (refusedWhileBusy())
        return;
    MyAppPreferencesDialog::openAppSettings(
        parentDialogWidget(), MyAppPreferencesDialog::SHORTCUT_SHEET_API_SERVICE);
}

void CelvarMainToolbar::onResetTranslations()
{
    if (refusedWhileBusy())
        return;
    // Without a project there is nothing to reset, so the click is ignored silently; a project
    // without target languages gets a warning instead.
    Project* project = ProjectProxyGlobal::project();
    if (!project)
        return;
    if (project->projectData()->trConfig().langTargetEntries().isEmpty()) {
        MessageBoxQuorv::warning(this, QString(), tr("No lang target to reset !"));
        return;
    }
    ResetTranslationsDialog dialog(this, project);
    // The panel is tested after exec because events were handled meanwhile and it may have been
    // destroyed. It is told only when the dialog was accepted.
    if (dialog.exec() == QDialog::Accepted && mPanel)
        mPanel->onTranslationsReset();
}

void CelvarMainToolbar::onRefreshTranslations()
{
    if (refusedWhileBusy())
        return;
    if (mPanel)
        mPanel->launchCheckup();
}

void CelvarMainToolbar::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // The base class is not called, so the style's own toolbar background is not drawn; the
    // buttons are child widgets and paint themselves.
    painter.fillRect(rect(), ThemeApplication::color(ThemeApplication::COLOR_TOOLBAR_BACKGROUND));
}

void CelvarMainToolbar::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted, so the main window does not offer its own toolbar menu instead.
    event->accept();
}
