/*
 * Maps a language and country to a plural rule, the names of its forms and a gettext plural
 * expression. Everything comes from one constant table whose rows point to static arrays.
 * getNumerusInfo() finds a single row through findEntry(), trying the given country first and any
 * country second, while getNumerusInfoString() walks all rows and returns a sorted text listing.
 * Nothing is built or changed at run time, so the order of the rows and the end marks of the
 * arrays carry the whole lookup.
 */
#include "PluralRules.h"

#include <QLocale>

namespace {

// Rule byte code: conditions separated by 0xFF, clauses by 0xFE, tests by 0xFD;
// a test is an operator byte (low bits: ==, <, <=, range; 0x08 negates; 0x10 n%10;
// 0x20 n%100) and its operand byte(s). The form is the first condition that holds.

const uchar rules2[] = { 0x01, 0x01 };
const uchar rules3[] = { 0x03, 0x01 };
// Each rule array has one condition fewer than its row has forms, because the last form takes the
// numbers that no condition caught. Here one 0xFF makes two conditions, and the row names three
// forms.
const uchar rules4[] = { 0x11, 0x01, 0xFD, 0x29, 0x0B, 0xFF, 0x09, 0x00 };
// Tests joined by 0xFD must all hold, like the && in the gettext expression of this row.
const uchar rules5[] = { 0x11, 0x01, 0xFD, 0x29, 0x0B };
const uchar rules6[] = { 0x01, 0x01, 0xFF, 0x01, 0x02 };
// Clauses parted by 0xFE are alternatives: the row's gettext expression writes the first condition
// as n==1 || n==11.
const uchar rules7[]
    = { 0x01, 0x01, 0xFE, 0x01, 0x0B, 0xFF, 0x01, 0x02, 0xFE, 0x01, 0x0C, 0xFF, 0x04, 0x03, 0x13 };
const uchar rules8[] = { 0x01, 0x01, 0xFF, 0x04, 0x02, 0x04 };
const uchar rules9[] = { 0x11, 0x01, 0xFF, 0x11, 0x02 };
const uchar rules10[] = { 0x11, 0x01, 0xFD, 0x29, 0x0B, 0xFF, 0x19, 0x00, 0xFD, 0x2C, 0x0A, 0x13 };
const uchar rules11[]
    = { 0x11, 0x01, 0xFD, 0x29, 0x0B, 0xFF, 0x14, 0x02, 0x04, 0xFD, 0x2C, 0x0A, 0x13 };
const uchar rules12[] = { 0x01, 0x01, 0xFF, 0x14, 0x02, 0x04, 0xFD, 0x2C, 0x0A, 0x13 };
const uchar rules13[] = { 0x01, 0x01, 0xFF, 0x01, 0x00, 0xFE, 0x24, 0x01, 0x13 };
const uchar rules14[] = { 0x21, 0x01, 0xFF, 0x21, 0x02, 0xFF, 0x24, 0x03, 0x04 };
const uchar rules15[]
    = { 0x01, 0x01, 0xFF, 0x01, 0x00, 0xFE, 0x24, 0x01, 0x0A, 0xFF, 0x24, 0x0B, 0x13 };
const uchar rules16[] = { 0x01, 0x00, 0xFF, 0x01, 0x01, 0xFF, 0x04, 0x02, 0x05, 0xFF, 0x01, 0x06 };
const uchar rules17[]
    = { 0x01, 0x00, 0xFF, 0x01, 0x01, 0xFF, 0x01, 0x02, 0xFF, 0x24, 0x03, 0x0A, 0xFF, 0x2A, 0x0B };

// The names stand in the order of the form indexes and end with a null pointer, where
// getNumerusInfo() stops. Several lists serve more than one row, so a changed name or count
// reaches all of those rows.
const char* const formsUniversal[] = { "Universal Form", nullptr };
// Three rows share these names but split the numbers differently: 0 is plural under n != 1 and
// singular under n > 1.
const char* const formsSingularPlural[] = { "Singular", "Plural", nullptr };
// By the gettext expression of its row, 21 takes the first name, 11 the second and 0 the third.
const char* const formsLatvian[] = { "Singular", "Plural", "Nullar", nullptr };
const char* const formsSingularDualPlural[] = { "Singular", "Dual", "Plural", nullptr };
// The third form covers 3 to 10 and 13 to 19; 0 and everything from 20 up fall to the last.
const char* const formsGaelic[] = { "1/11", "2/12", "Few", "Many", nullptr };
// Shared by four rows: 22 is Paucal in the row of languages12 but Plural in the row of languages8.
const char* const formsSingularPaucalPlural[] = { "Singular", "Paucal", "Plural", nullptr };
// Only the last two digits count: 101 takes the first form, 102 the second, 103 and 104 the third,
// 105 the last.
const char* const formsSlovenian[] = { "Singular", "Dual", "Trial", "Plural", nullptr };
// 0 goes with 2 to 10 into the second form, 11 to 19 take the third and 20 the last. 101 is back
// in the second form, since only 1 itself is singular.
const char* const formsMaltese[] = { "Singular", "Paucal", "Greater Paucal", "Plural", nullptr };
const char* const formsWelsh[] = { "Nullar", "Singular", "Dual", "Sexal", "Plural", nullptr };
// 103 takes the fourth form and 111 the fifth, while 100 to 102 match no condition and fall to the
// last.
const char* const formsArabic[] = { "Nullar", "Singular", "Dual", "Minority Plural", "Plural",
    "Plural (100-102, ...)", nullptr };

// QLocale::C ends every language list, so it can never be looked up as a language itself. The row
// of this list has no rule array, as one form fits every number.
const QLocale::Language languages1[] = { QLocale::Armenian, QLocale::Bislama, QLocale::Burmese,
    QLocale::Chinese, QLocale::Dzongkha, QLocale::Fijian, QLocale::Guarani, QLocale::Hungarian,
    QLocale::Indonesian, QLocale::Japanese, QLocale::Javanese, QLocale::Korean, QLocale::Malay,
    QLocale::NauruLanguage, QLocale::Oromo, QLocale::Persian, QLocale::Sundanese, QLocale::Thai,
    QLocale::Tibetan, QLocale::Turkish, QLocale::Vietnamese, QLocale::Yoruba, QLocale::Zhuang,
    QLocale::C };
// Portuguese stands here without a country and again in languages3 for Brazil; the lookup relies
// on both.
const QLocale::Language languages2[] = { QLocale::Abkhazian, QLocale::Afar, QLocale::Afrikaans,
    QLocale::Albanian, QLocale::Amharic, QLocale::Assamese, QLocale::Aymara, QLocale::Azerbaijani,
    QLocale::Bashkir, QLocale::Basque, QLocale::Bengali, QLocale::Bulgarian, QLocale::Catalan,
    QLocale::Cornish, QLocale::Corsican, QLocale::Danish, QLocale::Dutch, QLocale::English,
    QLocale::Esperanto, QLocale::Estonian, QLocale::Faroese, QLocale::Finnish, QLocale::Friulian,
    QLocale::WesternFrisian, QLocale::Galician, QLocale::Georgian, QLocale::German, QLocale::Greek,
    QLocale::Greenlandic, QLocale::Gujarati, QLocale::Hausa, QLocale::Hebrew, QLocale::Hindi,
    QLocale::Interlingua, QLocale::Interlingue, QLocale::Italian, QLocale::Kannada,
    QLocale::Kashmiri, QLocale::Kazakh, QLocale::Khmer, QLocale::Kinyarwanda, QLocale::Kirghiz,
    QLocale::Kurdish, QLocale::Lao, QLocale::Latin, QLocale::Lingala, QLocale::Luxembourgish,
    QLocale::Malagasy, QLocale::Malayalam, QLocale::Marathi, QLocale::Mongolian, QLocale::Nepali,
    QLocale::NorthernSotho, QLocale::NorwegianBokmal, QLocale::NorwegianNynorsk, QLocale::Occitan,
    QLocale::Oriya, QLocale::Pashto, QLocale::Portuguese, QLocale::Punjabi, QLocale::Quechua,
    QLocale::Romansh, QLocale::Rundi, QLocale::Shona, QLocale::Sindhi, QLocale::Sinhala,
    QLocale::Somali, QLocale::SouthernSotho, QLocale::Spanish, QLocale::Swahili, QLocale::Swati,
    QLocale::Swedish, QLocale::Tajik, QLocale::Tamil, QLocale::Tatar, QLocale::Telugu,
    QLocale::Tongan, QLocale::Tsonga, QLocale::Tswana, QLocale::Turkmen, QLocale::Uighur,
    QLocale::Urdu, QLocale::Uzbek, QLocale::Volapuk, QLocale::Wolof, QLocale::Xhosa,
    QLocale::Yiddish, QLocale::Zulu, QLocale::C };
const QLocale::Language languages3[] = { QLocale::Breton, QLocale::French, QLocale::Portuguese,
    QLocale::Filipino, QLocale::Tigrinya, QLocale::Walloon, QLocale::C };
// Runs parallel to languages3: the entry at an index belongs to the language at that index, so
// both must be edited together. Brazil is third because Portuguese is; the last entry pairs with
// the end mark and is not read.
const QLocale::Country countries3[] = { QLocale::AnyCountry, QLocale::AnyCountry, QLocale::Brazil,
    QLocale::AnyCountry, QLocale::AnyCountry, QLocale::AnyCountry, QLocale::AnyCountry };
const QLocale::Language languages4[] = { QLocale::Latvian, QLocale::C };
const QLocale::Language languages5[] = { QLocale::Icelandic, QLocale::C };
const QLocale::Language languages6[]
    = { QLocale::Divehi, QLocale::Inuktitut, QLocale::Inupiak, QLocale::Irish, QLocale::Manx,
          QLocale::Maori, QLocale::NorthernSami, QLocale::Samoan, QLocale::Sanskrit, QLocale::C };
const QLocale::Language languages7[] = { QLocale::Gaelic, QLocale::C };
const QLocale::Language languages8[] = { QLocale::Slovak, QLocale::Czech, QLocale::C };
const QLocale::Language languages9[] = { QLocale::Macedonian, QLocale::C };
// 29 takes the second form, while 11, 12 and 20 take the third.
const QLocale::Language languages10[] = { QLocale::Lithuanian, QLocale::C };
// 21 takes the first form and 22 the second; 11, 12 and 25 take the third.
const QLocale::Language languages11[] = { QLocale::Bosnian, QLocale::Belarusian, QLocale::Croatian,
    QLocale::Russian, QLocale::Serbian, QLocale::Ukrainian, QLocale::C };
// Unlike in the row above, only 1 itself takes the first form, so 21 falls to the third.
const QLocale::Language languages12[] = { QLocale::Polish, QLocale::C };
// 0, 2 to 19 and 101 to 119 take the second form; 20 and 100 take the third.
const QLocale::Language languages13[] = { QLocale::Romanian, QLocale::C };
const QLocale::Language languages14[] = { QLocale::Slovenian, QLocale::C };
const QLocale::Language languages15[] = { QLocale::Maltese, QLocale::C };
const QLocale::Language languages16[] = { QLocale::Welsh, QLocale::C };
const QLocale::Language languages17[] = { QLocale::Arabic, QLocale::C };

struct NumerusTableEntry {
    const uchar* rules;
    // The byte code has no end mark, unlike the form and language lists, so its length is kept
    // beside it.
    int rulesSize;
    const char* const* forms;
    const QLocale::Language* languages;
    // Null when the row names no countries; its languages then match QLocale::AnyCountry only.
    const QLocale::Country* countries;
    // Nothing derives this text from the byte code, so a changed rule has to be changed in both.
    const char* gettextRules;
};

// Order matters: the first matching language position wins.
const NumerusTableEntry numerusTable[] = {
    { nullptr, 0, formsUniversal, languages1, nullptr, "nplurals=1; plural=0;" },
    { rules2, sizeof(rules2), formsSingularPlural, languages2, nullptr,
        "nplurals=2; plural=(n != 1);" },
    { rules3, sizeof(rules3), formsSingularPlural, languages3, countries3,
        "nplurals=2; plural=(n > 1);" },
    { rules4, sizeof(rules4), formsLatvian, languages4, nullptr,
        "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2);" },
    { rules5, sizeof(rules5), formsSingularPlural, languages5, nullptr,
        "nplurals=2; plural=(n%10==1 && n%100!=11 ? 0 : 1);" },
    { rules6, sizeof(rules6), formsSingularDualPlural, languages6, nullptr,
        "nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : 2);" },
    { rules7, sizeof(rules7), formsGaelic, languages7, nullptr,
        "nplurals=4; plural=(n==1 || n==11) ? 0 : (n==2 || n==12) ? 1 : (n > 2 && n < 20) ? 2 : "
        "3;" },
    { rules8, sizeof(rules8), formsSingularPaucalPlural, languages8, nullptr,
        "nplurals=3; plural=((n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2);" },
    { rules9, sizeof(rules9), formsSingularDualPlural, languages9, nullptr,
        "nplurals=3; plural=(n%100==1 ? 0 : n%100==2 ? 1 : 2);" },
    { rules10, sizeof(rules10), formsSingularPaucalPlural, languages10, nullptr,
        "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : "
        "2);" },
    { rules11, sizeof(rules11), formsSingularDualPlural, languages11, nullptr,
        "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
        "n%100>=20) ? 1 : 2);" },
    { rules12, sizeof(rules12), formsSingularPaucalPlural, languages12, nullptr,
        "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);" },
    { rules13, sizeof(rules13), formsSingularPaucalPlural, languages13, nullptr,
        "nplurals=3; plural=(n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2);" },
    { rules14, sizeof(rules14), formsSlovenian, languages14, nullptr,
        "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3);" },
    { rules15, sizeof(rules15), formsMaltese, languages15, nullptr,
        "nplurals=4; plural=(n==1 ? 0 : (n==0 || (n%100>=1 && n%100<=10)) ? 1 : (n%100>=11 && "
        "n%100<=19) ? 2 : 3);" },
    { rules16, sizeof(rules16), formsWelsh, languages16, nullptr,
        "nplurals=5; plural=(n==0 ? 0 : n==1 ? 1 : (n>=2 && n<=5) ? 2 : n==6 ? 3 : 4);" },
    { rules17, sizeof(rules17), formsArabic, languages17, nullptr,
        "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : (n%100>=3 && n%100<=10) ? 3 : "
        "n%100>=11 ? 4 : 5);" },
};
// Looks for an exact pair and leaves any fallback to the caller. Portuguese with Brazil passes
// over the row of languages2, which names no countries, and is found in the row of languages3;
// Portuguese with AnyCountry stops at the former.
const NumerusTableEntry* findEntry(QLocale::Language language, QLocale::Country country)
{
    for (const NumerusTableEntry& entry : numerusTable) {
        for (int i = 0; entry.languages[i] != QLocale::C; ++i) {
            if (entry.languages[i] != language)
                continue;
            const bool countryMatches
                = entry.countries ? entry.countries[i] == country : country == QLocale::AnyCountry;
            if (countryMatches)
                return &entry;
        }
    }
    return nullptr;
}

} // namespace

