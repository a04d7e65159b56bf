/*
 * Checks the static lookups that tie two-letter country codes to world regions, the tables of
 * states, and the dialog that offers the regions as a list of check boxes. Most lookups run from
 * data tables: Qt Test calls a slot once for each row that its `_data` partner adds, and QFETCH
 * reads the columns by name. Other slots walk whole tables to prove that the two directions of the
 * mapping agree. No slot leaves state for another, so they can run in any order.
 */
#include "LocaleChoosers/CountryChooserDialog.h"
#include "LocaleChoosers/MondialRegionChooserDialog.h"
#include "LocaleChoosers/MondialZoneDefinition.h"

#include <QApplication>
#include <QListWidget>
#include <QSet>
#include <QtTest>

class TestMondialZone : public QObject {
    Q_OBJECT

private slots:
    void regionOfCountry_data();
    void regionOfCountry();
    void regionName_data();
    void regionName();
    void countriesOfRegion_data();
    void countriesOfRegion();
    void everyCountryLiesInOneRegionOnly();
    void allCountryCodesComeFromTheLocaleDatabase();
    void stateTables();
    void regionDialogChecksTheGivenRegions();
};

void TestMondialZone::regionOfCountry_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("region");
    // The country lookup ignores case: "FR", "fr" and, further down, "Br" all reach their region.
    QTest::newRow("upper case") << "FR"
                                << "europa_ue";
    QTest::newRow("lower case") << "fr"
                                << "europa_ue";
    QTest::newRow("outside the union") << "GB"
                                       << "europa_no_ue";
    QTest::newRow("north america") << "us"
                                   << "north_america";
    QTest::newRow("central america") << "pr"
                                     << "central_america";
    QTest::newRow("south america") << "Br"
                                   << "south_america";
    QTest::newRow("africa") << "za"
                            << "africa";
    QTest::newRow("asia") << "jp"
                          << "asia";
    QTest::newRow("oceania") << "aq"
                             << "oceania";
    QTest::newRow("in no region") << "xk"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMondialZone::regionOfCountry()
{
    QFETCH(QString, country);
    QFETCH(QString, region);
    QCOMPARE(MondialZoneDefinition::mondialRegionFromCountry(country), region);
}

void TestMondialZone::regionName_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    // Names follow no single capitalisation rule: "europa_ue" gives "Europa ue" but
    // "north_america" gives "North America", so each expected text is written out.
    QTest::newRow("union") << "europa_ue"
                           << "Europa ue";
    QTest::newRow("outside the union") << "europa_no_ue"
                                       << "Europa no ue";
    QTest::newRow("two words") << "north_america"
                               << "North America";
    QTest::newRow("a name is no key") << "Africa"
                                      << "Africa";
    // A text that is not a key comes back unchanged. Here "ASIA" is not matched to "asia",
    // although countriesByRegion() does accept a key in upper case.
    QTest::newRow("keys are case-sensitive") << "ASIA"
                                             << "ASIA";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMondialZone::regionName()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QCOMPARE(MondialZoneDefinition::mondialRegionName(key), name);
}

void TestMondialZone::countriesOfRegion_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QStringList>("countries");
    // The comparison goes element by element, so the order of the table counts too: "as" has to
    // stay last, after "mx".
    QTest::newRow("key in upper case")
        << "NORTH_AMERICA"
        << QStringList { "ag", "bs", "bb", "bm", "ca", "us", "vg", "vi", "mx", "as" };
    QTest::newRow("south america") << "south_america"
                                   << QStringList { "ar", "bo", "br", "cl", "co", "ec", "gy", "gf",
                                          "py", "pe", "tt", "uy", "ve" };
    // An unknown region gives a list with one blank entry rather than an empty list, so isEmpty()
    // does not reveal it.
    QTest::newRow("no region") << "atlantis" << QStringList { "" };
}

void TestMondialZone::countriesOfRegion()
{
    QFETCH(QString, region);
    QFETCH(QStringList, countries);
    QCOMPARE(MondialZoneDefinition::countriesByRegion(region), countries);
}

void TestMondialZone::everyCountryLiesInOneRegionOnly()
{
    const QStringList regions = MondialZoneDefinition::listeMondialRegion();
    // The order is part of the check, since the dialog shows its rows in the same sequence, with
    // "africa" at row 0.
    QCOMPARE(regions,
        QStringList({ "africa", "asia", "europa_ue", "europa_no_ue", "oceania", "north_america",
            "central_america", "south_america" }));
    QCOMPARE(MondialZoneDefinition::CODE_EUROPA_UE, QStringLiteral("europa_ue"));
    QSet<QString> seen;
    for (const QString& region : regions) {
        const QStringList countries = MondialZoneDefinition::countriesByRegion(region);
        for (const QString& country : countries) {
            // Catches a code listed in two regions and also one listed twice in the same region.
            // The message names the code, as the loop stops at the first failure.
            QVERIFY2(!seen.contains(country), qPrintable(country));
            seen.insert(country);
            QCOMPARE(MondialZoneDefinition::mondialRegionFromCountry(country), region);
        }
    }
    // Duplicates have already failed above, so this equals the summed length of all region lists.
    // Adding or dropping a country means changing the number.
    QCOMPARE(seen.size(), 244);
}

