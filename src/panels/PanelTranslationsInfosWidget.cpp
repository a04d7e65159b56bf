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

#include <QEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

PanelTranslationsInfosWidget::PanelTranslationsInfosWidget(QWidget* parent)
    : QWidget(parent)
    , mImage(new ImageDisplayWidget(this))
    , mSummaryBlock(new BlocHtmlWidget(this))
    , mMessageBlock(new BlocHtmlWidget)
    , mMessageArea(new QScrollArea(this))
    , mMessageColumn(new QVBoxLayout)
{
    mImage->setFixedSize(100, 100);
    mImage->load(QStringLiteral(":/gui_panel/icon_budget.png"));
    // The window has a fixed size and the panel is little taller than its image: the messages
    // go beside the summary, in a column of their own that scrolls when they do not fit.
    mMessageArea->setObjectName(QStringLiteral("scroll_messages"));
    mMessageArea->setFrameShape(QFrame::NoFrame);
    mMessageArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mMessageArea->setWidget(mMessageBlock);
    mMessageArea->installEventFilter(this);
    // The panel's own white shows through.
    mMessageArea->viewport()->setAutoFillBackground(false);
    mMessageBlock->setAutoFillBackground(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mImage, 0, Qt::AlignTop);
    layout->addWidget(mSummaryBlock, 0, Qt::AlignTop);
    layout->addSpacing(10);
    mMessageColumn->setContentsMargins(0, 0, 0, 0);
    mMessageColumn->addWidget(mMessageArea, 1);
    layout->addLayout(mMessageColumn, 1);
    connect(ProjectProxyGlobal::instance(), SIGNAL(loaded()), this, SLOT(onProjectLoad()));
}

void PanelTranslationsInfosWidget::setProgressBar(QProgressBar* bar)
{
    // Above the messages, which make room for it while it is shown.
    mMessageColumn->insertWidget(0, bar);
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
    loadBlocks();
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

namespace {

// One file that failed, as its line of the list: its reason, which names it, or the file
// before a reason that does not.
QString fileLine(const QString& file, const QString& reason)
{
    const QString text = reason.trimmed();
    if (text.contains(file))
        return text;
    return text.isEmpty() ? file : file + QStringLiteral(" : ") + text;
}

} // namespace

QString PanelTranslationsInfosWidget::filesText(
    const QString& heading, const QStringList& files, const QStringList& reasons, int shownAtMost)
{
    QStringList lines;
    for (int i = 0; i < files.size(); ++i)
        lines << fileLine(files.at(i), reasons.value(i));
    if (lines.size() == 1)
        return heading.arg(lines.size()).arg(lines.first());
    // One file a line, the first ones when the list is cut.
    QString list;
    const int shown = shownAtMost < 0 ? lines.size() : qMin(shownAtMost, lines.size());
    for (int i = 0; i < shown; ++i)
        list += QStringLiteral("\n\u2022 ") + lines.at(i);
    if (shown < lines.size())
        list += QStringLiteral("\n") + tr("and %1 more").arg(lines.size() - shown);
    return heading.arg(lines.size()).arg(list);
}

QStringList PanelTranslationsInfosWidget::failureTexts(
    const TrRunOutcome& outcome, const QStringList& unreadableShown, int filesShownAtMost)
{
    QStringList texts;
    if (!outcome.started()) {
        texts << tr("The project could not be checked: %1").arg(outcome.mCouldNotStart.trimmed());
    }
    if (outcome.mFailed > 0) {
        texts << tr("%1 message(s) not translated, the next run sends them again: %2")
                     .arg(outcome.mFailed)
                     .arg(outcome.mFirstFailure.trimmed());
    }
    if (!outcome.mUnwritableFiles.isEmpty()) {
        texts << filesText(tr("%1 file(s) could not be written: %2"), outcome.mUnwritableFiles,
            outcome.mWriteErrors, filesShownAtMost);
    }
    const QSet<QString> shown(unreadableShown.begin(), unreadableShown.end());
    const QSet<QString> unreadable(
        outcome.mUnreadableFiles.begin(), outcome.mUnreadableFiles.end());
    if (!unreadable.isEmpty() && !shown.contains(unreadable)) {
        texts << filesText(tr("%1 file(s) could not be read: %2"), outcome.mUnreadableFiles,
            outcome.mReadErrors, filesShownAtMost);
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
    // What is wrong now comes first: the configuration, then what the last check-up found.
    // A check-up that could not start gives the same reason: said once, with what it means.
    if (!errorText.isEmpty() && errorText != mCheckupOutcome.mCouldNotStart)
        mMessages.items << BlocHtmlItem::create(errorText, 12, error);
    for (const QString& failure : failureTexts(mCheckupOutcome))
        mMessages.items << BlocHtmlItem::create(failure, 12, error);
    const QString outputInside = validation.outputInsideInputWarning();
    if (!outputInside.isEmpty())
        mMessages.items << BlocHtmlItem::create(
            outputInside, 12, ThemeApplication::color(ThemeApplication::COLOR_WARNING_TEXT));
    // Then the report of the last translation. Files it could not read that the check-up
    // still cannot read are already said above.
    if (mRunOutcome.mTranslationRun) {
        mMessages.items << BlocHtmlItem::create(
            mRunOutcome.mCancelled
                ? tr("Translation cancelled: %1 message(s) translated.").arg(mRunOutcome.mTranslated)
                : tr("%1 message(s) translated.").arg(mRunOutcome.mTranslated),
            12, mRunOutcome.hasFailures() ? text : success);
        for (const QString& failure : failureTexts(mRunOutcome, mCheckupOutcome.mUnreadableFiles))
            mMessages.items << BlocHtmlItem::create(failure, 12, error);
    }
    if (mHasCounts && !validation.errorOccured() && mInfos.noExistingSynchronizedTranslation())
        mMessages.items << BlocHtmlItem::create(
            tr("New translation no existing synchronized one !"), 12,
            ThemeApplication::color(ThemeApplication::COLOR_WARNING_TEXT));

    if (!mHasCounts) {
        loadBlocks();
        return;
    }
    mSummary.items << BlocHtmlItem::create(tr("Translation done"), 14, text);
    // A target that cannot be read is not done, though a run sends nothing for it.
    const int p = mInfos.percentDone(config->langTargetEntries().size());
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
    loadBlocks();
}

void PanelTranslationsInfosWidget::loadBlocks()
{
    mSummaryBlock->load(mSummary);
    // The summary's lines are short: each keeps to one line, the messages take the rest.
    mSummaryBlock->setFixedWidth(mSummaryBlock->naturalWidth());
    mMessageBlock->load(mMessages);
    fitMessages();
    mMessageArea->verticalScrollBar()->setValue(0);
}

bool PanelTranslationsInfosWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mMessageArea && event->type() == QEvent::Resize)
        fitMessages();
    return QWidget::eventFilter(watched, event);
}

void PanelTranslationsInfosWidget::fitMessages()
{
    // The block takes the column's width and the height its wrapped lines need at that width:
    // the scroll bar, when the lines need one, narrows the lines first.
    const int full = mMessageArea->width();
    int width = full;
    int height = mMessageBlock->heightForWidth(width);
    if (height > mMessageArea->height()) {
        width = full - mMessageArea->verticalScrollBar()->sizeHint().width();
        height = mMessageBlock->heightForWidth(width);
    }
    mMessageBlock->resize(width, qMax(height, 0));
}
