#include "TrFilesTranslatorEngine.h"

#include "AppSettings.h"
#include "FileUtils.h"
#include "InputFileProcessThreadPooler.h"
#include "PoFormat.h"
#include "ProjectConfigBase.h"
#include "TSFormat.h"
#include "TrApiThreadPooler.h"
#include "TrInputFilesProcessor.h"
#include "TrMessageModelHelper.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The number of forms a plural message must carry in this catalogue; 0 when unknown.
int pluralFormCount(const Translator& catalogue)
{
    static const QRegularExpression count(QStringLiteral("nplurals\\s*=\\s*(\\d+)"));
    const QRegularExpressionMatch match = count.match(poPluralFormsRule(catalogue));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Plural messages get as many forms as the catalogue's rule wants; none is ever dropped.
void completePluralForms(Translator& catalogue)
{
    const int forms = pluralFormCount(catalogue);
    for (int i = 0; i < catalogue.messageCount(); ++i) {
        TranslatorMessage& msg = catalogue.message(i);
        QStringList translations = msg.translations();
        if (!msg.isPlural() || translations.size() >= forms) {
            continue;
        }
        const QString filler = translations.isEmpty() ? QString() : translations.first();
        while (translations.size() < forms) {
            translations.append(filler);
        }
        msg.setTranslations(translations);
    }
}

// The service translates the first form only: the other forms of a plural message keep
// what they hold, and only empty ones take the new text.
void storeTranslation(TranslatorMessage& msg, const QString& text)
{
    if (!msg.isPlural()) {
        msg.setTranslation(text);
        return;
    }
    QStringList forms = msg.translations();
    if (forms.isEmpty()) {
        forms.append(text);
    }
    forms[0] = text;
    for (QString& form : forms) {
        if (form.isEmpty()) {
            form = text;
        }
    }
    msg.setTranslations(forms);
}

// The formats register once: a second registration would grow the table that running jobs
// of another engine read.
void registerCatalogueFormats()
{
    bool ts = false;
    bool po = false;
    for (const Translator::FileFormat& format : Translator::registeredFileFormats()) {
        ts = ts || format.extension == QLatin1String("ts");
        po = po || format.extension == QLatin1String("po");
    }
    if (!ts) {
        initTS();
    }
    if (!po) {
        initPO();
    }
}

QString cleanedPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

TrFilesTranslatorEngine::TrFilesTranslatorEngine(const TrConfigProject& config, QObject* parent)
    : QObject(parent)
    , mConfig(config)
{
    qRegisterMetaType<TrCheckupInformation>("TrCheckupInformation");
    registerCatalogueFormats();
}

void TrFilesTranslatorEngine::setModeProcess(const TrApiProcessor::ModeProcess& mode)
{
    mMode = mode;
}

void TrFilesTranslatorEngine::setServiceSettings(const TrApiAppSettingsEntry* settings)
{
    mServiceSettings = settings;
    mServiceSettingsGiven = true;
}

void TrFilesTranslatorEngine::run()
{
    mStarted = true;
    QString error;
    if (!mConfig.projectType(&error)) {
        displayLog(error);
        QMetaObject::invokeMethod(this, "finishTask", Qt::QueuedConnection);
        return;
    }
    mInputPooler = new InputFileProcessThreadPooler(this);
    mInputPooler->jobs().clear();
    connect(mInputPooler, SIGNAL(finished()), this, SLOT(onFinishCheckTranslations()));
    QStringList problems;
    TrInputFilesProcessor::prepareMemory(mConfig, mInputPooler->jobs(), &problems);
    if (mMode == TrApiProcessor::MODE_CHECKUP) {
        for (InputFileProcessorContext& job : mInputPooler->jobs()) {
            job.mKeepCatalogues = false;
        }
    }
    for (const QString& problem : qAsConst(problems)) {
        displayLog(problem);
    }
    mInputPooler->start();
}

bool TrFilesTranslatorEngine::isBusy() const
{
    // Busy from run() to finished(), including the moments between a pool's end and the
    // handling of its signal: no second run may start, nor the window close, in that gap.
    return mStarted && !mFinished;
}

void TrFilesTranslatorEngine::cancel()
{
    mCancelled = mCancelled || isBusy();
    mCancellation.cancel();
    if (mInputPooler) {
        mInputPooler->cancel();
    }
    if (mTrApiPooler) {
        mTrApiPooler->cancel();
    }
}

void TrFilesTranslatorEngine::displayLog(const QString& text)
{
    emit log(text);
}

void TrFilesTranslatorEngine::onFinishCheckTranslations()
{
    QList<TrInputItem> items;
    TrCheckupInformation sum;
    for (const InputFileProcessorContext& job : mInputPooler->jobs()) {
        items += job.mItems;
        sum += job.mCounters;
        if (job.mErrorOccured) {
            // Otherwise a source that does not parse would end the run as if all went well.
            displayLog(tr("Source %1 cannot be read, its targets are left as they are : %2")
                           .arg(job.mSourceFile, job.mErrorString));
        }
        for (const TmpTranslatorFileContext& target : job.mTargets) {
            if (target.mSkipped) {
                displayLog(target.mSkipReason);
            }
        }
    }
    emit checkup(sum);
    if (mMode == TrApiProcessor::MODE_CHECKUP) {
        finishTask();
        return;
    }
    displayLog(QStringLiteral("Messages a traduire : %1").arg(items.size()));

    mTrApiPooler = new TrApiThreadPooler(this);
    connect(mTrApiPooler, SIGNAL(progressRangeChanged(int, int)), this,
        SIGNAL(progressRangeChanged(int, int)));
    connect(
        mTrApiPooler, SIGNAL(progressValueChanged(int)), this, SIGNAL(progressValueChanged(int)));
    mTrApiPooler->contexts().clear();
    const TrApiAppSettingsEntry* settings = mServiceSettings;
    if (!mServiceSettingsGiven) {
        settings = AppSettings::instance()->mTrSettings.mTrApiSettings.getDatasPlugin(
            mConfig.pluginApiKey(), false);
    }
    for (const TrInputItem& item : qAsConst(items)) {
        TrApiProcessorContext context;
        context.mModeProcess = mMode;
        context.mKeyPlugin = mConfig.pluginApiKey();
        context.mSettings = settings;
        context.mInputItem = item;
        context.mCancellation = mCancellation;
        mTrApiPooler->contexts().append(context);
    }
    connect(mTrApiPooler, SIGNAL(finished()), this, SLOT(onFinishV2Translations()));
    mTrApiPooler->start();
}

void TrFilesTranslatorEngine::onFinishV2Translations()
{
    const ProjectConfigBase* type = mConfig.projectType();
    QStringList errors;
    int successes = 0;
    const QList<TrApiProcessorContext>& contexts = mTrApiPooler->contexts();
    for (const TrApiProcessorContext& context : contexts) {
        TranslatorMessage* msg = context.mInputItem.mMessage;
        if (!msg) {
            continue;
        }
        const TrOutputItem& output = context.mOutputItem;
        if (output.errorOccured() || !output.success()) {
            // The translation that was there stays; without its marker it is sent again.
            TrMessageModelHelper::insertNewHashTranslation(*msg, QString());
            msg->setType(TranslatorMessage::Type(0));
            if (!output.errorString().isEmpty()) {
                errors.append(output.errorString());
            } else if (mCancelled) {
                // A request the cancel kept from running is no success either.
                errors.append(tr("Cancelled"));
            }
            continue;
        }
        QString text = output.mText;
        const QString& pattern = context.mInputItem.mEncapsulationPattern;
        if (!pattern.isEmpty()) {
            text = QString(pattern).replace(
                TrMessageModelHelper::PATTERN_ENCAPSULED_TRANSLATION, text);
        }
        text = text.trimmed();
        if (type) {
            text = type->cleanResultTranslation(text);
        }
        storeTranslation(*msg, text);
        msg->setType(TranslatorMessage::Type(1));
        ++successes;
    }

    const int writeErrors = writeTargets();
    const int errorCount = errors.size() + writeErrors;
    if (errorCount == 0) {
        displayLog(QStringLiteral("%1 messages ont été traduits !").arg(contexts.size()));
    } else {
        displayLog(
            QStringLiteral("%1 error(s) , %2 messages traduits !").arg(errorCount).arg(successes));
    }
    mInputPooler->jobs().clear();
    finishTask();
}

int TrFilesTranslatorEngine::writeTargets()
{
    int failures = 0;
    for (InputFileProcessorContext& job : mInputPooler->jobs()) {
        // A job that found no source, failed to load it or never ran has empty targets.
        if (!job.isProcessed()) {
            continue;
        }
        const QString source = cleanedPath(job.mSourceFile);
        for (TmpTranslatorFileContext& target : job.mTargets) {
            const QString path = target.mFileInf.targetFile();
            if (path.isEmpty() || target.mSkipped || cleanedPath(path) == source) {
                continue;
            }
            completePluralForms(target.mTranslator);
            QString error;
            ConversionData data;
            if (!FileUtils::fileMkPath(path, &error)) {
                displayLog(error);
                ++failures;
            } else if (!target.mTranslator.save(path, data, QStringLiteral("auto"))) {
                displayLog(tr("Cannot write %1 : %2").arg(path, data.error().trimmed()));
                ++failures;
            }
        }
    }
    return failures;
}

void TrFilesTranslatorEngine::finishTask()
{
    if (mFinished) {
        return;
    }
    mFinished = true;
    if (mInputPooler) {
        mInputPooler->deleteLater();
    }
    if (mTrApiPooler) {
        mTrApiPooler->deleteLater();
    }
    emit finished();
}
