#include "TrInputFilesProcessor.h"

#include "LogUtils.h"
#include "PoFormat.h"
#include "ProjectConfigBase.h"
#include "TrApiProcessor.h"
#include "TrMessageModelHelper.h"
#include "TrPlaceholders.h"
#include "TrRunFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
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

// Every target starts as a copy of its source in the target's language; it names the
// language it was translated from, as the source gives it (or the project's reference).
void startTarget(
    const Translator& source, TmpTranslatorFileContext& target, const QString& referenceCode)
{
    target.mTranslator = source;
    target.mTranslator.setLanguageCode(target.mFileInf.targetLang().langIsoCode());
    if (target.mTranslator.sourceLanguageCode().isEmpty()) {
        target.mTranslator.setSourceLanguageCode(
            source.languageCode().isEmpty() ? referenceCode : source.languageCode());
    }
}

// A plural rule the target was given that no reader takes is left out for its language's own:
// the run says so, naming both.
void noteRefusedPluralRule(TmpTranslatorFileContext& target)
{
    const QString own = poOwnPluralFormsRule(target.mTranslator);
    if (!target.writesPo() || own.isEmpty() || !PoPluralRule(own).countTooLarge()) {
        return;
    }
    target.mNotes.append(
        QCoreApplication::translate("TrInputFilesProcessor",
            "Target %1 : the plural rule its source carries (%2) names more than %3 forms; it is "
            "written with its language's rule (%4)")
            .arg(target.mFileInf.targetFile(), own, QString::number(PoPluralRule::MAX_COUNT),
                poPluralFormsRule(target.mTranslator)));
}

void buildReferenceTarget(const Translator& source, TmpTranslatorFileContext& target,
    const ExtractTrMessageContext& rules, const QString& referenceCode)
{
    startTarget(source, target, referenceCode);
    for (int i = 0; i < target.mTranslator.messageCount(); ++i) {
        TranslatorMessage& msg = target.mTranslator.message(i);
        if (TrMessageModelHelper::isObsolete(msg)) {
            continue;
        }
        if (msg.translation().isEmpty()) {
            msg.setTranslation(msg.sourceText());
            msg.setType(TranslatorMessage::Finished);
        }
        TrMessageModelHelper::insertNewHashTranslation(
            msg, TrMessageModelHelper::computeTrHash(msg, rules));
    }
}

// A finished, non-empty translation that no machine translation marked is the translator's.
bool isHumanTranslation(const TranslatorMessage& old)
{
    return old.type() == TranslatorMessage::Finished && !old.translation().isEmpty()
        && !old.translatorComment().contains(TrMessageModelHelper::BEGIN_TAG_AUTO_TR);
}

// Whether the plural text of a gettext message changed since its target was translated: the
// target keeps the msgid_plural it was written with. A target that holds none (written before
// the message became plural, or a Qt target) tells nothing.
bool pluralTextChanged(const TranslatorMessage& input, const TranslatorMessage& old)
{
    const QString& key = TrMessageModelHelper::PO_MSGID_PLURAL;
    return input.isPlural() && input.hasExtra(key) && old.hasExtra(key)
        && old.extra(key) != input.extra(key);
}

// Which forms of a PO target's plural message each of its texts fills. gettext's msgid is the
// text for n = 1: its translation takes the form n = 1 selects, where that form serves n = 1
// alone or the text names the count as the plural text does (Russian's form of 1, 21, 31).
// The plural text's translation fills every other form, the only one of a one-form language
// included: it serves n = 1 too and msgfmt checks it against msgid_plural. Under a format
// flag whose syntax is not read here the texts cannot be compared, so a form that serves
// several counts takes the plural text.
void placeForms(const QString (&texts)[2], const QStringList& flags, const PoPluralRule& rule,
    QList<int> (&filled)[2])
{
    const int count = rule.count();
    const bool pluralText = !texts[TrInputItem::FORMS_PLURAL].isEmpty();
    int singular = -1;
    if (pluralText && count > 1) {
        const TrPlaceholders::Syntaxes syntaxes = TrPlaceholders::syntaxesOf(flags);
        const int one = rule.formFor(1);
        if (one < 0) {
            // An expression that does not read: the first form, as English has it.
            singular = 0;
        } else if (rule.selectsAlone(1)
            || (!syntaxes.testFlag(TrPlaceholders::SYNTAX_UNREAD)
                && TrPlaceholders::list(texts[TrInputItem::FORMS_FIRST], syntaxes)
                    == TrPlaceholders::list(texts[TrInputItem::FORMS_PLURAL], syntaxes))) {
            singular = one;
        }
    }
    for (int form = 0; form < count; ++form) {
        // Without a plural text, the singular's translation is all there is.
        const bool first = !pluralText || form == singular;
        filled[first ? TrInputItem::FORMS_FIRST : TrInputItem::FORMS_PLURAL].append(form);
    }
}

