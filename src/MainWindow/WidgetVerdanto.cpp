/*
 * Runs the check-up and the translation of the open project and keeps the two from overlapping.
 * Each run gets a new engine, a child of the panel, whose mode tells the two kinds apart; its
 * finished() signal leads to a slot that takes the outcome and lets the engine go. A finished
 * translation goes straight on to a check-up. The busy state is not stored as such: it is worked
 * out from the probe flag and the two engine pointers, so updateGui() has to follow each change of
 * these for the buttons to stay right.
 */
#include "MainWindow/WidgetVerdanto.h"

#include "ui_WidgetVerdanto.h"

#include "GuiEditorSignalConnector.h"
#include "ProjectSettings/SettingsProjectDialog.h"
#include "panels/IconUIEntryInputFilesWidget.h"
#include "panels/IconUIEntryLanguagesWidget.h"
#include "panels/OpenProjectConfig.h"
#include "panels/PanelTranslationsInfosWidget.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "CoreAppUrlUtils.h"
#include "DrawUtils.h"
#include "InputValidatorUtils.h"
#include "LogUtils.h"
#include "MessageBoxQuorv.h"
#include "TrFilesTranslatorEngine.h"
#include "TrValidation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QUrl>

namespace {

// How many files of each kind the box at the end of a run names in its text.
const int FILES_IN_THE_BOX = 3;

} // namespace

WidgetVerdanto::WidgetVerdanto(QWidget* parent)
    : QWidget(parent)
    , mUi(new Ui::WidgetVerdanto)
{
    mUi->setupUi(this);
    mUi->progressBar->hide();
    mUi->widget_infos_translations->setProgressBar(mUi->progressBar);
    // The translation panel ends where the visible part of the summary area ends, above the
    // buttons, whatever the height the window gives that area.
    mUi->widget_main->installEventFilter(this);

    connect(ProjectProxyGlobal::instance(), SIGNAL(loaded()), this, SLOT(onProjectLoad()));

    mOkButton = mUi->buttonBox->button(QDialogButtonBox::Ok);
    mAbortButton = mUi->buttonBox->button(QDialogButtonBox::Abort);
    mHelpButton = mUi->buttonBox->button(QDialogButtonBox::Help);
    mCloseButton = mUi->buttonBox->button(QDialogButtonBox::Close);
    mOkButton->setText(tr("Launch translation"));
    connect(mOkButton, SIGNAL(clicked()), this, SLOT(onTranslate()));
    connect(mAbortButton, SIGNAL(clicked()), this, SLOT(cancelTask()));
    connect(mCloseButton, SIGNAL(clicked()), this, SLOT(tryClose()));
    // button() returns null for a button the form's box does not have. Only Help may be absent;
    // the other three are used without a test, so the form must keep them.
    if (mHelpButton)
        connect(mHelpButton, SIGNAL(clicked()), this, SLOT(onOpenDocumentation()));

    DrawUtils::setWidgetColorBackground(mUi->widget_main, Qt::white);

    mInputFilesTile = new IconUIEntryInputFilesWidget(this);
    mLanguagesTile = new IconUIEntryLanguagesWidget(this);
    connect(mInputFilesTile, SIGNAL(clicked()), this, SLOT(onSettingsInputFiles()));
    connect(mLanguagesTile, SIGNAL(clicked()), this, SLOT(onSettingsOutLanguages()));
    // The tiles go into layouts that the form itself must give to both frames; layout() is null
    // for a frame without one.
    mUi->frame_languages->layout()->addWidget(mLanguagesTile);
    mUi->frame_input_files->layout()->addWidget(mInputFilesTile);

    connect(GuiEditorSignalConnector::instance(), SIGNAL(requestCheckup()), this,
        SLOT(launchCheckup()));
}

WidgetVerdanto::~WidgetVerdanto()
{
    // This frees only the structure of pointers; the widgets it points to are children of the
    // panel and go with it.
    delete mUi;
}

