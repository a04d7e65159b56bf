/*
 * Checks the text rules of TrMessageModelHelper on messages built in memory: their keys, the
 * choice between source and translation as the text to translate, and the notes kept in the
 * translator comment. A marker has the form #AUTO_TR_@digest@; computeTrHash makes the digest,
 * insertNewHashTranslation writes it into the comment and extractTrHash reads it back. An
 * ExtractTrMessageContext with mUseSource set selects the source text, and one left at its
 * defaults selects the translation. Two tests leave memory: one compares digests with the md5sum
 * tool, which must be installed, and one saves and reloads a catalogue in the TS and PO formats.
 */
#include "GettextTools.h"
#include "TrMessageModelHelper.h"
#include "Translator.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

TranslatorMessage message(const QString& context, const QString& source,
    const QString& translation = QString(), const QString& comment = QString())
{
    TranslatorMessage msg;
    msg.setContext(context);
    msg.setSourceText(source);
    // An empty translation is not set at all, so the message stays as a new one is and counts as
    // untranslated.
    if (!translation.isEmpty()) {
        msg.setTranslation(translation);
    }
    msg.setTranslatorComment(comment);
    return msg;
}

// Only the opening part: a whole marker is this text, the digest and a closing @.
const QString MARK = QStringLiteral("#AUTO_TR_@");

} // namespace

// Message keys, templates, the translated text and the MD5 marker of a machine translation.
class TestTrMarkers : public QObject {
    Q_OBJECT

private slots:
    void keyIsContextColonSource();
    void templateDetection();
    void translatedTextDependsOnTemplate();
    void digestIsTheMd5sumOfTheUtf8Text();
    void storedDigestIsRead_data();
    void storedDigestIsRead();
    void markerIsWrittenReplacedOrRemoved_data();
    void markerIsWrittenReplacedOrRemoved();
    void exclusionTagIgnoresCase_data();
    void exclusionTagIgnoresCase();
    void markerSurvivesBothCatalogueFormats_data();
    void markerSurvivesBothCatalogueFormats();
    void translationTakesItsSourcesEdges_data();
    void translationTakesItsSourcesEdges();
};

void TestTrMarkers::keyIsContextColonSource()
{
    QCOMPARE(
        TrMessageModelHelper::keySource(message("Dialog", "Open")), QStringLiteral("Dialog:Open"));
    // The colon stays when the context is empty.
    QCOMPARE(TrMessageModelHelper::keySource(message("", "Open")), QStringLiteral(":Open"));
}

void TestTrMarkers::templateDetection()
{
    Translator catalogue;
    // A catalogue without messages is not a template, although nothing in it is translated.
    QVERIFY(!TrMessageModelHelper::checkIsTemplate(catalogue));
    catalogue.append(message("c", "One"));
    catalogue.append(message("c", "Two"));
    QVERIFY(TrMessageModelHelper::checkIsTemplate(catalogue));
    // One translated message out of two is enough to end the template state.
    catalogue.message(1).setTranslation(QStringLiteral("Deux"));
    QVERIFY(!TrMessageModelHelper::checkIsTemplate(catalogue));
}

void TestTrMarkers::translatedTextDependsOnTemplate()
{
    ExtractTrMessageContext fromSource;
    fromSource.mUseSource = true;
    const ExtractTrMessageContext fromTranslation;

    TranslatorMessage translated = message("c", "Open", "Ouvrir");
    // Two plural forms, to show below that only the first is extracted while both are copied.
    translated.setTranslations({ QStringLiteral("Ouvrir"), QStringLiteral("Ouvrirs") });
    QCOMPARE(
        TrMessageModelHelper::extractTranslation(translated, fromSource), QStringLiteral("Open"));
    QCOMPARE(TrMessageModelHelper::extractTranslation(translated, fromTranslation),
        QStringLiteral("Ouvrir"));

    const TranslatorMessage empty = message("c", "Close");
    // The source is present, so the message can be translated in source mode. In translation mode
    // there is no text to work from.
    QVERIFY(TrMessageModelHelper::isValidToTranslate(empty, fromSource));
    QVERIFY(!TrMessageModelHelper::isValidToTranslate(empty, fromTranslation));
    // A message without a source is refused even though it has a translation to work from.
    QVERIFY(!TrMessageModelHelper::isValidToTranslate(message("c", "", "x"), fromTranslation));

    TranslatorMessage target;
    TrMessageModelHelper::copyTranslation(translated, target, fromTranslation);
    QCOMPARE(target.translations().size(), 2);
    // The target holds two forms from the copy before. Copying in source mode replaces the whole
    // list, so no old plural form is left behind.
    TrMessageModelHelper::copyTranslation(translated, target, fromSource);
    QCOMPARE(target.translations(), QStringList({ "Open" }));
}

