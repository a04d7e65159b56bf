/*
 * Carries out one request and leaves the outcome in the context's output item. Pseudo-translation
 * is done locally and needs no module; any other mode goes to the module registered under the
 * context's key.
 */
#include "TrApiProcessor.h"

#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "TrApiModule_Base.h"
#include "TrApiProcessorContext.h"

#include <QCoreApplication>

const QString TrApiProcessor::TAG_START_UNTR = QStringLiteral("<untr>");
const QString TrApiProcessor::TAG_END_UNTR = QStringLiteral("</untr>");

void TrApiProcessor::run(TrApiProcessorContext* context)
{
    if (!context) {
        return;
    }
    if (context->mModeProcess == MODE_PSEUDO_TRANSLATE) {
        // The tags are removed last, because the pseudo-localization needs them to know which
        // stretches to skip.
        context->mOutputItem.mText = decodeUntr(pseudoLocalizeHtmlIgnoreUntr(
            context->mInputItem.mText, TrPseudoLocalization::BIDI, false));
        context->mOutputItem.mSuccess = true;
        return;
    }
    const TrApiModule_Base* module = FactoryModuleApiTranslate::getPlugin(context->mKeyPlugin);
    if (!module) {
        context->mOutputItem.setError(
            QCoreApplication::translate("TrApiProcessor", "No translation module '%1' !")
                .arg(context->mKeyPlugin));
        return;
    }
    module->run(context);
}

QString TrApiProcessor::pseudoLocalizeHtmlIgnoreUntr(
    const QString& text, TrPseudoLocalization::ModeTransform mode, bool brackets)
{
    QString result;
    int position = 0;
    while (true) {
        const int start = text.indexOf(TAG_START_UNTR, position);
        const int end = start < 0 ? -1 : text.indexOf(TAG_END_UNTR, start + TAG_START_UNTR.size());
        // With no start tag left, or one that is never closed, the whole rest is pseudo-localized.
        if (start < 0 || end < 0) {
            result += TrPseudoLocalization::pseudoLocalizeHtml(text.mid(position), mode, brackets);
            return result;
        }
        result += TrPseudoLocalization::pseudoLocalizeHtml(
            text.mid(position, start - position), mode, brackets);
        // In "a<untr>b</untr>c" start is 1, end is 8 and after is 15: "a" is transformed, the
        // tagged stretch is copied with its tags, and "c" is left for the next pass.
        const int after = end + TAG_END_UNTR.size();
        result += text.mid(start, after - start);
        position = after;
    }
}

QString TrApiProcessor::decodeUntr(const QString& text)
{
    QString result = text;
    result.remove(TAG_START_UNTR);
    result.remove(TAG_END_UNTR);
    return result;
}