QString WidgetVerdanto::busyMessage()
{
    return tr("A operation is in progress ! you have to cancel !");
}

bool WidgetVerdanto::isBusy() const
{
    // During the probe the check-up engine exists but has not been started, so its own isBusy()
    // cannot be relied on to block a second run.
    if (mProbing)
        return true;
    // The engine pointers are QPointers: they turn null when an engine is destroyed elsewhere, and
    // a null engine counts as idle.
    if (mCheckupEngine && mCheckupEngine->isBusy())
        return true;
    return mTranslationEngine && mTranslationEngine->isBusy();
}

bool WidgetVerdanto::checkIsBusyMessage()
{
    // True means that the user has been told and the caller must give up its action; an idle panel
    // returns false without showing a box.
    if (!isBusy())
        return false;
    MessageBoxQuorv::warning(parentDialogWidget(), QString(), busyMessage(), QMessageBox::Ok);
    return true;
}

QWidget* WidgetVerdanto::parentDialogWidget() const
{
    return parentWidget();
}

void WidgetVerdanto::updateGui()
{
    mUi->widget_project->updateGui();
    mUi->widget_infos_translations->updateGui();
    mInputFilesTile->updateGui();
    mLanguagesTile->updateGui();
    // One reading serves both buttons, so Launch and Abort are never enabled together.
    const bool busy = isBusy();
    mOkButton->setEnabled(!busy);
    mAbortButton->setEnabled(busy);
}

void WidgetVerdanto::onProjectLoad()
{
    // The translation panel clears itself on the same signal.
    mInputFilesTile->clearCounts();
    launchCheckup();
}

bool WidgetVerdanto::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mUi->widget_main && event->type() == QEvent::Resize) {
        QWidget* panel = mUi->widget_infos_translations;
        // The height left is the area's height less the panel's top. With an area of 400 and a
        // panel at 150 the panel gets 250, unless its minimum size hint is larger, say 300, which
        // then wins.
        const int visible = mUi->widget_main->height() - panel->y();
        panel->resize(panel->width(), qMax(panel->minimumSizeHint().height(), visible));
    }
    // The resize is only observed: the event still goes on to the area itself.
    return QWidget::eventFilter(watched, event);
}

void WidgetVerdanto::onTranslate()
{
    doOperation();
}

void WidgetVerdanto::launchCheckup()
{
    // A check-up the user asks for shows the project as it is now: what the last translation
    // did is no longer the news.
    startCheckup(false);
}

