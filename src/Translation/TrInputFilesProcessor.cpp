#include "TrInputFilesProcessor.h"

#include "InputAbstractEntryData.h"
#include "LogUtils.h"
#include "PoFormat.h"
#include "ProjectConfigBase.h"
#include "TrApiProcessor.h"
#include "TrMessageModelHelper.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSet>

namespace {

// The target file's own plural rule stays when it was written for the same language.
void keepOwnPluralRule(const Translator& old, Translator& target)
{
    const QString rule = old.extra(poOwnPluralFormsKey());
    if (!rule.isEmpty()
        && old.extra(poOwnPluralFormsLanguageKey())
                .compare(target.languageCode(), Qt::CaseInsensitive)
            == 0) {
        target.setExtra(poOwnPluralFormsKey(), rule);
        target.setExtra(poOwnPluralFormsLanguageKey(), target.languageCode());
    }
}

QStringList formatFlags(const TranslatorMessage& msg)
{
    QStringList flags;
    for (const QString& flag : msg.extra(QStringLiteral("po-flags")).split(QLatin1Char(','))) {
        if (!flag.trimmed().isEmpty()) {
            flags.append(flag.trimmed());
        }
    }
    return flags;
}

void buildReferenceTarget(const Translator& source, TmpTranslatorFileContext& target,
    const ExtractTrMessageContext& rules)
{
    target.mTranslator = source;
    target.mTranslator.setLanguageCode(target.mFileInf.targetLang().langIsoCode());
    for (int i = 0; i < target.mTranslator.messageCount(); ++i) {
        TranslatorMessage& msg = target.mTranslator.message(i);
        if (msg.translation().isEmpty()) {
            msg.setTranslation(msg.sourceText());
            msg.setType(TranslatorMessage::Type(1));
        }
        TrMessageModelHelper::insertNewHashTranslation(
            msg, TrMessageModelHelper::computeTrHash(msg, rules));
    }
}

void buildTarget(InputFileProcessorContext& job, const Translator& source,
    TmpTranslatorFileContext& target, const QSet<QString>& excluded,
    const ExtractTrMessageContext& rules, bool usesPo)
{
    const QString path = target.mFileInf.targetFile();
    Translator old;
    ConversionData oldData;
    const bool loaded = old.load(path, oldData, QStringLiteral("auto"));
    if (!loaded && QFileInfo::exists(path)) {
        // Taking it as empty would rewrite it without its translations.
        target.mSkipped = true;
        target.mSkipReason = QCoreApplication::translate(
            "TrInputFilesProcessor", "Target %1 cannot be read, it is left as it is : %2")
                                 .arg(path, oldData.error().trimmed());
        return;
    }

    QHash<QString, MapTrTempContext> oldMessages;
    QHash<QString, const TranslatorMessage*> excludedMessages;
    for (int i = 0; i < old.messageCount(); ++i) {
        const TranslatorMessage& msg = old.message(i);
        const QString key = TrMessageModelHelper::keySource(msg);
        MapTrTempContext entry;
        entry.mMessage = &msg;
        entry.mDigest = TrMessageModelHelper::extractTrHash(msg);
        oldMessages.insert(key, entry);
        if (excluded.contains(key)) {
            excludedMessages.insert(key, &msg);
        }
    }

    TrInputItem request;
    request.mTypeText = TrDatasContext::TYPE_TEXT_MESSAGE;
    request.mIsoLangSource = job.mConfig.langIsoCodeReference();
    request.mIsoLangTarget = target.mFileInf.targetLang().langIsoCode();

    target.mTranslator = source;
    target.mTranslator.setLanguageCode(request.mIsoLangTarget);
    if (loaded) {
        keepOwnPluralRule(old, target.mTranslator);
    }

    for (int i = 0; i < target.mTranslator.messageCount(); ++i) {
        TranslatorMessage& msg = target.mTranslator.message(i);
        msg.setType(TranslatorMessage::Type(1));
        const QString key = TrMessageModelHelper::keySource(msg);
        const QString digest = TrMessageModelHelper::computeTrHash(msg, rules);
        if (excluded.contains(key)) {
            const TranslatorMessage* kept = excludedMessages.value(key, nullptr);
            msg.setTranslations(kept ? kept->translations() : QStringList());
            msg.setTranslatorComment(QString());
            continue;
        }
        const QString text = TrMessageModelHelper::extractTranslation(msg, rules);
        const auto found = oldMessages.constFind(key);
        const bool inOld = found != oldMessages.constEnd();
        QString storedDigest;
        if (inOld) {
            storedDigest = found->mDigest;
            msg.setTranslatorComment(found->mMessage->translatorComment());
        }
        if (storedDigest != digest) {
            if (TrMessageModelHelper::isValidToTranslate(msg, rules)) {
                TrInputItem item = request;
                item.mText = text;
                item.mFormatFlags = formatFlags(msg);
                if (!usesPo || TrInputFilesProcessor::protectSphinxReferences(item.mText)) {
                    TrMessageModelHelper::insertNewHashTranslation(msg, digest);
                    item.mMessage = &msg;
                    job.mItems.append(item);
                    job.mCounters.mCharacterToTranslate += text.length();
                    job.mCounters.mCharacterToTranslate_ToPaid += text.length();
                    if (!inOld) {
                        // The copy holds the input's own translation: never a target's.
                        msg.setTranslations(QStringList());
                    }
                }
            }
        } else {
            ++job.mCounters.mSynchronizedTranslations;
        }
        if (inOld) {
            msg.setTranslations(found->mMessage->translations());
        }
    }
}

} // namespace

