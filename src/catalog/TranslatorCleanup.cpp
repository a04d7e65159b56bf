/*
 * Cleans up a loaded catalogue and converts between language codes and locale values. The strip
 * functions filter the message list and mark the lookup index stale, since positions shift; the
 * drop and normalize functions edit messages in place. Duplicates are resolved first and reported
 * afterwards from the positions that step returns. The number of plural forms comes from the
 * catalogue's language code by way of languageAndCountry(), and the country part of a code is
 * looked up in a table built once from the platform's locales.
 */
#include "PluralRules.h"
#include "Translator.h"

#include <QDir>
#include <QHash>

#include <iostream>

namespace {

// Drops the messages for which pred returns true and keeps the order of the rest. It knows nothing
// of the lookup index, so callers must clear mIndexValid themselves; otherwise find() would return
// old positions.
template <typename Predicate> void removeMessagesIf(QList<TranslatorMessage>& list, Predicate pred)
{
    QList<TranslatorMessage> kept;
    kept.reserve(list.size());
    for (const TranslatorMessage& msg : qAsConst(list)) {
        if (!pred(msg))
            kept.append(msg);
    }
    list = kept;
}

// Country codes of the platform locale database, both ways.
struct CountryCodes {
    // Reads the codes out of locale names: "de_AT" yields "AT" for Austria. Names without an
    // underscore, such as "C", carry no country and are skipped.
    CountryCodes()
    {
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
        for (const QLocale& locale : locales) {
            const QString name = locale.name();
            const int sep = name.lastIndexOf(QLatin1Char('_'));
            if (sep < 0 || locale.country() == QLocale::AnyCountry)
                continue;
            const QString code = name.mid(sep + 1);
            // Stored in upper case, so lookups have to convert their key the same way, as
            // languageAndCountry() does.
            byCode.insert(code.toUpper(), locale.country());
            byCountry.insert(locale.country(), code);
        }
    }

    QHash<QString, QLocale::Country> byCode;
    QHash<int, QString> byCountry;
};

// Going through every locale is costly, so the table is built on the first call and kept for the
// life of the process.
const CountryCodes& countryCodes()
{
    static const CountryCodes codes;
    return codes;
}

// Tells "Hans" in "zh_Hans" from a country such as "CN" or the numeric region "419" by its length
// of four and leading letter.
bool isScriptCode(const QString& part)
{
    return part.size() == 4 && part.at(0).isLetter();
}

} // namespace

void Translator::stripObsoleteMessages()
{
    removeMessagesIf(mMessages, [](const TranslatorMessage& msg) {
        return msg.type() == TranslatorMessage::Obsolete
            || msg.type() == TranslatorMessage::Vanished;
    });
    mIndexValid = false;
}

void Translator::stripFinishedMessages()
{
    removeMessagesIf(mMessages,
        [](const TranslatorMessage& msg) { return msg.type() == TranslatorMessage::Finished; });
    mIndexValid = false;
}

void Translator::stripEmptyContexts()
{
    removeMessagesIf(mMessages, [](const TranslatorMessage& msg) {
        return msg.sourceText() == QLatin1String("QT_VERDAN_INTERNAL_CONTEXT_COMMENT");
    });
    mIndexValid = false;
}

void Translator::stripNonPluralForms()
{
    removeMessagesIf(mMessages, [](const TranslatorMessage& msg) { return !msg.isPlural(); });
    mIndexValid = false;
}

// A message with several translations is kept even if they all equal the source, because only a
// single one is compared.
void Translator::stripIdenticalSourceTranslations()
{
    removeMessagesIf(mMessages, [](const TranslatorMessage& msg) {
        const QStringList translations = msg.translations();
        return translations.size() == 1 && translations.first() == msg.sourceText();
    });
    mIndexValid = false;
}

void Translator::dropTranslations()
{
    for (TranslatorMessage& msg : mMessages) {
        // Only finished messages become unfinished; obsolete and vanished ones keep their type, so
        // they can still be told apart later.
        if (msg.type() == TranslatorMessage::Finished)
            msg.setType(TranslatorMessage::Unfinished);
        msg.setTranslation(QString());
    }
}

// Reduces the references to each form file to one without a line number, so moving widgets in a
// form no longer changes the catalogue. For example, form.ui:10, form.ui:42 and main.cpp:7 become
// form.ui with line -1 and main.cpp:7.
void Translator::dropUiLines()
{
    const QString uiExt = QStringLiteral(".ui");
    const QString juiExt = QStringLiteral(".jui");
    for (TranslatorMessage& msg : mMessages) {
        // Declared inside the loop so that the count starts afresh for each message; each one
        // keeps its own reference to a form.
        QHash<QString, int> have;
        TranslatorMessage::References refs;
        const TranslatorMessage::References all = msg.allReferences();
        for (const TranslatorMessage::Reference& ref : all) {
            const QString fileName = ref.fileName();
            if (fileName.endsWith(uiExt) || fileName.endsWith(juiExt)) {
                if (++have[fileName] == 1)
                    refs.append(TranslatorMessage::Reference(fileName, -1));
            } else {
                refs.append(ref);
            }
        }
        msg.setReferences(refs);
    }
}