// Whether msgfmt checks the form strictly against msgid_plural: it does for a form that serves
// five counts or more up to 1000 (Russian's of 1, 21, 31...; not French's of 0 and 1).
bool checkedStrictly(const PoPluralRule& rule, int form)
{
    int counts = 0;
    for (quint64 n = 0; n <= 1000 && counts < 5; ++n) {
        counts += rule.formFor(n) == form ? 1 : 0;
    }
    return counts >= 5;
}

// The previous version laid a PO plural message out as the singular's translation in the first
// form and the plural text's in every other, at least two forms. gettext refuses that layout
// where it has more forms than the rule, or where its first form is checked strictly and a
// fresh translation gives the singular's text no form (it does not name the count as the
// plural text does). Such a machine message is laid out again from its own forms, every one
// taking the plural text's translation, and nothing is sent for it. False for any other
// layout: a translator's, one this version writes, or one gettext accepts. Under a format
// whose placeholders are not read here, whether the singular names the count is unknown: a
// layout with the rule's forms stays as it is.
bool relaidOldLayout(const TranslatorMessage& input, const ExtractTrMessageContext& rules,
    const PoPluralRule& rule, const QStringList& previous, QStringList* forms)
{
    const int count = rule.count();
    if (previous.size() != qMax(count, 2)) {
        return false;
    }
    const QString plural = previous.at(1);
    for (int form = 1; form < previous.size(); ++form) {
        if (previous.at(form).isEmpty() || previous.at(form) != plural) {
            return false;
        }
    }
    const QStringList flags = formatFlags(input);
    if (previous.size() == count
        && TrPlaceholders::syntaxesOf(flags).testFlag(TrPlaceholders::SYNTAX_UNREAD)) {
        return false;
    }
    const QString texts[] = { TrMessageModelHelper::extractTranslation(input, rules),
        TrMessageModelHelper::extractPluralTranslation(input, rules) };
    QList<int> filled[2];
    placeForms(texts, flags, rule, filled);
    if (texts[TrInputItem::FORMS_PLURAL].isEmpty() || !filled[TrInputItem::FORMS_FIRST].isEmpty()
        || (count > 1 && !checkedStrictly(rule, 0))) {
        return false;
    }
    *forms = QStringList();
    for (int form = 0; form < count; ++form) {
        forms->append(plural);
    }
    return true;
}

// An earlier version stored machine translations trimmed, without the white space their
// texts have at the ends. Each form gets it back from the text that fills it, as the forms are
// placed now, and nothing is sent for it.
QStringList withSourceEdges(const TranslatorMessage& input, const ExtractTrMessageContext& rules,
    const PoPluralRule& rule, const QStringList& forms)
{
    const QString texts[] = { TrMessageModelHelper::extractTranslation(input, rules),
        TrMessageModelHelper::extractPluralTranslation(input, rules) };
    const bool placed = input.isPlural() && rule.count() > 0;
    QList<int> filled[2];
    if (placed) {
        placeForms(texts, formatFlags(input), rule, filled);
    }
    QStringList mended;
    for (int form = 0; form < forms.size(); ++form) {
        // Outside a PO target, the plural text fills every form after the first.
        const bool plural = placed ? filled[TrInputItem::FORMS_PLURAL].contains(form)
                                   : form > 0 && !texts[TrInputItem::FORMS_PLURAL].isEmpty();
        mended.append(TrMessageModelHelper::withMissingEdgesOf(
            texts[plural ? TrInputItem::FORMS_PLURAL : TrInputItem::FORMS_FIRST], forms.at(form)));
    }
    return mended;
}