void TestTrMarkers::digestIsTheMd5sumOfTheUtf8Text()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ExtractTrMessageContext fromSource;
    fromSource.mUseSource = true;
    // Plain ASCII, characters of several bytes in UTF-8, and a null string, which leaves the file
    // empty.
    for (const QString& text : { QStringLiteral("Open %1 file(s)"),
             QStringLiteral("Éditer « %n » — 日本語"), QString() }) {
        const QString path = dir.filePath(QStringLiteral("text"));
        QFile file(path);
        // Each round uses the same path, so the file is truncated: bytes left from a longer text
        // would change the digest.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        // Closing writes the buffered bytes out before the other process reads the file.
        file.close();
        QString output;
        QVERIFY2(
            GettextTools::runTool(QStringLiteral("md5sum"), { path }, &output), qPrintable(output));
        // md5sum prints the digest, then a space and the file name, so the first field is the
        // digest.
        const QString expected = output.section(QLatin1Char(' '), 0, 0);
        // An MD5 digest is 32 hexadecimal digits; this catches output of another shape before it
        // is compared.
        QCOMPARE(expected.size(), 32);
        const QString digest = TrMessageModelHelper::computeTrHash(message("c", text), fromSource);
        QCOMPARE(digest, expected);
    }
}

void TestTrMarkers::storedDigestIsRead_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("digest");
    QTest::newRow("none") << "Title of the page"
                          << "";
    QTest::newRow("at start") << MARK + "abc@Title"
                              << "abc";
    // The marker is found anywhere in the comment, not only at its start.
    QTest::newRow("inside") << "note " + MARK + "abc@ end"
                            << "abc";
    // Without the closing @ the end of the digest is unknown, so nothing is returned.
    QTest::newRow("no closing") << MARK + "abc"
                                << "";
    QTest::newRow("empty digest") << MARK + "@x"
                                  << "";
    // Case matters for the marker, unlike for the exclusion tag tested further down.
    QTest::newRow("capitals are no marker") << "#auto_tr_@abc@"
                                            << "";
}

void TestTrMarkers::storedDigestIsRead()
{
    QFETCH(QString, comment);
    QTEST(TrMessageModelHelper::extractTrHash(message("c", "s", "", comment)), "digest");
}

void TestTrMarkers::markerIsWrittenReplacedOrRemoved_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("result");
    QTest::newRow("put in front") << "Title of the page"
                                  << "d1" << MARK + "d1@Title of the page";
    QTest::newRow("replaced in place") << MARK + "d1@Title"
                                       << "d2" << MARK + "d2@Title";
    // Text before the marker stays in front of it; only the digest between the two @ signs
    // changes.
    QTest::newRow("replaced where it stands") << "note " + MARK + "d1@"
                                              << "d2"
                                              << "note " + MARK + "d2@";
    // An empty digest removes the marker as a whole, from the # to the closing @.
    QTest::newRow("removed") << MARK + "d1@Title"
                             << ""
                             << "Title";
    QTest::newRow("nothing to remove") << "Title"
                                       << ""
                                       << "Title";
    QTest::newRow("empty comment") << ""
                                   << "d1" << MARK + "d1@";
    // The unclosed marker is not recognised, so it is kept as ordinary text and a new one is put
    // in front: #AUTO_TR_@d2@#AUTO_TR_@d1.
    QTest::newRow("broken marker gets a second one") << MARK + "d1"
                                                     << "d2" << MARK + "d2@" + MARK + "d1";
}

void TestTrMarkers::markerIsWrittenReplacedOrRemoved()
{
    QFETCH(QString, comment);
    QFETCH(QString, digest);
    TranslatorMessage msg = message("c", "s", "", comment);
    TrMessageModelHelper::insertNewHashTranslation(msg, digest);
    QTEST(msg.translatorComment(), "result");
}

