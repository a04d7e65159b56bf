/*
 * Checks which plural rule ends up in a saved PO catalogue. The tests load or build a Translator,
 * save it into a temporary directory, then look at the written Plural-Forms header or read the
 * file back, and run GettextTools::msgfmtCheck on the result. A rule read from a file is kept
 * while the language stays the same, and gives way to the table's rule once the language changes
 * or when its nplurals is beyond the bound.
 */
#include "GettextTools.h"
#include "PoFormat.h"
#include "TestSupport.h"
#include "Translator.h"

#include <QTemporaryDir>
#include <QtTest>

// Real catalogues whose "Plural-Forms" follows a newer rule than the built-in table.
class TestPoOwnPluralRule : public QObject {
    Q_OBJECT

private slots:
    void loadAndSaveKeepsTheFileRule_data();
    void loadAndSaveKeepsTheFileRule();
    void anotherLanguageGetsTheTableRule();
    // A rule the catalogue carries from a format that does not bound it (a TS file's extras).
    void ruleBeyondTheBoundGivesWayToTheTableRule_data();
    void ruleBeyondTheBoundGivesWayToTheTableRule();
};

void TestPoOwnPluralRule::loadAndSaveKeepsTheFileRule_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("French") << "po/plural_three_forms_fr.po";
    QTest::newRow("Brazilian Portuguese") << "po/plural_three_forms_pt_BR.po";
}

void TestPoOwnPluralRule::loadAndSaveKeepsTheFileRule()
{
    QFETCH(QString, fixture);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Translator catalogue;
    ConversionData loadData;
    QVERIFY2(catalogue.load(TestSupport::dataPath(fixture), loadData, QStringLiteral("auto")),
        qPrintable(loadData.error()));
    const QString saved = dir.filePath(QStringLiteral("saved.po"));
    ConversionData saveData;
    QVERIFY2(catalogue.save(saved, saveData, QStringLiteral("auto")), qPrintable(saveData.error()));

    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The third form must be declared here and also written for a message below, since a header
    // with three forms over entries with two would be inconsistent.
    QVERIFY2(bytes.contains("Plural-Forms: nplurals=3;"), bytes.constData());
    QVERIFY(bytes.contains("msgstr[2] "));
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(saved, QString(), &output), qPrintable(output));
}

void TestPoOwnPluralRule::anotherLanguageGetsTheTableRule()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Translator catalogue;
    ConversionData loadData;
    QVERIFY(catalogue.load(TestSupport::dataPath(QStringLiteral("po/plural_three_forms_fr.po")),
        loadData, QStringLiteral("auto")));
    // The loaded rule belongs to French, so changing the language before the save must drop it.
    catalogue.setLanguageCode(QStringLiteral("de"));
    // The German rule has two forms, so each plural message is cut down to two before the save to
    // match the new header.
    for (int i = 0; i < catalogue.messageCount(); ++i) {
        if (catalogue.message(i).isPlural()) {
            catalogue.message(i).setTranslations(
                { QStringLiteral("%d Datei"), QStringLiteral("%d Dateien") });
        }
    }
    const QString saved = dir.filePath(QStringLiteral("de.po"));
    ConversionData saveData;
    QVERIFY(catalogue.save(saved, saveData, QStringLiteral("auto")));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Plural-Forms: nplurals=2; plural=(n != 1);"));
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(saved, QString(), &output), qPrintable(output));
}

void TestPoOwnPluralRule::ruleBeyondTheBoundGivesWayToTheTableRule_data()
{
    QTest::addColumn<QString>("count");
    // 17 is one past the bound of 16, 2147483647 is the largest signed 32-bit value, and the last
    // overflows even 64 bits.
    for (const char* count : { "17", "2147483647", "99999999999999999999" }) {
        QTest::newRow(count) << count;
    }
}

void TestPoOwnPluralRule::ruleBeyondTheBoundGivesWayToTheTableRule()
{
    QFETCH(QString, count);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Translator catalogue;
    catalogue.setLanguageCode(QStringLiteral("de"));
    catalogue.setExtra(poOwnPluralFormsKey(), "nplurals=" + count + "; plural=n;");
    // The stored language equals the catalogue's, so the rule cannot be dropped for a language
    // change and only its count can rule it out.
    catalogue.setExtra(poOwnPluralFormsLanguageKey(), QStringLiteral("de"));
    TranslatorMessage msg(QString(), QStringLiteral("%d file"), QString(), QString(), QString(), -1,
        { QStringLiteral("%d Datei"), QStringLiteral("%d Dateien") }, TranslatorMessage::Finished,
        true);
    // The plural source text travels as an extra, under the key that the PO reader fills from
    // msgid_plural.
    msg.setExtra(QStringLiteral("po-msgid_plural"), QStringLiteral("%d files"));
    msg.setExtra(QStringLiteral("po-flags"), QStringLiteral("c-format"));
    catalogue.append(msg);
    // The header text and the parsed rule have to agree, or the file would declare one number of
    // forms and write another.
    QCOMPARE(poPluralFormsRule(catalogue), QStringLiteral("nplurals=2; plural=(n != 1);"));
    QCOMPARE(poPluralRule(catalogue).count(), 2);

    const QString saved = dir.filePath(QStringLiteral("de.po"));
    ConversionData saveData;
    QVERIFY2(catalogue.save(saved, saveData, QStringLiteral("auto")), qPrintable(saveData.error()));
    Translator reread;
    ConversionData loadData;
    QVERIFY2(reread.load(saved, loadData, QStringLiteral("auto")), qPrintable(loadData.error()));
    // Both German forms must survive the round trip, which shows that the oversized count shaped
    // neither the save nor the load.
    QCOMPARE(reread.message(0).translations(), msg.translations());
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(saved, QString(), &output), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestPoOwnPluralRule)
#include "tst_poownpluralrule.moc"
