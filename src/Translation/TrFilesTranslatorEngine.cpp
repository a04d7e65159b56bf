#include "TrFilesTranslatorEngine.h"

#include "AppSettings.h"
#include "FileUtils.h"
#include "InputFileProcessThreadPooler.h"
#include "PoFormat.h"
#include "ProjectConfigBase.h"
#include "TSFormat.h"
#include "TrApiThreadPooler.h"
#include "TrFileClaims.h"
#include "TrInputFilesProcessor.h"
#include "TrMessageModelHelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace {

// A machine translation's forms can be made again; a translator's cannot.
bool isMachineMade(const TranslatorMessage& msg)
{
    return msg.translatorComment().contains(TrMessageModelHelper::BEGIN_TAG_AUTO_TR);
}

// Keeps the forms a PO target leaves out in the message's comment, a line each; false when
// they are all empty.
bool keepLeftOutForms(TranslatorMessage& msg, const QStringList& translations, int kept)
{
    QStringList lines;
    QString comment = msg.translatorComment();
    // As read from a PO file, it ends its last line.
    if (comment.endsWith(QLatin1Char('\n'))) {
        comment.chop(1);
    }
    if (!comment.isEmpty()) {
        lines.append(comment);
    }
    const int before = lines.size();
    for (int f = kept; f < translations.size(); ++f) {
        QString text = translations.at(f);
        if (!text.isEmpty()) {
            text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
            lines.append(QStringLiteral("msgstr[%1] left out, beyond nplurals=%2: %3")
                             .arg(QString::number(f), QString::number(kept), text));
        }
    }
    if (lines.size() == before) {
        return false;
    }
    msg.setTranslatorComment(lines.join(QLatin1Char('\n')));
    return true;
}

// The forms a plural message of a target that is no PO file carries: Qt's for its language, as
// lrelease counts them, where they know it.
int qtPluralForms(const Translator& catalogue)
{
    const int forms = catalogue.numerusFormCount();
    return forms > 0 ? forms : poPluralRule(catalogue).count();
}

// Plural messages get as many forms as the catalogue's rule wants, and those of a PO target
// (poForms > 0) exactly as many. gettext's rule never picks a form beyond its count: such
// forms are left out, a translator's kept in the comment. Returns how many of the
// translator's messages lost forms so.
int fitPluralForms(Translator& catalogue, int poForms)
{
    const int forms = poForms > 0 ? poForms : qtPluralForms(catalogue);
    int moved = 0;
    for (int i = 0; i < catalogue.messageCount(); ++i) {
        TranslatorMessage& msg = catalogue.message(i);
        if (!msg.isPlural()) {
            continue;
        }
        QStringList translations = msg.translations();
        if (poForms > 0 && translations.size() > poForms
            && !TrMessageModelHelper::isObsolete(msg)) {
            if (!isMachineMade(msg) && keepLeftOutForms(msg, translations, poForms)) {
                ++moved;
            }
            translations = translations.mid(0, poForms);
        }
        const QString filler = translations.isEmpty() ? QString() : translations.first();
        while (translations.size() < forms) {
            translations.append(filler);
        }
        msg.setTranslations(translations);
    }
    return moved;
}