// Each output pointer may be null when the caller does not need that part. On a false return none
// of them has been written.
bool getNumerusInfo(QLocale::Language language, QLocale::Country country, QByteArray* rules,
    QStringList* forms, const char** gettextRules)
{
    const NumerusTableEntry* entry = findEntry(language, country);
    // French with Canada has no row of its own, so the second search finds the general French one.
    // Portuguese with Brazil already matched above and must not get here, or it would receive the
    // general Portuguese rule.
    if (!entry && country != QLocale::AnyCountry)
        entry = findEntry(language, QLocale::AnyCountry);
    if (!entry)
        return false;

    // fromRawData() refers to the bytes without copying them, which holds because the rule arrays
    // live as long as the program. A row without rules gives an empty array, still with a true
    // return.
    if (rules) {
        *rules = entry->rulesSize
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(entry->rules), entry->rulesSize)
            : QByteArray();
    }
    if (forms) {
        // Emptied first, so a list used for several lookups does not pile up names.
        forms->clear();
        for (int i = 0; entry->forms[i]; ++i)
            forms->append(QString::fromLatin1(entry->forms[i]));
    }
    if (gettextRules)
        *gettextRules = entry->gettextRules;
    return true;
}

// Makes one line per language and row, so Portuguese is listed twice, once for each of its rules.
QString getNumerusInfoString()
{
    QStringList lines;
    for (const NumerusTableEntry& entry : numerusTable) {
        for (int i = 0; entry.languages[i] != QLocale::C; ++i) {
            const QLocale::Country country
                = entry.countries ? entry.countries[i] : QLocale::AnyCountry;
            const QLocale locale(entry.languages[i], country);
            QString label = QLocale::languageToString(entry.languages[i]);
            // The loop never asks for C, so getting C back means that QLocale did not take the
            // requested language, and the line is marked.
            if (locale.language() == QLocale::C) {
                label += QLatin1String(" (!!!)");
            } else if (entry.countries && country != QLocale::AnyCountry) {
                // Round brackets show a country that the table asks for; the square ones below
                // show the country QLocale chose by itself.
                label += QLatin1String(" (") + QLocale::countryToString(locale.country())
                    + QLatin1Char(')');
            } else {
                label += QLatin1String(" [") + QLocale::countryToString(locale.country())
                    + QLatin1Char(']');
            }
            // leftJustified() pads but does not cut, so a label longer than 40 characters shifts
            // its columns instead of losing text.
            lines.append(label.leftJustified(40) + QLatin1Char(' ') + locale.name().leftJustified(8)
                + QLatin1Char(' ') + QLatin1String(entry.gettextRules) + QLatin1Char('\n'));
        }
    }
    // Sorting mixes the rows into one order by label; each line already ends with a line feed, so
    // the join adds nothing.
    lines.sort(Qt::CaseSensitive);
    return lines.join(QString());
}