void TestMondialZone::allCountryCodesComeFromTheLocaleDatabase()
{
    const QStringList codes = MondialZoneDefinition::allCountryCodes();
    QCOMPARE(codes, CountryChooserDialog::allCountryCodes());
    // Kosovo is in the locale database but in no region; Antarctica the other way round.
    QVERIFY(codes.contains("xk"));
    QVERIFY(!codes.contains("aq"));
}

void TestMondialZone::stateTables()
{
    const QMap<QString, QVariant> canada = MondialZoneDefinition::statesCanadaCodes();
    // QMap::keys() is sorted, so the expected list is alphabetical whatever the order in which the
    // table was filled.
    QCOMPARE(canada.keys(),
        QStringList(
            { "AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "QC", "SK", "YT" }));
    QCOMPARE(canada.value("QC").toString(), QStringLiteral("Quebec"));
    QCOMPARE(canada.value("YT").toString(), QStringLiteral("Yukon Territory"));

    const QMap<QString, QVariant> us = MondialZoneDefinition::statesUScodes();
    // Fifty states and the District of Columbia. Puerto Rico is left out here because it counts as
    // a country, "pr" in central_america.
    QCOMPARE(us.size(), 51);
    QCOMPARE(us.value("DC").toString(), QStringLiteral("District of Columbia"));
    QCOMPARE(us.value("AL").toString(), QStringLiteral("Alabama"));
    QCOMPARE(us.value("WY").toString(), QStringLiteral("Wyoming"));
    QVERIFY(!us.contains("PR"));
    QVERIFY(!us.contains("GU"));

    const QMap<QString, QVariant> brazil = MondialZoneDefinition::statesBrazilCodes();
    QCOMPARE(brazil.size(), 27);
    QCOMPARE(brazil.value("SP").toString(), QString::fromUtf8("São Paulo"));
    QCOMPARE(brazil.value("AP").toString(), QString::fromUtf8("Amapá"));
    QCOMPARE(brazil.value("DF").toString(), QStringLiteral("Distrito Federal"));

    // Every entry is a two-letter code with a whole name, blanks and accents kept.
    static const QRegularExpression code(QStringLiteral("^[A-Z]{2}$"));
    // Needs a non-blank character at both ends: "New York" passes, " York" and a blank text fail.
    static const QRegularExpression name(QStringLiteral("^\\S(.*\\S)?$"));
    for (const auto& table : { canada, us, brazil }) {
        for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
            QVERIFY2(code.match(it.key()).hasMatch(), qPrintable(it.key()));
            const QString text = it.value().toString();
            QVERIFY2(name.match(text).hasMatch() && !text.contains(QLatin1Char(':')),
                qPrintable(it.key() + QLatin1Char('=') + text));
        }
    }
    // A name cut at its first blank, such as "New", would still pass the pattern above, so names
    // of several words are compared in full.
    QCOMPARE(us.value("NH").toString(), QStringLiteral("New Hampshire"));
    QCOMPARE(brazil.value("RS").toString(), QStringLiteral("Rio Grande do Sul"));
}

void TestMondialZone::regionDialogChecksTheGivenRegions()
{
    MondialRegionChooserDialog dialog(nullptr, { "asia", "oceania" });
    auto* list = dialog.findChild<QListWidget*>("listWidget");
    QVERIFY(list);
    QCOMPARE(list->count(), 8);
    QStringList checked;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
        // The row shows the display name and keeps the region key in Qt::UserRole, which is where
        // the key has to be read from.
        QCOMPARE(item->text(),
            MondialZoneDefinition::mondialRegionName(item->data(Qt::UserRole).toString()));
        if (item->checkState() == Qt::Checked) {
            checked << item->data(Qt::UserRole).toString();
        }
    }
    // The keys come out in row order, asia at row 1 and oceania at row 4, not in the order given
    // to the constructor.
    QCOMPARE(checked, QStringList({ "asia", "oceania" }));
    QCOMPARE(list->item(0)->text(), QStringLiteral("Africa"));
    // Ticked rows alone do not count as a selection: the dialog has been neither run nor accepted
    // at this point.
    QVERIFY(dialog.selectedCodes().isEmpty());
    QCOMPARE(dialog.size(), QSize(358, 244));
}

QTEST_MAIN(TestMondialZone)
#include "tst_mondialzone.moc"