void TrInputFilesProcessor::prepareMemory(
    const TrConfigProject& config, QList<InputFileProcessorContext>& jobs, QStringList* problems)
{
    jobs.clear();
    const QString reference = config.langIsoCodeReference();
    for (const InputAbstractEntryData* entry : config.inputFilesData().entries()) {
        QMap<QString, QList<FileTranslationInf>> bySource;
        for (const FileTranslationInf& record : entry->filesToGenerate(&config, problems)) {
            bySource[record.sourceFile()].append(record);
        }
        for (auto it = bySource.constBegin(); it != bySource.constEnd(); ++it) {
            InputFileProcessorContext job;
            job.mConfig = config;
            job.mSourceFile = it.key();
            for (const FileTranslationInf& record : it.value()) {
                TmpTranslatorFileContext target;
                target.mFileInf = record;
                target.mIsReference = record.targetLang().matchIso(reference);
                job.mTargets.append(target);
            }
            jobs.append(job);
        }
    }
}

void TrInputFilesProcessor::processInputTranslationFile(InputFileProcessorContext& job)
{
    const ProjectConfigBase* type = job.mConfig.projectType(&job.mErrorString);
    if (!type) {
        job.mErrorOccured = true;
        return;
    }
    if (!QFileInfo::exists(job.mSourceFile)) {
        LogUtils(LogUtils::LogError, __FILE__, "processInputTranslationFile", __LINE__)
            << job.mSourceFile + QStringLiteral(" no exists !");
        return;
    }
    Translator source;
    ConversionData sourceData;
    if (!source.load(job.mSourceFile, sourceData, QStringLiteral("auto"))) {
        job.mErrorString = QStringLiteral("Error occured : %1").arg(sourceData.error());
        job.mErrorOccured = true;
        return;
    }

    job.mCounters.clearCounters();
    job.mIsTemplate = TrMessageModelHelper::checkIsTemplate(source);
    ExtractTrMessageContext rules;
    rules.mUseSource = job.mIsTemplate;
    rules.mJob = &job;

    QSet<QString> excluded;
    for (int i = 0; i < source.messageCount(); ++i) {
        const TranslatorMessage& msg = source.message(i);
        if (TrMessageModelHelper::isExcluded(msg)) {
            excluded.insert(TrMessageModelHelper::keySource(msg));
        } else if (TrMessageModelHelper::isValidToTranslate(msg, rules)) {
            ++job.mCounters.mMessagesInSource;
            job.mCounters.mCharacterInSource
                += TrMessageModelHelper::extractTranslation(msg, rules).length();
        }
    }

    for (TmpTranslatorFileContext& target : job.mTargets) {
        if (target.mIsReference) {
            buildReferenceTarget(source, target, rules);
        } else {
            buildTarget(job, source, target, excluded, rules, type->usePO_Files());
        }
        if (!job.mKeepCatalogues) {
            target.mTranslator = Translator();
        }
    }
    if (!job.mKeepCatalogues) {
        job.mItems.clear();
    }
    job.mProcessed = true;
}

bool TrInputFilesProcessor::protectSphinxReferences(QString& text)
{
    const QString role = QStringLiteral(":doc:`");
    const int first = text.indexOf(role);
    if (first < 0) {
        return true;
    }
    text.replace(role, TrApiProcessor::TAG_START_UNTR + role + TrApiProcessor::TAG_END_UNTR);
    const QString closing = QStringLiteral(">`");
    const int close = text.indexOf(closing, first + role.length() + 1);
    if (close < 0) {
        return false;
    }
    const int open = text.lastIndexOf(QLatin1Char('<'), close);
    if (open >= 0) {
        const QString stretch = text.mid(open, close + closing.length() - open);
        text.replace(
            stretch, TrApiProcessor::TAG_START_UNTR + stretch + TrApiProcessor::TAG_END_UNTR);
    }
    return true;
}