// Keeps the first of each set of duplicates, matching by id and then by content, and removes the
// later ones. Removal happens only behind the kept messages, so the positions returned stay valid
// in the shortened list. They hold until the list changes again.
Translator::Duplicates Translator::resolveDuplicates()
{
    Duplicates dups;
    QHash<TranslatorMessageIdPtr, int> idRefs;
    QHash<TranslatorMessageContentPtr, int> contentRefs;
    // The keys point into the list: make it our own first, so no later access moves it.
    mMessages.detach();
    for (int i = 0; i < mMessages.size();) {
        const TranslatorMessage& msg = mMessages.at(i);
        int other = -1;
        if (!msg.id().isEmpty()) {
            const auto it = idRefs.constFind(TranslatorMessageIdPtr(msg));
            if (it != idRefs.constEnd()) {
                other = it.value();
                dups.idDuplicates.insert(other);
            }
        }
        if (other < 0) {
            const auto it = contentRefs.constFind(TranslatorMessageContentPtr(msg));
            if (it != contentRefs.constEnd()) {
                const int candidate = it.value();
                TranslatorMessage& kept = mMessages[candidate];
                // Equal content with two different ids means two separate messages, so both stay.
                // If just one side has an id, they are merged.
                if (msg.id().isEmpty() || kept.id().isEmpty()) {
                    if (!msg.id().isEmpty()) {
                        // The kept message takes over the id and is registered under it, so a
                        // later message with that id is found as a duplicate as well.
                        kept.setId(msg.id());
                        idRefs[TranslatorMessageIdPtr(kept)] = candidate;
                    }
                    other = candidate;
                    dups.contentDuplicates.insert(other);
                }
            }
        }
        if (other < 0) {
            // Keys are made only for messages that stay in the list, so removing a duplicate
            // leaves no key pointing to it.
            if (!msg.id().isEmpty())
                idRefs[TranslatorMessageIdPtr(msg)] = i;
            contentRefs[TranslatorMessageContentPtr(msg)] = i;
            ++i;
            continue;
        }
        TranslatorMessage& kept = mMessages[other];
        // A translation is not lost when the first message had none; if both are translated, the
        // first one's is kept.
        if (!kept.isTranslated() && msg.isTranslated())
            kept.setTranslations(msg.translations());
        mIndexValid = false;
        // The index i is not advanced, since the next message has just moved into this position.
        mMessages.removeAt(i);
    }
    return dups;
}

// The positions must come from resolveDuplicates() on this same list, with no change to it in
// between. Writes to standard error; without verbose only a summary line and a hint appear.
void Translator::reportDuplicates(
    const Duplicates& dupes, const QString& fileName, bool verbose) const
{
    if (dupes.idDuplicates.isEmpty() && dupes.contentDuplicates.isEmpty())
        return;
    std::cerr << "Warning: dropping duplicate messages in '" << qPrintable(fileName);
    if (!verbose) {
        std::cerr << "'\n(try -verbose for more info).\n";
        return;
    }
    std::cerr << "':\n";
    for (int pos : dupes.idDuplicates)
        std::cerr << "\n* ID: " << qPrintable(mMessages.at(pos).id()) << std::endl;
    for (int pos : dupes.contentDuplicates) {
        const TranslatorMessage& msg = mMessages.at(pos);
        std::cerr << "\n* Context: " << qPrintable(msg.context())
                  << "\n* Source: " << qPrintable(msg.sourceText()) << std::endl;
        if (!msg.comment().isEmpty())
            std::cerr << "* Comment: " << qPrintable(msg.comment()) << std::endl;
    }
    std::cerr << std::endl;
}

void Translator::makeFileNamesAbsolute(const QDir& originalPath)
{
    for (TranslatorMessage& msg : mMessages) {
        // The references are copied first, because the message's own list is cleared and then
        // refilled in the same order.
        const TranslatorMessage::References refs = msg.allReferences();
        msg.clearReferences();
        for (const TranslatorMessage::Reference& ref : refs) {
            QString fileName = ref.fileName();
            if (!QDir::isAbsolutePath(fileName))
                fileName = originalPath.absoluteFilePath(fileName);
            msg.addReference(fileName, ref.lineNumber());
        }
    }
}

