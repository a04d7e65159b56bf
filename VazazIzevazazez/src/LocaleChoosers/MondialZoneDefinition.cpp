/*
 * Answers which region a country belongs to, and the reverse, from one constant table. init()
 * copies that table into a map by region, then inverts it into a map by country; both are static
 * and shared by all callers. Functions that depend on the order of regions or on their names read
 * the constant table directly. The state lists are separate: they are parsed from text on each
 * call and use neither map.
 */
#include "LocaleChoosers/MondialZoneDefinition.h"

#include "LocaleChoosers/CountryChooserDialog.h"

#include <QCoreApplication>

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP below, or the translations of the names are
// not found.
const char* const kTrContext = "MondialZoneDefinition";

// The name is the untranslated source text. The countries are joined by commas without spaces, as
// the splitting code trims nothing.
struct Region {
    const char* key;
    const char* name;
    const char* countries;
};

// In the order of listeMondialRegion().
const Region kRegions[] = {
    { "africa", QT_TRANSLATE_NOOP("MondialZoneDefinition", "Africa"),
        "ZA,DZ,AO,BJ,BW,BF,BI,CM,CV,KM,CG,CD,CI,DJ,EG,ER,ET,GA,GM,GH,GN,GQ,GW,KE,RE,LS,LR,LY,MG,"
        "MW,ML,MA,MU,MR,YT,MZ,NA,NE,NG,UG,CF,RW,EH,ST,SN,SC,SL,SO,SD,SZ,TZ,TD,TG,TN,ZM,ZW" },
    { "asia", QT_TRANSLATE_NOOP("MondialZoneDefinition", "Asia"),
        "AF,SA,AM,AZ,BH,BD,BT,BN,KH,CN,KP,KR,AE,GE,CX,CC,IN,ID,IQ,IR,IL,JP,JO,KZ,KG,KW,LA,LB,MY,"
        "MV,MN,MM,NP,OM,UZ,PK,PH,QA,HK,MO,SG,LK,SY,TJ,TW,PS,TH,TL,TM,VN,YE" },
    { "europa_ue", QT_TRANSLATE_NOOP("MondialZoneDefinition", "Europa ue"),
        "DE,AT,BE,BG,CY,DK,ES,EE,FI,FR,GR,HU,IE,IT,LV,LT,LU,MT,NL,PL,PT,CZ,RO,SK,SI,SE" },
    { "europa_no_ue", QT_TRANSLATE_NOOP("MondialZoneDefinition", "Europa no ue"),
        "GB,AL,BA,LI,UA,AD,BY,HR,VA,GI,GL,GG,IM,AX,FO,IS,JE,MK,MD,MC,ME,NO,RU,SM,RS,CH,SJ,TR" },
    { "oceania", QT_TRANSLATE_NOOP("MondialZoneDefinition", "Oceania"),
        "AQ,AU,FM,FJ,GU,BV,NF,CK,HM,MP,MH,SB,KI,NR,NU,NC,NZ,PW,PG,PN,PF,WS,TF,IO,TK,TO,TV,VU,WF" },
    { "north_america", QT_TRANSLATE_NOOP("MondialZoneDefinition", "North America"),
        "AG,BS,BB,BM,CA,US,VG,VI,MX,AS" },
    { "central_america", QT_TRANSLATE_NOOP("MondialZoneDefinition", "Central America"),
        "AI,AN,AW,BZ,CR,CU,DM,SV,GD,GP,GT,HT,HN,KY,GS,FK,TC,JM,MQ,MS,NI,PA,PR,DO,BL,KN,MF,PM,VC,"
        "LC,SR" },
    { "south_america", QT_TRANSLATE_NOOP("MondialZoneDefinition", "South America"),
        "AR,BO,BR,CL,CO,EC,GY,GF,PY,PE,TT,UY,VE" },
};

// "code:name" pairs separated by commas.
QMap<QString, QVariant> stateTable(const char* states)
{
    QMap<QString, QVariant> table;
    // Decoded as UTF-8 because names such as "Amapá" hold accented letters.
    const QStringList pairs = QString::fromUtf8(states).split(QLatin1Char(','));
    for (const QString& pair : pairs) {
        const int colon = pair.indexOf(QLatin1Char(':'));
        // "AC:Acre" has its colon at 2, giving the key "AC" and the value "Acre". The map orders
        // entries by code, whatever their order in the text.
        table.insert(pair.left(colon), QVariant(pair.mid(colon + 1)));
    }
    return table;
}

} // namespace

// Has to stay equal to the key of the matching row in kRegions.
const QString MondialZoneDefinition::CODE_EUROPA_UE = QStringLiteral("europa_ue");
QMap<QString, QString> MondialZoneDefinition::mMapDefinition1;
QMap<QString, QString> MondialZoneDefinition::mMapRegionByCountry;

MondialZoneDefinition::MondialZoneDefinition() { }