void WidgetVerdanto::startCheckup(bool keepRunReport)
{
    // A request that comes during a run is dropped without a message and is not queued.
    // onFinishV2Translations() must therefore clear its engine before it calls this method.
    if (isBusy())
        return;
    const TrConfigProject* config = openProjectConfig();
    if (!config)
        return;
    // The report is cleared by setting an empty outcome. Only the check-up that follows a
    // translation keeps it, so that the user can still read what that run did.
    if (!keepRunReport)
        mUi->widget_infos_translations->setRunOutcome(TrRunOutcome());

    // The engine is created and stored before the probe, so that whatever destroys it during the
    // wait also empties mCheckupEngine, which is tested afterwards.
    auto* engine = new TrFilesTranslatorEngine(*config, this);
    mCheckupEngine = engine;
    engine->setModeProcess(TrApiProcessor::MODE_CHECKUP);
    connect(engine, SIGNAL(checkup(TrCheckupInformation)), mUi->widget_infos_translations,
        SLOT(onRetrieveCheckupInfos(TrCheckupInformation)));
    connect(engine, SIGNAL(checkup(TrCheckupInformation)), mInputFilesTile,
        SLOT(onRetrieveCheckupInfos(TrCheckupInformation)));
    connect(engine, SIGNAL(finished()), this, SLOT(onFinishCheckup()));

    const QString key = config->pluginApiKey();
    const TrApiAppSettingsEntry* record = AppSettings::instance()
        ? AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin(key, false)
        : nullptr;
    // Both leftovers of an earlier probe are reset: an old abort flag would drop this check-up,
    // and a cancellation already used would still count as cancelled.
    mAbortedDuringProbe = false;
    mProbeCancellation = TrApiCancellation();
    {
        // The flag falls back to its former value at the end of this block, on every way out, and
        // so before the engine starts.
        QScopedValueRollback<bool> probing(mProbing, true);
        // The buttons are refreshed after the flag is set, which is what enables Abort for the
        // length of the wait.
        updateGui();
        // The window stays live meanwhile (Abort included): the busy cursor, not the wait one.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        FactoryModuleApiTranslate::checkCurrentService(key, record, mProbeCancellation);
        // Override cursors are stacked by Qt, so each one set needs exactly one restore.
        QApplication::restoreOverrideCursor();
    }
    // The project may have been closed, or Abort pressed, while the probe waited.
    if (mCheckupEngine && mAbortedDuringProbe) {
        // Clearing the pointer by hand makes an abort look the same as an engine that has
        // vanished, and the test below handles both.
        mCheckupEngine->deleteLater();
        mCheckupEngine = nullptr;
    }
    // The member is tested because the local pointer would dangle if the engine was destroyed
    // during the wait. The buttons need a refresh here too, as they were last set while the probe
    // counted as busy.
    if (!mCheckupEngine) {
        updateGui();
        return;
    }
    engine->run();
    updateGui();
}

void WidgetVerdanto::onFinishCheckup()
{
    if (mCheckupEngine) {
        mUi->widget_infos_translations->setCheckupOutcome(mCheckupEngine->outcome());
        // The engine is the sender of the signal being handled, so it is deleted later, from the
        // event loop, and not under its own call. The pointer is cleared first so that updateGui()
        // no longer counts it.
        mCheckupEngine->deleteLater();
        mCheckupEngine = nullptr;
    }
    updateGui();
}

void WidgetVerdanto::doOperation()
{
    // Checks run from the cheapest to the user's answer: idle panel, open project, valid settings,
    // API key, confirmation. The first that fails ends the method, and no engine has been created
    // by then.
    if (isBusy())
        return;
    const TrConfigProject* config = openProjectConfig();
    if (!config)
        return;

    TrValidation validation(config);
    // The API key is tested apart and last, so its message appears only when the rest of the
    // configuration is valid.
    if (!validation.validateAllExceptApiKey()) {
        MessageBoxQuorv::warning(this, QString(), validation.errorString(), QMessageBox::Ok);
        return;
    }
    if (!validation.validateApiKey()) {
        MessageBoxQuorv::warning(this, QString(), validation.errorString(), QMessageBox::Ok);
        return;
    }
    if (!InputValidatorUtils::confirmDeleteElement(parentDialogWidget(),
            tr("Confirm instant translation ? take in account cost of transation !"), QString()))
        return;
    // The question ran a local event loop: the project may be gone or another run started.
    config = openProjectConfig();
    if (!config || isBusy())
        return;

    // What the previous translation did is no longer the news once another one starts.
    mUi->widget_infos_translations->setRunOutcome(TrRunOutcome());
    auto* engine = new TrFilesTranslatorEngine(*config, this);
    mTranslationEngine = engine;
    engine->setModeProcess(TrApiProcessor::MODE_TRANSLATE);
    // The progress signals are connected before run(), or a range sent during the start would be
    // lost and the bar would stay hidden.
    connect(engine, SIGNAL(progressRangeChanged(int, int)), this,
        SLOT(onProgressRangeChange(int, int)));
    connect(engine, SIGNAL(progressValueChanged(int)), this, SLOT(onProgressValueChange(int)));
    connect(engine, SIGNAL(finished()), this, SLOT(onFinishV2Translations()));
    connect(engine, SIGNAL(log(QString)), this, SLOT(onDisplayLog(QString)));
    engine->run();
    updateGui();
}