// Cuts surplus forms from the end or pads with empty strings: three forms with numPlurals 2 lose
// the last, one form with numPlurals 3 gains two empty ones. Other messages get exactly one. For a
// plural message numPlurals must not be negative.
QStringList Translator::normalizedTranslations(const TranslatorMessage& msg, int numPlurals)
{
    QStringList translations = msg.translations();
    const int count = msg.isPlural() ? numPlurals : 1;
    while (translations.size() > count)
        translations.removeLast();
    while (translations.size() < count)
        translations.append(QString());
    return translations;
}

int Translator::numerusFormCount() const
{
    QLocale::Language language;
    QLocale::Country country;
    languageAndCountry(mLanguageCode, &language, &country);
    QStringList forms;
    // An unset or unknown code gives the C locale, for which no rule is looked up.
    if (language != QLocale::C && getNumerusInfo(language, country, nullptr, &forms, nullptr))
        return forms.size();
    return -1;
}

void Translator::normalizeTranslations(ConversionData& cd)
{
    // Without a rule for the language the number of forms is unknown: plural messages
    // keep theirs rather than losing translations.
    const int numPlurals = numerusFormCount();

    bool truncated = false;
    for (TranslatorMessage& msg : mMessages) {
        // Also keeps the -1 for an unknown rule away from normalizedTranslations(), which needs a
        // real count.
        if (msg.isPlural() && numPlurals < 0)
            continue;
        const int count = msg.isPlural() ? numPlurals : 1;
        const int have = msg.translations().size();
        if (have == count)
            continue;
        // Only cutting is worth a warning; padding loses nothing. The flag gathers the result so
        // that the error is added once, not per message.
        truncated |= have > count;
        msg.setTranslations(normalizedTranslations(msg, numPlurals));
    }
    if (truncated) {
        cd.appendError(QStringLiteral(
            "Removed plural forms as the target language has less forms.\n"
            "If this sounds wrong, possibly the target language is not set or recognized."));
    }
}

// Removes the extension, then drops leading parts until the rest reads as a locale.
// "myprog_de_AT.ts" is tried as "myprog_de_AT" and then "de_AT", which matches. The result is the
// locale's full name, so "myprog_de.ts" gives "de_DE". Returns an empty string when no part fits.
QString Translator::guessLanguageCodeFromFileName(const QString& fileName)
{
    QString name = fileName;
    const QList<FileFormat>& formats = registeredFileFormats();
    for (const FileFormat& format : formats) {
        if (name.endsWith(format.extension)) {
            name.chop(format.extension.size() + 1);
            break;
        }
    }
    for (;;) {
        const QLocale locale(name);
        if (locale.language() != QLocale::C)
            return locale.name();
        const int dot = name.indexOf(QLatin1Char('.'));
        const int underscore = name.indexOf(QLatin1Char('_'));
        // Cuts at whichever separator comes first, so no possible starting point is jumped over.
        int sep = dot < 0 ? underscore : (underscore < 0 ? dot : qMin(dot, underscore));
        if (sep < 0)
            return QString();
        name = name.mid(sep + 1);
    }
}

// Both pointers are written without a check and must not be null. "de" gives no country, "de_at"
// gives Austria, "zh_Hans" gives none because its second part is a script, and "zh_Hans_CN" gives
// China. An unknown country code leaves AnyCountry.
void Translator::languageAndCountry(
    const QString& languageCode, QLocale::Language* language, QLocale::Country* country)
{
    const QLocale locale(languageCode);
    *language = locale.language();
    *country = QLocale::AnyCountry;
    if (*language == QLocale::C)
        return;
    // The locale would fill in a default country; only one the code names counts.
    const QStringList parts = languageCode.split(QRegExp(QStringLiteral("[_-]")));
    QString countryPart;
    if (parts.size() >= 3)
        countryPart = parts.at(2);
    else if (parts.size() == 2 && !isScriptCode(parts.at(1)))
        countryPart = parts.at(1);
    if (!countryPart.isEmpty())
        *country = countryCodes().byCode.value(countryPart.toUpper(), QLocale::AnyCountry);
}

// Takes the language part of the locale's name and adds the given country: German alone is "de",
// not "de_DE", and with Austria it is "de_AT". A country missing from the table leaves just the
// language.
QString Translator::makeLanguageCode(QLocale::Language language, QLocale::Country country)
{
    QString code = QLocale(language).name();
    const int sep = code.indexOf(QLatin1Char('_'));
    if (sep >= 0)
        code.truncate(sep);
    if (language != QLocale::C && country != QLocale::AnyCountry) {
        const QString countryCode = countryCodes().byCountry.value(country);
        if (!countryCode.isEmpty())
            code += QLatin1Char('_') + countryCode;
    }
    return code;
}
