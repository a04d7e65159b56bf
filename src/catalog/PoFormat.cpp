/*
 * Hooks PO and POT into the catalogue's list of formats and settles which plural rule a catalogue
 * is saved with. The rule is sought in three places in turn: the file's own rule, kept as an extra
 * for one language; the built-in table; and the plain header extra. The first that applies is
 * returned as text, which PoPluralRule then reads.
 */
#include "PoFormat.h"

#include "PluralRules.h"
#include "Translator.h"

// "Plural-Forms" gives "po-header-plural_forms": the replacement comes before the prefix is added,
// so the prefix keeps its own dashes.
QString poHeaderExtraKey(const QString& name)
{
    QString key = name.toLower();
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QLatin1String("po-header-") + key;
}

QString poOwnPluralFormsKey()
{
    return QStringLiteral("po-own-plural-forms");
}

QString poOwnPluralFormsLanguageKey()
{
    return QStringLiteral("po-own-plural-forms-language");
}

QString poOwnPluralFormsRule(const Translator& translator)
{
    const QString languageCode = translator.languageCode();
    if (!languageCode.isEmpty()
        && translator.extra(poOwnPluralFormsLanguageKey())
                .compare(languageCode, Qt::CaseInsensitive)
            == 0) {
        return translator.extra(poOwnPluralFormsKey());
    }
    return QString();
}

QString poPluralFormsRule(const Translator& translator)
{
    const QString languageCode = translator.languageCode();
    const QString own = poOwnPluralFormsRule(translator);
    if (!own.isEmpty() && !PoPluralRule(own).countTooLarge()) {
        return own;
    }
    if (!languageCode.isEmpty()) {
        QLocale::Language language;
        QLocale::Country country;
        Translator::languageAndCountry(languageCode, &language, &country);
        const char* gettextRules = nullptr;
        if (getNumerusInfo(language, country, nullptr, nullptr, &gettextRules)) {
            return QString::fromLatin1(gettextRules);
        }
    }
    return translator.extra(poHeaderExtraKey(QStringLiteral("Plural-Forms")));
}

PoPluralRule poPluralRule(const Translator& translator)
{
    return PoPluralRule(poPluralFormsRule(translator));
}

int initPO()
{
    Translator::FileFormat format;
    format.extension = QStringLiteral("po");
    format.description = QStringLiteral("GNU Gettext localization files");
    format.loader = &loadPO;
    format.saver = &savePO;
    format.fileType = Translator::FileFormat::TranslationSource;
    format.priority = 1;
    Translator::registerFileFormat(format);

    // The same struct goes on: loader and file type stay as set for "po", so templates are read
    // through loadPO too.
    format.extension = QStringLiteral("pot");
    format.description = QStringLiteral("GNU Gettext localization template files");
    format.saver = &savePoTemplate;
    format.priority = -1;
    Translator::registerFileFormat(format);
    return 1;
}

namespace {
// Its initialiser does the registering, during static initialisation.
[[maybe_unused]] const int poFormatsRegistered = initPO();
} // namespace
