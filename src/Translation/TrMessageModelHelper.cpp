#include "TrMessageModelHelper.h"

#include "FileUtils.h"
#include "Translator.h"
#include "TranslatorMessage.h"

const QString TrMessageModelHelper::BEGIN_TAG_AUTO_TR = QStringLiteral("#AUTO_TR_@");
const QString TrMessageModelHelper::END_TAG_AUTO_TR = QStringLiteral("@");
const QString TrMessageModelHelper::TAG_NO_AUTO_TR = QStringLiteral("#no_auto_tr");
const QString TrMessageModelHelper::PATTERN_ENCAPSULED_TRANSLATION
    = QStringLiteral("{{translation}}");

QString TrMessageModelHelper::keySource(const TranslatorMessage& message)
{
    return message.context() + QLatin1Char(':') + message.sourceText();
}

bool TrMessageModelHelper::checkIsTemplate(const Translator& catalogue)
{
    if (catalogue.messageCount() == 0) {
        return false;
    }
    for (int i = 0; i < catalogue.messageCount(); ++i) {
        if (!catalogue.message(i).translation().isEmpty()) {
            return false;
        }
    }
    return true;
}

QString TrMessageModelHelper::extractTranslation(
    const TranslatorMessage& message, const ExtractTrMessageContext& context)
{
    return context.mUseSource ? message.sourceText() : message.translation();
}

bool TrMessageModelHelper::isValidToTranslate(
    const TranslatorMessage& message, const ExtractTrMessageContext& context)
{
    return !message.sourceText().isEmpty() && !extractTranslation(message, context).isEmpty();
}

QString TrMessageModelHelper::computeTrHash(
    const TranslatorMessage& message, const ExtractTrMessageContext& context)
{
    return digestOf(extractTranslation(message, context));
}

QString TrMessageModelHelper::extractTrHash(const TranslatorMessage& message)
{
    const QString comment = message.translatorComment();
    const int begin = comment.indexOf(BEGIN_TAG_AUTO_TR);
    if (begin < 0) {
        return QString();
    }
    const int start = begin + BEGIN_TAG_AUTO_TR.size();
    const int end = comment.indexOf(END_TAG_AUTO_TR, start);
    if (end < 0) {
        return QString();
    }
    return comment.mid(start, end - start);
}

void TrMessageModelHelper::insertNewHashTranslation(
    TranslatorMessage& message, const QString& digest)
{
    QString comment = message.translatorComment();
    const QString oldMarker = BEGIN_TAG_AUTO_TR + extractTrHash(message) + END_TAG_AUTO_TR;
    const QString newMarker
        = digest.isEmpty() ? QString() : BEGIN_TAG_AUTO_TR + digest + END_TAG_AUTO_TR;
    if (comment.contains(oldMarker)) {
        comment.replace(oldMarker, newMarker);
    } else {
        comment.prepend(newMarker);
    }
    message.setTranslatorComment(comment);
}

void TrMessageModelHelper::copyTranslation(
    const TranslatorMessage& from, TranslatorMessage& to, const ExtractTrMessageContext& context)
{
    if (context.mUseSource) {
        to.setTranslation(from.sourceText());
    } else {
        to.setTranslations(from.translations());
    }
}

bool TrMessageModelHelper::isExcluded(const TranslatorMessage& message)
{
    return message.translatorComment().contains(TAG_NO_AUTO_TR, Qt::CaseInsensitive);
}

QString TrMessageModelHelper::digestOf(const QString& text)
{
    return FileUtils::md5FromDatas(text.toUtf8());
}