// The texts sent for one message: its text, and for a gettext plural its plural text; in a PO
// target only those some form takes (*unsent counts the others). Characters are counted on
// the texts as they stand, before any protection tag.
QList<TrInputItem> requestsFor(const TranslatorMessage& msg, const TrInputItem& request,
    const ExtractTrMessageContext& rules, bool usesPo, const PoPluralRule& poRule, bool* refused,
    int* characters, int* unsent)
{
    *characters = 0;
    *unsent = 0;
    QList<TrInputItem> items;
    const QString texts[] = { TrMessageModelHelper::extractTranslation(msg, rules),
        TrMessageModelHelper::extractPluralTranslation(msg, rules) };
    const QStringList flags = formatFlags(msg);
    const bool placed = msg.isPlural() && poRule.count() > 0;
    QList<int> filled[2];
    if (placed) {
        placeForms(texts, flags, poRule, filled);
    }
    for (int forms = TrInputItem::FORMS_FIRST; forms <= TrInputItem::FORMS_PLURAL; ++forms) {
        if (texts[forms].isEmpty()) {
            continue;
        }
        if (placed && filled[forms].isEmpty()) {
            *unsent += texts[forms].length();
            continue;
        }
        TrInputItem item = request;
        item.mText = texts[forms];
        *characters += texts[forms].length();
        item.mForms = forms;
        item.mFormatFlags = flags;
        if (placed) {
            item.mFormCount = poRule.count();
            item.mFilledForms = filled[forms];
        }
        if (usesPo && !TrInputFilesProcessor::protectSphinxReferences(item.mText)) {
            *refused = true;
            return {};
        }
        items.append(item);
    }
    *refused = false;
    return items;
}

void buildTarget(InputFileProcessorContext& job, const Translator& source, int targetIndex,
    const QSet<QString>& excluded, const ExtractTrMessageContext& rules, bool usesPo)
{
    TmpTranslatorFileContext& target = job.mTargets[targetIndex];
    const QString path = target.mFileInf.targetFile();
    Translator old;
    ConversionData oldData;
    // Read once: what is parsed is what the fingerprint holds, so a save landing meanwhile is
    // either in both or a change.
    QByteArray bytes;
    const bool read = Translator::readFile(path, bytes, oldData);
    const bool loaded = read && old.loadFromBytes(path, bytes, oldData, QStringLiteral("auto"));
    if (job.mKeepCatalogues) {
        target.mRead = TrFileFingerprint::ofBytes(read, bytes);
    }
    if (!loaded && QFileInfo::exists(path)) {
        // Taking it as empty would rewrite it without its translations.
        target.mSkipped = true;
        target.mSkipReason = QCoreApplication::translate(
            "TrInputFilesProcessor", "Target %1 cannot be read, it is left as it is : %2")
                                 .arg(path, oldData.error().trimmed());
        job.mCounters.mCharacterInUnreadableTargets += job.mCounters.mCharacterInSource;
        return;
    }

    QHash<QString, MapTrTempContext> oldMessages;
    for (int i = 0; i < old.messageCount(); ++i) {
        const TranslatorMessage& msg = old.message(i);
        MapTrTempContext entry;
        entry.mMessage = &msg;
        entry.mDigest = TrMessageModelHelper::extractTrHash(msg);
        oldMessages.insert(TrMessageModelHelper::keySource(msg), entry);
    }

    TrInputItem request;
    request.mTypeText = TrDatasContext::TYPE_TEXT_MESSAGE;
    request.mIsoLangSource = job.mConfig.langIsoCodeReference();
    request.mIsoLangTarget = target.mFileInf.targetLang().langIsoCode();
    request.mTargetIndex = targetIndex;

    startTarget(source, target, request.mIsoLangSource);
    if (loaded) {
        keepOwnPluralRule(old, target.mTranslator);
    }
    const PoPluralRule poRule = target.poPluralRule();

    for (int i = 0; i < target.mTranslator.messageCount(); ++i) {
        // The texts, validity and digest come from the source; the target copy only receives.
        const TranslatorMessage& input = source.message(i);
        TranslatorMessage& msg = target.mTranslator.message(i);
        const QString key = TrMessageModelHelper::keySource(input);
        const auto found = oldMessages.constFind(key);
        const TranslatorMessage* oldMsg
            = found != oldMessages.constEnd() ? found->mMessage : nullptr;
        // The copy holds the input's own translations, never a target's: a target message
        // holds what the old target had for it, or nothing.
        const QStringList previous = oldMsg ? oldMsg->translations() : QStringList();
        msg.setTranslations(previous);

        if (TrMessageModelHelper::isObsolete(input)) {
            // Stays out of the run as the source has it; the translator's old work stays.
            if (oldMsg) {
                msg.setTranslatorComment(oldMsg->translatorComment());
            }
            continue;
        }
        // Forms that stay although they were made for another plural text are fuzzy, as
        // msgmerge has them.
        const bool pluralChanged = oldMsg && pluralTextChanged(input, *oldMsg);
        msg.setType(pluralChanged ? TranslatorMessage::Unfinished : TranslatorMessage::Finished);
        if (excluded.contains(key)) {
            msg.setTranslatorComment(QString());
            continue;
        }
        if (oldMsg && TrMessageModelHelper::isExcluded(*oldMsg)) {
            // Excluded in the target itself: the message is the translator's, as it stands.
            msg.setTranslatorComment(oldMsg->translatorComment());
            msg.setType(pluralChanged ? TranslatorMessage::Unfinished : oldMsg->type());
            continue;
        }
        if (oldMsg) {
            msg.setTranslatorComment(oldMsg->translatorComment());
            if (isHumanTranslation(*oldMsg)) {
                ++job.mCounters.mSynchronizedTranslations;
                continue;
            }
        }
        const QString digest = TrMessageModelHelper::computeTrHash(input, rules);
        // The marker covers the singular text alone; a changed plural text makes it stale too.
        const QString storedDigest = oldMsg && !pluralChanged ? found->mDigest : QString();
        QStringList relaid;
        if (storedDigest == digest && input.isPlural() && poRule.count() > 0
            && relaidOldLayout(input, rules, poRule, previous, &relaid)) {
            msg.setTranslations(withSourceEdges(input, rules, poRule, relaid));
            ++job.mCounters.mSynchronizedTranslations;
            continue;
        }
        // Other machine forms beyond the rule's count are made again rather than cut: the first
        // form may be the singular's translation.
        const bool tooManyForms
            = input.isPlural() && poRule.count() > 0 && previous.size() > poRule.count();
        if (storedDigest == digest && !tooManyForms) {
            msg.setTranslations(withSourceEdges(input, rules, poRule, previous));
            ++job.mCounters.mSynchronizedTranslations;
            continue;
        }
        if (!TrMessageModelHelper::isValidToTranslate(input, rules)) {
            continue;
        }
        bool refused = false;
        int characters = 0;
        int unsent = 0;
        QList<TrInputItem> items
            = requestsFor(input, request, rules, usesPo, poRule, &refused, &characters, &unsent);
        if (refused) {
            continue;
        }
        const QString previousComment = msg.translatorComment();
        TrMessageModelHelper::insertNewHashTranslation(msg, digest);
        for (TrInputItem& item : items) {
            item.mMessage = &msg;
            item.mMessageIndex = i;
            item.mPreviousTranslations = previous;
            item.mPreviousComment = previousComment;
            job.mItems.append(item);
        }
        job.mCounters.mCharacterToTranslate += characters;
        job.mCounters.mCharacterToTranslate_ToPaid += characters;
        job.mCounters.mCharacterPendingUnsent += unsent;
    }
}

} // namespace

