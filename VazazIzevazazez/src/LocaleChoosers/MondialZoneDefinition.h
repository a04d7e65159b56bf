#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The world's country codes divided into eight regions, with their translated names, and the
// state tables of the United States, Canada and Brazil. Static data, filled on first use.
class MondialZoneDefinition {
public:
    MondialZoneDefinition();

    static const QString CODE_EUROPA_UE;

    // Every other function calls it first.
    static void init();

    static QStringList listeMondialRegion();
    static QString mondialRegionName(const QString& region);
    static QString mondialRegionFromCountry(const QString& country);
    static QStringList countriesByRegion(const QString& region);
    static QStringList allCountryCodes();

    static QMap<QString, QVariant> statesBrazilCodes();
    static QMap<QString, QVariant> statesCanadaCodes();
    static QMap<QString, QVariant> statesUScodes();

private:
    // Region key to its upper-case country codes joined by ",".
    static QMap<QString, QString> mMapDefinition1;
    // Lower-case country code to region key.
    static QMap<QString, QString> mMapRegionByCountry;
};