// A message's first form takes the text, and so do its empty forms (one text with %n serves
// them all); the plural text of a gettext message then fills every form after the first.
// A plural message of a PO target gets exactly its rule's forms, as its texts were laid out;
// a numerus message of any other target all the forms of its language, and nothing of what
// its slots held before.
void storeTranslation(const Translator& catalogue, TranslatorMessage& msg, const TrInputItem& item,
    const QString& text)
{
    if (!msg.isPlural()) {
        msg.setTranslation(text);
        return;
    }
    QStringList translations = msg.translations();
    const int numerusForms = catalogue.numerusFormCount();
    if (item.mFormCount == 0 && !msg.hasExtra(TrMessageModelHelper::PO_MSGID_PLURAL)
        && numerusForms > 0) {
        translations.clear();
        while (translations.size() < numerusForms) {
            translations.append(text);
        }
    } else if (item.mFormCount > 0) {
        translations = translations.mid(0, item.mFormCount);
        while (translations.size() < item.mFormCount) {
            translations.append(QString());
        }
        for (const int form : item.mFilledForms) {
            translations[form] = text;
        }
    } else if (item.mForms == TrInputItem::FORMS_PLURAL) {
        const int count = qMax(qMax(poPluralRule(catalogue).count(), int(translations.size())), 2);
        while (translations.size() < count) {
            translations.append(QString());
        }
        for (int i = 1; i < count; ++i) {
            translations[i] = text;
        }
    } else {
        if (translations.isEmpty()) {
            translations.append(text);
        }
        translations[0] = text;
        for (QString& form : translations) {
            if (form.isEmpty()) {
                form = text;
            }
        }
    }
    msg.setTranslations(translations);
}