void WidgetVerdanto::onFinishV2Translations()
{
    mUi->progressBar->hide();
    // If the engine is already gone, the default outcome stands in for its result and the rest of
    // the method works unchanged.
    TrRunOutcome outcome;
    if (mTranslationEngine) {
        // The outcome is copied out before the engine is given up, because the panel and the box
        // below still need it.
        outcome = mTranslationEngine->outcome();
        mTranslationEngine->deleteLater();
        mTranslationEngine = nullptr;
    }
    mUi->widget_infos_translations->setRunOutcome(outcome);
    // The check-up that ends the translation shows its report beside the counts.
    startCheckup(true);
    updateGui();
    // A run that failed says so at once (one the user aborted needs no box); the panel keeps
    // the same lines afterwards. A long list of files is cut in the box, whose details hold
    // every file.
    const QStringList failures = PanelTranslationsInfosWidget::failureTexts(outcome);
    if (failures.isEmpty() || outcome.mCancelled)
        return;
    const QStringList shown
        = PanelTranslationsInfosWidget::failureTexts(outcome, QStringList(), FILES_IN_THE_BOX);
    const QString between = QStringLiteral("\n\n");
    MessageBoxQuorv box(QMessageBox::Warning, QString(),
        tr("The translation did not complete:") + between + shown.join(between), QMessageBox::Ok,
        parentDialogWidget());
    // The details appear only when the text was cut. With five failed files of one kind the text
    // names three and the details hold all five; with two the lists are equal and no details are
    // offered.
    if (shown != failures)
        box.setDetailedText(failures.join(between));
    box.exec();
}

void WidgetVerdanto::onTranslationsReset()
{
    launchCheckup();
}

void WidgetVerdanto::cancelTask()
{
    // An abort during the probe needs both steps: the cancellation ends the wait, and the flag
    // tells startCheckup() not to run the engine once the wait is over.
    if (mProbing) {
        mAbortedDuringProbe = true;
        mProbeCancellation.cancel();
    }
    if (mCheckupEngine)
        mCheckupEngine->cancel();
    // Engines are only asked to stop here. Their pointers are cleared in the finish slots, which
    // also collect the outcome, so Abort stays enabled while an engine still reports itself busy.
    if (mTranslationEngine)
        mTranslationEngine->cancel();
    updateGui();
}

void WidgetVerdanto::onProgressRangeChange(int minimum, int maximum)
{
    // The bar is hidden from construction on and appears with the first range of a translation;
    // onFinishV2Translations() hides it again.
    mUi->progressBar->show();
    mUi->progressBar->setTextVisible(true);
    mUi->progressBar->setRange(minimum, maximum);
}

void WidgetVerdanto::onProgressValueChange(int value)
{
    mUi->progressBar->setValue(value);
}

void WidgetVerdanto::onDisplayLog(const QString& text)
{
    LOG_INFO_SUPPORT << text;
}

void WidgetVerdanto::onSettingsInputFiles()
{
    // The project settings stay closed during a run, since the engine was built from the
    // configuration they edit.
    if (checkIsBusyMessage())
        return;
    SettingsProjectDialog::openProjectSettings(
        this, SettingsProjectDialog::SHORTCUT_SHEET_INPUT_FILES);
}

void WidgetVerdanto::onSettingsOutLanguages()
{
    if (checkIsBusyMessage())
        return;
    SettingsProjectDialog::openProjectSettings(
        this, SettingsProjectDialog::SHORTCUT_SHEET_OUTPUT_LANGUAGES);
}

void WidgetVerdanto::tryClose()
{
    if (checkIsBusyMessage())
        return;
    QCoreApplication::quit();
}

void WidgetVerdanto::onOpenDocumentation()
{
    QDesktopServices::openUrl(QUrl(CoreAppUrlUtils::urlDocumentation(QString())));
}
