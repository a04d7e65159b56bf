#include "panels/PanelTranslationsInfosWidget.h"

#include "panels/BlocHtmlWidget.h"
#include "panels/OpenProjectConfig.h"
#include "theme/ThemeApplication.h"
#include "widgets/ImageDisplayWidget.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "ColorUtils.h"
#include "TrApiModule_Base.h"
#include "TrValidation.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PanelTranslationsInfosWidget::PanelTranslationsInfosWidget(QWidget* parent)
    : QWidget(parent)
    , mImage(new ImageDisplayWidget(this))
    , mSummaryBlock(new BlocHtmlWidget(this))
    , mMessageBlock(new BlocHtmlWidget(this))
{
    mImage->setFixedSize(100, 100);
    mImage->load(QStringLiteral(":/gui_panel/icon_budget.png"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mImage);
    row->addWidget(mSummaryBlock);
    layout->addLayout(row);
    layout->addSpacing(10);
    layout->addWidget(mMessageBlock);
    connect(ProjectProxyGlobal::instance(), SIGNAL(loaded()), this, SLOT(onProjectLoad()));
}

QString PanelTranslationsInfosWidget::formatMessageCount(int n)
{
    return tr("%1 characters env %2 words").arg(n).arg(n / 7);
}

int PanelTranslationsInfosWidget::percentDone(
    long long sourceCharacters, int languages, long long toTranslate)
{
    return TrCheckupInformation::percentDone(sourceCharacters, languages, toTranslate);
}

void PanelTranslationsInfosWidget::onProjectLoad()
{
    // Nothing of the previous project stays, even when no check-up of this one reports.
    mInfos = TrCheckupInformation();
    mHasCounts = false;
    mRunOutcome = TrRunOutcome();
    mCheckupOutcome = TrRunOutcome();
    mSummary.items.clear();
    mMessages.items.clear();
    mSummaryBlock->clear();
    mMessageBlock->clear();
}

void PanelTranslationsInfosWidget::setRunOutcome(const TrRunOutcome& outcome)
{
    mRunOutcome = outcome;
    redraw();
}

void PanelTranslationsInfosWidget::setCheckupOutcome(const TrRunOutcome& outcome)
{
    mCheckupOutcome = outcome;
    redraw();
}

QStringList PanelTranslationsInfosWidget::failureTexts(const TrRunOutcome& outcome)
{
    QStringList texts;
    if (!outcome.started()) {
        texts << tr("The project could not be checked: %1").arg(outcome.mCouldNotStart);
    }
    if (outcome.mFailed > 0) {
        texts << tr("%1 message(s) not translated, the next run sends them again: %2")
                     .arg(outcome.mFailed)
                     .arg(outcome.mFirstFailure);
    }
    if (!outcome.mUnwritableFiles.isEmpty()) {
        texts << tr("%1 file(s) could not be written: %2")
                     .arg(outcome.mUnwritableFiles.size())
                     .arg(outcome.mFirstWriteError);
    }
    if (!outcome.mUnreadableFiles.isEmpty()) {
        texts << tr("%1 file(s) could not be read: %2")
                     .arg(outcome.mUnreadableFiles.size())
                     .arg(outcome.mFirstReadError);
    }
    return texts;
}

void PanelTranslationsInfosWidget::onRetrieveCheckupInfos(TrCheckupInformation information)
{
    mInfos = information;
    mHasCounts = true;
    redraw();
}

void PanelTranslationsInfosWidget::redraw()
{
    const TrConfigProject* config = openProjectConfig();
    if (!config)
        return;
    const QString key = config->pluginApiKey();
    const TrApiModule_Base* module = FactoryModuleApiTranslate::getPlugin(key);
    const TrApiAppSettingsEntry* record = AppSettings::instance()
        ? AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin(key, false)
        : nullptr;
    mSummary.items.clear();
    mMessages.items.clear();

    const QColor error = ThemeApplication::color(ThemeApplication::COLOR_ERROR_TEXT);
    const QColor success = ThemeApplication::color(ThemeApplication::COLOR_SUCCESS_TEXT);
    const QColor text = ThemeApplication::color(ThemeApplication::COLOR_BLOCK_TEXT);
    const QColor pending("#0056b9");

    // One validation for the whole redraw: its error flag is kept from check to check.
    TrValidation validation(config);
    if (!validation.validateMainEntriesFilesAndLanguages())
        mMessages.items << BlocHtmlItem::create(
            TrValidation::label_ErrorPleaseCheckSettings(), 12, error);
    QString errorText;
    if (validation.validateAllExceptApiKey()) {
        if (!validation.validateApiKey())
            errorText = validation.errorString();
    } else {
        errorText = validation.errorString();
    }
    // A check-up that could not start gives the same reason: said once, with what it means.
    if (!errorText.isEmpty() && errorText != mCheckupOutcome.mCouldNotStart)
        mMessages.items << BlocHtmlItem::create(errorText, 12, error);
    if (mRunOutcome.mTranslationRun) {
        mMessages.items << BlocHtmlItem::create(
            mRunOutcome.mCancelled
                ? tr("Translation cancelled: %1 message(s) translated.").arg(mRunOutcome.mTranslated)
                : tr("%1 message(s) translated.").arg(mRunOutcome.mTranslated),
            12, mRunOutcome.hasFailures() ? text : success);
    }
    for (const QString& failure : failureTexts(mRunOutcome))
        mMessages.items << BlocHtmlItem::create(failure, 12, error);
    // A check-up reads what the translation just read: its failures would say the same twice.
    if (!mRunOutcome.mTranslationRun || mRunOutcome.mUnreadableFiles.isEmpty()) {
        for (const QString& failure : failureTexts(mCheckupOutcome))
            mMessages.items << BlocHtmlItem::create(failure, 12, error);
    }
    const QString outputInside = validation.outputInsideInputWarning();
    if (!outputInside.isEmpty())
        mMessages.items << BlocHtmlItem::create(
            outputInside, 12, ThemeApplication::color(ThemeApplication::COLOR_WARNING_TEXT));
    if (mHasCounts && !validation.errorOccured() && mInfos.noExistingSynchronizedTranslation())
        mMessages.items << BlocHtmlItem::create(
            tr("New translation no existing synchronized one !"), 12,
            ThemeApplication::color(ThemeApplication::COLOR_WARNING_TEXT));

    if (!mHasCounts) {
        mSummaryBlock->load(mSummary);
        mMessageBlock->load(mMessages);
        return;
    }
    mSummary.items << BlocHtmlItem::create(tr("Translation done"), 14, text);
    const int p = percentDone(mInfos.mCharacterInSource, config->langTargetEntries().size(),
        mInfos.mCharacterToTranslate);
    mSummary.items << BlocHtmlItem::create(
        QStringLiteral("%1%").arg(p), 35, ColorUtils::interpolate(error, success, p / 100.0));
    if (mInfos.mCharacterToTranslate > 0) {
        mSummary.items << BlocHtmlItem::create(
            tr("Pending : %1 characters").arg(mInfos.mCharacterToTranslate), 14, pending);
        const QString cost = module
            ? module->estimationCost(
                static_cast<unsigned long long>(qMax(0, mInfos.mCharacterToTranslate_ToPaid)),
                record)
            : QString();
        mSummary.items << BlocHtmlItem::create(
            tr("Estimation cost") + QStringLiteral(" : ") + cost, 14, pending);
    }
    mSummaryBlock->load(mSummary);
    mMessageBlock->load(mMessages);
}