// An editor must not show an empty translation as done.
void markEmptyUnfinished(Translator& catalogue)
{
    for (int i = 0; i < catalogue.messageCount(); ++i) {
        TranslatorMessage& msg = catalogue.message(i);
        if (TrMessageModelHelper::isObsolete(msg)) {
            continue;
        }
        const QStringList forms = msg.translations();
        if (forms.isEmpty() || forms.contains(QString())) {
            msg.setType(TranslatorMessage::Unfinished);
        }
    }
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

// Why a job must not write the target (another job reads it, or an earlier job wrote it:
// either would lose that job's work); empty when it may.
QString overlapReason(TrFileClaims::Overlap overlap, const QString& path)
{
    switch (overlap) {
    case TrFileClaims::SOURCE_OF_A_JOB:
        return QCoreApplication::translate(
            "TrFilesTranslatorEngine", "%1 is a source of another input, it is not written")
            .arg(path);
    case TrFileClaims::CLAIMED_BY_ITS_JOB:
    case TrFileClaims::CLAIMED_BY_ANOTHER_JOB:
        return QCoreApplication::translate(
            "TrFilesTranslatorEngine", "%1 is already written by this run, it is not written again")
            .arg(path);
    case TrFileClaims::NO_OVERLAP:
    case TrFileClaims::OWN_SOURCE:
        break;
    }
    return QString();
}

int translatedIn(const Translator& catalogue, const QSet<const TranslatorMessage*>& translated)
{
    int count = 0;
    for (int i = 0; i < catalogue.messageCount(); ++i) {
        count += translated.contains(&catalogue.message(i)) ? 1 : 0;
    }
    return count;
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
        mOutcome.mCouldNotStart = error;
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
    mOutcome.mTranslationRun = mMode != TrApiProcessor::MODE_CHECKUP;
    const QList<InputFileProcessorContext>& jobs = mInputPooler->jobs();
    for (int j = 0; j < jobs.size(); ++j) {
        const InputFileProcessorContext& job = jobs.at(j);
        for (TrInputItem item : job.mItems) {
            item.mJobIndex = j;
            items.append(item);
        }
        sum += job.mCounters;
        if (job.mErrorOccured) {
            // Otherwise a source that does not parse would end the run as if all went well.
            // The parser's reason does not name the file: the user reads it with its path.
            const QString reason
                = tr("Source %1 cannot be read, its targets are left as they are : %2")
                      .arg(job.mSourceFile, job.mErrorString);
            displayLog(reason);
            mOutcome.addUnreadable(job.mSourceFile, reason);
        } else if (!job.isProcessed() && !QFileInfo::exists(job.mSourceFile)) {
            mOutcome.addUnreadable(job.mSourceFile, tr("%1 does not exist").arg(job.mSourceFile));
        }
        for (const TmpTranslatorFileContext& target : job.mTargets) {
            if (target.mSkipped) {
                displayLog(target.mSkipReason);
                mOutcome.addUnreadable(target.mFileInf.targetFile(), target.mSkipReason);
            }
            for (const QString& note : target.mNotes) {
                displayLog(note);
            }
        }
        if (job.mLeftOutUntranslated > 0) {
            displayLog(tr("%1 holds translations, so they are what is translated: %2 message(s) "
                          "without a translation are left out")
                           .arg(job.mSourceFile)
                           .arg(job.mLeftOutUntranslated));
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

TranslatorMessage* TrFilesTranslatorEngine::targetMessage(const TrInputItem& item) const
{
    QList<InputFileProcessorContext>& jobs = mInputPooler->jobs();
    if (item.mJobIndex < 0 || item.mJobIndex >= jobs.size()) {
        return nullptr;
    }
    QList<TmpTranslatorFileContext>& targets = jobs[item.mJobIndex].mTargets;
    if (item.mTargetIndex < 0 || item.mTargetIndex >= targets.size()) {
        return nullptr;
    }
    Translator& catalogue = targets[item.mTargetIndex].mTranslator;
    if (item.mMessageIndex < 0 || item.mMessageIndex >= catalogue.messageCount()) {
        return nullptr;
    }
    return &catalogue.message(item.mMessageIndex);
}

void TrFilesTranslatorEngine::onFinishV2Translations()
{
    const ProjectConfigBase* type = mConfig.projectType();
    QStringList errors;
    QList<InputFileProcessorContext>& jobs = mInputPooler->jobs();
    const QList<TrApiProcessorContext>& contexts = mTrApiPooler->contexts();
    QSet<const TranslatorMessage*> failed;
    QSet<const TranslatorMessage*> translated;
    QList<const TrApiProcessorContext*> failures;
    for (const TrApiProcessorContext& context : contexts) {
        TranslatorMessage* msg = targetMessage(context.mInputItem);
        if (!msg) {
            continue;
        }
        const TrOutputItem& output = context.mOutputItem;
        if (output.errorOccured() || !output.success()) {
            QString reason = output.errorString();
            if (!reason.isEmpty()) {
                errors.append(reason);
            } else if (mCancelled) {
                // A request the cancel kept from running is no success either.
                reason = tr("Cancelled");
                errors.append(reason);
            } else {
                reason = tr("The service answered without a translation.");
            }
            if (!failed.contains(msg)) {
                failed.insert(msg);
                mOutcome.addFailure(reason, !output.notSent() && !reason.isEmpty() && !mCancelled);
            }
            failures.append(&context);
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
        // The ends are the source's, not the service's. The protection tags wrap no white
        // space, so the text sent has the edges of the text it stands for.
        text = TrMessageModelHelper::withEdgesOf(context.mInputItem.mText, text);
        const Translator& catalogue = jobs.at(context.mInputItem.mJobIndex)
                                          .mTargets.at(context.mInputItem.mTargetIndex)
                                          .mTranslator;
        storeTranslation(catalogue, *msg, context.mInputItem, text);
        msg->setType(TranslatorMessage::Finished);
        translated.insert(msg);
    }
    // A message one of whose texts failed gets back what it held, marker included, so that the
    // next run sends it again: its old marker no longer matches. One sent although its marker
    // matched (for its forms) loses the marker, or it would look done; its forms are cut to
    // the rule, as a machine message's are, since without the marker they would pass for a
    // translator's.
    QSet<const TranslatorMessage*> restored;
    for (const TrApiProcessorContext* context : qAsConst(failures)) {
        TranslatorMessage* msg = targetMessage(context->mInputItem);
        if (restored.contains(msg)) {
            continue;
        }
        restored.insert(msg);
        const TrInputItem& item = context->mInputItem;
        const QString sentFor = TrMessageModelHelper::extractTrHash(*msg);
        QStringList translations = item.mPreviousTranslations;
        msg->setTranslatorComment(item.mPreviousComment);
        if (!sentFor.isEmpty() && TrMessageModelHelper::extractTrHash(*msg) == sentFor) {
            TrMessageModelHelper::insertNewHashTranslation(*msg, QString());
            if (item.mFormCount > 0 && translations.size() > item.mFormCount) {
                translations = translations.mid(0, item.mFormCount);
            }
        }
        msg->setTranslations(translations);
        msg->setType(TranslatorMessage::Unfinished);
    }
    mOutcome.mCancelled = mCancelled;

    // Counted in messages (a gettext plural sends two texts for one message), and only those
    // that reached a file: a target that could not be written holds none of its translations.
    int onDisk = 0;
    const int writeErrors = writeTargets(translated - failed, &onDisk);
    mOutcome.mTranslated = onDisk;
    const int errorCount = errors.size() + writeErrors;
    if (errorCount == 0) {
        displayLog(QStringLiteral("%1 messages ont été traduits !").arg(onDisk));
    } else {
        displayLog(
            QStringLiteral("%1 error(s) , %2 messages traduits !").arg(errorCount).arg(onDisk));
    }
    mInputPooler->jobs().clear();
    finishTask();
}

int TrFilesTranslatorEngine::writeTargets(
    const QSet<const TranslatorMessage*>& translated, int* onDisk)
{
    int failures = 0;
    *onDisk = 0;
    // The validation refuses such projects; a run started without it still overwrites nothing.
    TrFileClaims claims;
    for (const InputFileProcessorContext& job : mInputPooler->jobs()) {
        claims.addJob(job.mSourceFile);
    }
    int index = -1;
    for (InputFileProcessorContext& job : mInputPooler->jobs()) {
        ++index;
        // A job that found no source, failed to load it or never ran has empty targets.
        if (!job.isProcessed()) {
            continue;
        }
        for (TmpTranslatorFileContext& target : job.mTargets) {
            const QString path = target.mFileInf.targetFile();
            if (path.isEmpty() || target.mSkipped) {
                continue;
            }
            const TrFileClaims::Overlap claim = claims.claim(index, path);
            if (claim == TrFileClaims::OWN_SOURCE) {
                continue;
            }
            const QString overlap = overlapReason(claim, path);
            if (!overlap.isEmpty()) {
                displayLog(overlap);
                mOutcome.addUnwritable(path, overlap);
                ++failures;
                continue;
            }
            const int moved = fitPluralForms(target.mTranslator, target.poPluralRule().count());
            if (moved > 0) {
                displayLog(tr("%1 : %2 plural message(s) had more forms than the file's "
                              "Plural-Forms allows; the extra forms are kept in their comments")
                               .arg(path)
                               .arg(moved));
            }
            markEmptyUnfinished(target.mTranslator);
            QString error;
            ConversionData data;
            QByteArray content;
            if (!target.mTranslator.saveToBytes(path, content, data, QStringLiteral("auto"))) {
                error = tr("Cannot write %1 : %2").arg(path, data.error().trimmed());
            } else if (QFileInfo(path).isFile()
                && FileUtils::readFileContent(path, false) == content) {
                // Unchanged: its time stamp stays, so no build is triggered for nothing.
            } else {
                // Checked at the last moment: a translator may have saved work into the target
                // while the run waited for the service, and it must not be lost.
                bool changed = false;
                const auto stillAsRead = [&](QString* reason) {
                    changed = !target.mRead.matches(path);
                    if (changed && reason) {
                        *reason = tr("Target %1 changed during the run, left as it is").arg(path);
                    }
                    return !changed;
                };
                if (!FileUtils::writeFileContent(path, content, &error, stillAsRead) && !changed) {
                    error = tr("Cannot write %1 : %2").arg(path, error.trimmed());
                }
            }
            if (!error.isEmpty()) {
                displayLog(error);
                mOutcome.addUnwritable(path, error);
                ++failures;
                continue;
            }
            *onDisk += translatedIn(target.mTranslator, translated);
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
