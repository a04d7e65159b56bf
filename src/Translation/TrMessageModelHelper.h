#pragma once

#include <QString>

class InputFileProcessorContext;
class Translator;
class TranslatorMessage;

// Options of the per-message rules within one phase-1 job.
class ExtractTrMessageContext {
public:
    ExtractTrMessageContext() = default;

    // The input catalogue is a template: its source texts are what is translated.
    bool mUseSource = false;
    InputFileProcessorContext* mJob = nullptr;
};

// The rules on catalogue messages: keys, templates, the translated text and the MD5 marker
// a machine translation carries in its translator comment.
class TrMessageModelHelper {
public:
    static const QString BEGIN_TAG_AUTO_TR;
    static const QString END_TAG_AUTO_TR;
    static const QString TAG_NO_AUTO_TR;
    static const QString PATTERN_ENCAPSULED_TRANSLATION;
    // Where a gettext catalogue keeps a plural message's msgid_plural.
    static const QString PO_MSGID_PLURAL;

    static QString keySource(const TranslatorMessage& message);
    static bool checkIsTemplate(const Translator& catalogue);
    static QString extractTranslation(
        const TranslatorMessage& message, const ExtractTrMessageContext& context);
    static bool isValidToTranslate(
        const TranslatorMessage& message, const ExtractTrMessageContext& context);
    static QString computeTrHash(
        const TranslatorMessage& message, const ExtractTrMessageContext& context);
    static QString extractTrHash(const TranslatorMessage& message);
    // An empty digest removes the marker, and the line it had to itself.
    static void insertNewHashTranslation(TranslatorMessage& message, const QString& digest);
    static void copyTranslation(const TranslatorMessage& from, TranslatorMessage& to,
        const ExtractTrMessageContext& context);
    static bool isExcluded(const TranslatorMessage& message);
    // Obsolete and vanished messages are neither sent nor counted.
    static bool isObsolete(const TranslatorMessage& message);
    // The text a gettext plural message's other forms are translated from (its msgid_plural,
    // or the input's second form); empty for every other message.
    static QString extractPluralTranslation(
        const TranslatorMessage& message, const ExtractTrMessageContext& context);

    // The digest as a marker holds it: MD5 of the UTF-8 bytes, lower-case hexadecimal.
    static QString digestOf(const QString& text);

    // A machine translation begins and ends with the white space of the text it translates
    // (a line end, a blank before a file name), whatever the service put at its ends. A source
    // of white space alone is its own translation; an answer without text stays empty.
    static QString withEdgesOf(const QString& source, const QString& translation);
    // A translation stored without its source's white space at an end gets it there; an end
    // that holds white space of its own stays as it is.
    static QString withMissingEdgesOf(const QString& source, const QString& translation);
};
