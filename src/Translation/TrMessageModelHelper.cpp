/*
 * Decides how catalogue messages are keyed, which of them can be translated, and how a stored
 * translation remembers the text it came from. The context's mUseSource flag selects source text
 * or existing translation, and the validity check, the digest and the copy all follow it, so they
 * agree on one input text. That text's digest sits between two tags in the translator comment,
 * where it can be read back, replaced or removed. The edge helpers carry white space from a source
 * over to its translation. Apart from the constant tags the functions share no state.
 */
#include "TrMessageModelHelper.h"

#include "FileUtils.h"
#include "Translator.h"
#include "TranslatorMessage.h"

const QString TrMessageModelHelper::BEGIN_TAG_AUTO_TR = QStringLiteral("#AUTO_TR_@");
const QString TrMessageModelHelper::END_TAG_AUTO_TR = QStringLiteral("@");
const QString TrMessageModelHelper::TAG_NO_AUTO_TR = QStringLiteral("#no_auto_tr");
const QString TrMessageModelHelper::PATTERN_ENCAPSULED_TRANSLATION
    = QStringLiteral("{{translation}}");
const QString TrMessageModelHelper::PO_MSGID_PLURAL = QStringLiteral("po-msgid_plural");

namespace {

// The white space at the ends, as QString::trimmed() sees it; a text of white space alone is
// all lead.
QString leadOf(const QString& text)
{
    int end = 0;
    while (end < text.size() && text.at(end).isSpace()) {
        ++end;
    }
    return text.left(end);
}

// Stops at 0 for a text of white space alone and then returns nothing, because leadOf() already
// returns all of it; joining both ends would otherwise double it.
QString tailOf(const QString& text)
{
    int start = text.size();
    while (start > 0 && text.at(start - 1).isSpace()) {
        --start;
    }
    return start == 0 ? QString() : text.mid(start);
}

bool onlyWhiteSpace(const QString& text)
{
    return !text.isEmpty() && text.trimmed().isEmpty();
}

} // namespace

QString TrMessageModelHelper::keySource(const TranslatorMessage& message)
{
    // Context "Main", text "Open" and comment "verb" give "Main:Open", U+0004, "verb"; without a
    // comment the key ends after "Open".
    QString key = message.context() + QLatin1Char(':') + message.sourceText();
    // "Open" the verb and "Open" the state are two messages: their disambiguation keeps them
    // apart (the separator is the one gettext puts between a context and its text).
    if (!message.comment().isEmpty()) {
        key += QChar(0x0004) + message.comment();
    }
    return key;
}

bool TrMessageModelHelper::isObsolete(const TranslatorMessage& message)
{
    return message.type() == TranslatorMessage::Obsolete
        || message.type() == TranslatorMessage::Vanished;
}

bool TrMessageModelHelper::checkIsTemplate(const Translator& catalogue)
{
    // An empty catalogue is no template, though the loop below would find nothing against it.
    if (catalogue.messageCount() == 0) {
        return false;
    }
    // Filled plural forms alone (what "lupdate -pluralonly" leaves in a source) and old
    // messages do not make a catalogue a translated input.
    for (int i = 0; i < catalogue.messageCount(); ++i) {
        const TranslatorMessage& message = catalogue.message(i);
        // One live, non-plural message with a translation is enough to settle the answer.
        if (!message.isPlural() && !isObsolete(message) && !message.translation().isEmpty()) {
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
    // With mUseSource set both tests look at the source text; otherwise a message needs a source
    // and a translation.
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
    // The search starts behind the opening tag, which itself ends in "@" and would otherwise match
    // as the closing tag. "#AUTO_TR_@ab12@" yields "ab12"; a marker that is never closed counts as
    // absent.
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
    // Without a marker in the comment the digest is empty, and this becomes a bare pair of tags
    // that the comment does not contain. The code below then removes nothing, or puts the new
    // marker in front.
    const QString oldMarker = BEGIN_TAG_AUTO_TR + extractTrHash(message) + END_TAG_AUTO_TR;
    if (digest.isEmpty()) {
        // The line the marker had to itself goes with it: no empty comment line is left.
        const int at = comment.indexOf(oldMarker);
        if (at >= 0) {
            comment.remove(at, oldMarker.size());
            // After the removal, position at holds whatever followed the marker.
            // "#AUTO_TR_@ab@\nnote" becomes "note", while in "see #AUTO_TR_@ab@\nnote" the line
            // end stays, since it still closes the line with "see".
            if ((at == 0 || comment.at(at - 1) == QLatin1Char('\n')) && at < comment.size()
                && comment.at(at) == QLatin1Char('\n')) {
                comment.remove(at, 1);
            }
        }
    } else if (comment.contains(oldMarker)) {
        comment.replace(oldMarker, BEGIN_TAG_AUTO_TR + digest + END_TAG_AUTO_TR);
    } else {
        comment.prepend(BEGIN_TAG_AUTO_TR + digest + END_TAG_AUTO_TR);
    }
    message.setTranslatorComment(comment);
}

void TrMessageModelHelper::copyTranslation(
    const TranslatorMessage& from, TranslatorMessage& to, const ExtractTrMessageContext& context)
{
    if (context.mUseSource) {
        to.setTranslation(from.sourceText());
    } else {
        // The whole list is copied so that a plural message keeps each of its forms; a source text
        // fills a single one.
        to.setTranslations(from.translations());
    }
}

QString TrMessageModelHelper::extractPluralTranslation(
    const TranslatorMessage& message, const ExtractTrMessageContext& context)
{
    if (!message.isPlural() || !message.hasExtra(PO_MSGID_PLURAL)) {
        return QString();
    }
    // value(1) gives an empty string when the input has fewer than two forms, where at(1) would be
    // out of range.
    return context.mUseSource ? message.extra(PO_MSGID_PLURAL) : message.translations().value(1);
}

bool TrMessageModelHelper::isExcluded(const TranslatorMessage& message)
{
    return message.translatorComment().contains(TAG_NO_AUTO_TR, Qt::CaseInsensitive);
}

QString TrMessageModelHelper::digestOf(const QString& text)
{
    return FileUtils::md5FromDatas(text.toUtf8());
}

// The translation's own ends are trimmed first, so the source's white space replaces them instead
// of adding to them: source "Open \n" with answer " Ouvrir" gives "Ouvrir \n".
QString TrMessageModelHelper::withEdgesOf(const QString& source, const QString& translation)
{
    if (onlyWhiteSpace(source)) {
        return source;
    }
    const QString text = translation.trimmed();
    return text.isEmpty() ? text : leadOf(source) + text + tailOf(source);
}

QString TrMessageModelHelper::withMissingEdgesOf(const QString& source, const QString& translation)
{
    if (onlyWhiteSpace(source)) {
        return translation.isEmpty() ? source : translation;
    }
    // This return also protects front() and back() below, which must not be called on an empty
    // string.
    if (translation.isEmpty()) {
        return translation;
    }
    QString text = translation;
    // Each end is judged separately: source "\tName:\n" with "Nom: " gives "\tNom: ", the lead
    // being added and the existing blank kept.
    if (!text.front().isSpace()) {
        text.prepend(leadOf(source));
    }
    if (!text.back().isSpace()) {
        text.append(tailOf(source));
    }
    return text;
}
