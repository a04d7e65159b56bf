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
    const long long all = sourceCharacters * languages;
    if (all <= 0)
        return 0;
    return static_cast<int>((all - toTranslate) * 100 / all);
}

void PanelTranslationsInfosWidget::onProjectLoad()
{
    mMessages.items.clear();
    mMessageBlock->clear();
}

void PanelTranslationsInfosWidget::onRetrieveCheckupInfos(TrCheckupInformation information)
{
    mInfos = information;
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
    if (!errorText.isEmpty())
        mMessages.items << BlocHtmlItem::create(errorText, 12, error);
    if (!validation.errorOccured() && mInfos.noExistingSynchronizedTranslation())
        mMessages.items << BlocHtmlItem::create(
            tr("New translation no existing synchronized one !"), 12,
            ThemeApplication::color(ThemeApplication::COLOR_WARNING_TEXT));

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