void TrInputFilesProcessor::prepareMemory(
    const TrConfigProject& config, QList<InputFileProcessorContext>& jobs, QStringList* problems)
{
    jobs.clear();
    const QString reference = config.langIsoCodeReference();
    const TrRunFiles run = TrRunFiles::of(config, problems);
    for (const TrRunFiles::Job& files : run.jobs()) {
        InputFileProcessorContext job;
        job.mConfig = config;
        job.mSourceFile = files.mSource;
        for (const FileTranslationInf& record : files.mTargets) {
            TmpTranslatorFileContext target;
            target.mFileInf = record;
            target.mIsReference = record.targetLang().matchIso(reference);
            job.mTargets.append(target);
        }
        jobs.append(job);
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
        if (TrMessageModelHelper::isObsolete(msg)) {
            continue;
        }
        if (TrMessageModelHelper::isExcluded(msg)) {
            excluded.insert(TrMessageModelHelper::keySource(msg));
        } else if (TrMessageModelHelper::isValidToTranslate(msg, rules)) {
            ++job.mCounters.mMessagesInSource;
            job.mCounters.mCharacterInSource
                += TrMessageModelHelper::extractTranslation(msg, rules).length()
                + TrMessageModelHelper::extractPluralTranslation(msg, rules).length();
        } else if (!job.mIsTemplate && !msg.sourceText().isEmpty()) {
            // A translated input sends its translations: one without a translation is left out.
            ++job.mLeftOutUntranslated;
        }
    }

    for (int t = 0; t < job.mTargets.size(); ++t) {
        TmpTranslatorFileContext& target = job.mTargets[t];
        if (target.mIsReference) {
            // Not parsed, only replaced; a check-up writes nothing and needs no fingerprint.
            if (job.mKeepCatalogues) {
                target.mRead = TrFileFingerprint::of(target.mFileInf.targetFile());
            }
            buildReferenceTarget(source, target, rules, job.mConfig.langIsoCodeReference());
        } else {
            buildTarget(job, source, t, excluded, rules, type->usePO_Files());
        }
        if (!target.mSkipped) {
            noteRefusedPluralRule(target);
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