void TestTrMarkers::translationTakesItsSourcesEdges_data()
{
    // A fresh answer of the service, and a translation an earlier version stored.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    // Expected from withEdgesOf, which gives the translation the white space of the source at both
    // ends, whatever it had before.
    QTest::addColumn<QString>("answered");
    // Expected from withMissingEdgesOf, which adds the source's white space only at an end where
    // the translation has none.
    QTest::addColumn<QString>("mended");
    QTest::newRow("other white space at the ends") << "\tRemoved %s\n"
                                                   << "  Entfernt %s \r\n"
                                                   << "\tEntfernt %s\n"
                                                   << "  Entfernt %s \r\n";
    QTest::newRow("none at the ends") << "\nUsage:\n"
                                      << "Aufruf:"
                                      << "\nAufruf:\n"
                                      << "\nAufruf:\n";
    // The start already has a line feed, which mending keeps. The end has nothing and receives the
    // source's space. The stricter function drops the line feed, because the source starts without
    // one.
    QTest::newRow("one end of its own") << "Saved as "
                                        << "\nGespeichert als"
                                        << "Gespeichert als "
                                        << "\nGespeichert als ";
    QTest::newRow("source without any") << "Plain"
                                        << " Schlicht\n"
                                        << "Schlicht"
                                        << " Schlicht\n";
    // A source of nothing but white space is its own translation, even when the translation is
    // empty.
    QTest::newRow("white space alone") << " \n"
                                       << ""
                                       << " \n"
                                       << " \n";
    // For such a source an answer with text is replaced by the source, while a stored translation
    // is left alone.
    QTest::newRow("white space alone, an answer beside it") << "\n"
                                                            << "[DE]"
                                                            << "\n"
                                                            << "[DE]";
    // The message stays without a translation, and is not shown as done.
    QTest::newRow("an answer of white space") << "Open\n"
                                              << " \n"
                                              << ""
                                              << " \n";
    // An empty translation is not filled with the line feed of the source, since that would make
    // an untranslated message look translated.
    QTest::newRow("no answer") << "Open\n"
                               << ""
                               << ""
                               << "";
}

void TestTrMarkers::translationTakesItsSourcesEdges()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QTEST(TrMessageModelHelper::withEdgesOf(source, translation), "answered");
    QTEST(TrMessageModelHelper::withMissingEdgesOf(source, translation), "mended");
}

void TestTrMarkers::exclusionTagIgnoresCase_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("excluded");
    QTest::newRow("plain") << "#no_auto_tr" << true;
    QTest::newRow("capitals and words") << "#NO_AUTO_TR keep the brand name" << true;
    QTest::newRow("inside") << "brand #No_Auto_Tr" << true;
    // The words alone do not exclude a message; the # and the underscores belong to the tag.
    QTest::newRow("other") << "no auto tr" << false;
}

void TestTrMarkers::exclusionTagIgnoresCase()
{
    QFETCH(QString, comment);
    QTEST(TrMessageModelHelper::isExcluded(message("c", "s", "", comment)), "excluded");
}

void TestTrMarkers::markerSurvivesBothCatalogueFormats_data()
{
    QTest::addColumn<QString>("name");
    // Only the file name differs between the rows: save and load are both given auto as the
    // format.
    QTest::newRow("ts") << "app_fr.ts";
    QTest::newRow("po") << "app_fr.po";
}

void TestTrMarkers::markerSurvivesBothCatalogueFormats()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ExtractTrMessageContext fromSource;
    fromSource.mUseSource = true;
    Translator catalogue;
    catalogue.setLanguageCode(QStringLiteral("fr"));
    TranslatorMessage msg = message("Main", "Open %1", "Ouvrir %1", "keep short");
    msg.setType(TranslatorMessage::Type(1));
    // The digest covers the source text Open %1, and the marker goes in front of the existing
    // comment, keep short.
    TrMessageModelHelper::insertNewHashTranslation(
        msg, TrMessageModelHelper::computeTrHash(msg, fromSource));
    catalogue.append(msg);
    const QString path = dir.filePath(name);
    ConversionData saveData;
    QVERIFY2(catalogue.save(path, saveData, QStringLiteral("auto")), qPrintable(saveData.error()));

    Translator read;
    ConversionData loadData;
    QVERIFY2(read.load(path, loadData, QStringLiteral("auto")), qPrintable(loadData.error()));
    QCOMPARE(read.messageCount(), 1);
    // The PO reader ends each comment line with a line feed; the marker stays in front.
    QVERIFY2(read.message(0).translatorComment().startsWith(msg.translatorComment()),
        qPrintable(read.message(0).translatorComment()));
    // The digest can be computed again from msg although its comment has changed since: in source
    // mode it depends on the source text alone.
    QCOMPARE(TrMessageModelHelper::extractTrHash(read.message(0)),
        TrMessageModelHelper::computeTrHash(msg, fromSource));
}

QTEST_GUILESS_MAIN(TestTrMarkers)
#include "tst_trmarkers.moc"