void MondialZoneDefinition::init()
{
    // A filled first map means both are ready, as they are built together below.
    if (!mMapDefinition1.isEmpty()) {
        return;
    }
    for (const Region& r : kRegions) {
        mMapDefinition1.insert(QString::fromLatin1(r.key), QString::fromLatin1(r.countries));
    }
    mMapRegionByCountry.clear();
    for (auto it = mMapDefinition1.constBegin(); it != mMapDefinition1.constEnd(); ++it) {
        const QStringList codes = it.value().toLower().split(QLatin1Char(','));
        for (const QString& code : codes) {
            // Codes are stored in lower case to match the lookup in mondialRegionFromCountry(). If
            // two regions listed the same code, the region whose key sorts last would win, because
            // the map is walked in key order and insert() overwrites.
            mMapRegionByCountry.insert(code, it.key());
        }
    }
}

QStringList MondialZoneDefinition::listeMondialRegion()
{
    init();
    QStringList keys;
    // Walks the array rather than the map, whose alphabetical order would put central_america
    // before europa_ue.
    for (const Region& r : kRegions) {
        keys << QString::fromLatin1(r.key);
    }
    return keys;
}

QString MondialZoneDefinition::mondialRegionName(const QString& region)
{
    init();
    for (const Region& r : kRegions) {
        if (region == QLatin1String(r.key)) {
            // Translated on each call, so the name follows the translator installed at that
            // moment. The key is compared with exact case, and an unknown one comes back
            // unchanged.
            return QCoreApplication::translate(kTrContext, r.name);
        }
    }
    return region;
}

QString MondialZoneDefinition::mondialRegionFromCountry(const QString& country)
{
    init();
    // "FR" is looked up as "fr" and gives "europa_ue"; an unknown country gives an empty string.
    return mMapRegionByCountry.value(country.toLower());
}

QStringList MondialZoneDefinition::countriesByRegion(const QString& region)
{
    init();
    // The codes come back in lower case, although the table holds them in upper case. An unknown
    // region gives a list with one empty string, since split() keeps empty parts.
    return mMapDefinition1.value(region.toLower()).toLower().split(QLatin1Char(','));
}

QStringList MondialZoneDefinition::allCountryCodes()
{
    init();
    // This list comes from the country chooser, not from the regions above.
    return CountryChooserDialog::allCountryCodes();
}

// A state code means something only together with its country: "AL" is Alagoas here and Alabama in
// statesUScodes().
QMap<QString, QVariant> MondialZoneDefinition::statesBrazilCodes()
{
    init();
    return stateTable(
        "AC:Acre,AL:Alagoas,AM:Amazonas,AP:Amapá,BA:Bahia,CE:Ceará,DF:Distrito Federal,"
        "ES:Espírito Santo,GO:Goiás,MA:Maranhão,MG:Minas Gerais,MS:Mato Grosso do Sul,"
        "MT:Mato Grosso,PA:Pará,PB:Paraíba,PE:Pernambuco,PI:Piauí,PR:Paraná,"
        "RJ:Rio de Janeiro,RN:Rio Grande do Norte,RO:Rondônia,RR:Roraima,"
        "RS:Rio Grande do Sul,SC:Santa Catarina,SE:Sergipe,SP:São Paulo,TO:Tocantins");
}

QMap<QString, QVariant> MondialZoneDefinition::statesCanadaCodes()
{
    init();
    return stateTable(
        "AB:Alberta,BC:British Columbia,MB:Manitoba,NB:New Brunswick,"
        "NL:Newfoundland and Labrador,NS:Nova Scotia,NT:Northwest Territories,NU:Nunavut,"
        "ON:Ontario,PE:Prince Edward Island,QC:Quebec,SK:Saskatchewan,YT:Yukon Territory");
}

// Holds the fifty states and the District of Columbia.
QMap<QString, QVariant> MondialZoneDefinition::statesUScodes()
{
    init();
    return stateTable(
        "AL:Alabama,AK:Alaska,AZ:Arizona,AR:Arkansas,CA:California,CO:Colorado,"
        "CT:Connecticut,DE:Delaware,DC:District of Columbia,FL:Florida,GA:Georgia,HI:Hawaii,"
        "ID:Idaho,IL:Illinois,IN:Indiana,IA:Iowa,KS:Kansas,KY:Kentucky,LA:Louisiana,ME:Maine,"
        "MD:Maryland,MA:Massachusetts,MI:Michigan,MN:Minnesota,MS:Mississippi,MO:Missouri,"
        "MT:Montana,NE:Nebraska,NV:Nevada,NH:New Hampshire,NJ:New Jersey,NM:New Mexico,"
        "NY:New York,NC:North Carolina,ND:North Dakota,OH:Ohio,OK:Oklahoma,OR:Oregon,"
        "PA:Pennsylvania,RI:Rhode Island,SC:South Carolina,SD:South Dakota,TN:Tennessee,"
        "TX:Texas,UT:Utah,VT:Vermont,VA:Virginia,WA:Washington,WV:West Virginia,WI:Wisconsin,"
        "WY:Wyoming");
}
