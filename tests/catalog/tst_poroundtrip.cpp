#include "GettextTools.h"
#include "TestSupport.h"
#include "Translator.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads a file, checks its message count and saves it; formats chosen by extension.
bool loadAndSave(const QString& from, const QString& to, int messages)
{
    Translator tor;
    ConversionData loadCd;
    if (!tor.load(from, loadCd, "auto") || tor.messageCount() != messages) {
        qWarning() << "load of" << from << "gave" << tor.messageCount() << loadCd.error();
        return false;
    }
    ConversionData saveCd;
    if (!tor.save(to, saveCd, "auto")) {
        qWarning() << "save of" << to << "failed:" << saveCd.error();
        return false;
    }
    return true;
}

} // namespace

// Files made by gettext's tools and hand-written odd cases, loaded and saved again.
class TestPoRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void savedFileIsAFixedPointThatGettextCompilesAlike_data();
    void savedFileIsAFixedPointThatGettextCompilesAlike();
    void templateSavedAgainKeepsItsHeader();
    void freshTemplateBecomesATargetCatalogue_data();
    void freshTemplateBecomesATargetCatalogue();
    void formatIsChosenByExtension();

private:
    QTemporaryDir mDir;
};

void TestPoRoundTrip::initTestCase()
{
    QVERIFY(mDir.isValid());
}

void TestPoRoundTrip::savedFileIsAFixedPointThatGettextCompilesAlike_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("messages");

    QTest::newRow("msginit, translated") << "msginit_translated_de.po" << 11;
    QTest::newRow("msginit, three plural forms") << "msginit_plural_ru.po" << 11;
    QTest::newRow("msgmerge, previous and obsolete") << "msgmerge_previous_obsolete_de.po" << 11;
    QTest::newRow("Qt contexts, ids, flags") << "qt_contexts_ids_flags.po" << 5;
    QTest::newRow("escapes") << "escapes_and_control_chars.po" << 6;
    QTest::newRow("Latin-1 charset") << "latin1_charset.po" << 2;
    QTest::newRow("CRLF line ends") << "crlf_line_ends.po" << 2;
    QTest::newRow("worked example") << "worked_example.po" << 3;
    QTest::newRow("Sphinx template through msginit") << "sphinx_msginit_fr.po" << 4;
}

void TestPoRoundTrip::savedFileIsAFixedPointThatGettextCompilesAlike()
{
    QFETCH(QString, fixture);
    QFETCH(int, messages);

    const QString input = TestSupport::dataPath("po/" + fixture);
    const QString once = mDir.filePath(QFileInfo(fixture).completeBaseName() + ".once.po");
    const QString twice = mDir.filePath(QFileInfo(fixture).completeBaseName() + ".twice.po");

    QVERIFY(loadAndSave(input, once, messages));
    QVERIFY(loadAndSave(once, twice, messages));
    QCOMPARE(fileBytes(twice), fileBytes(once));

    QString output;
    const QString inputMo = mDir.filePath("input.mo");
    const QString onceMo = mDir.filePath("once.mo");
    QVERIFY2(GettextTools::msgfmtCheck(input, inputMo, &output), qPrintable(output));
    QVERIFY2(GettextTools::msgfmtCheck(once, onceMo, &output), qPrintable(output));
    const QString expected = GettextTools::msgunfmtMessages(inputMo, &output);
    QVERIFY2(!expected.isEmpty(), qPrintable(output));
    QCOMPARE(GettextTools::msgunfmtMessages(onceMo, &output), expected);
}

void TestPoRoundTrip::templateSavedAgainKeepsItsHeader()
{
    const QString input = TestSupport::dataPath("po/xgettext_template.pot");
    const QString pot = mDir.filePath("again.pot");
    QVERIFY(loadAndSave(input, pot, 11));
    // The placeholder charset reads and writes as UTF-8; every plural message keeps one
    // empty form.
    QByteArray expected = fileBytes(input);
    expected.replace("charset=CHARSET", "charset=UTF-8");
    expected.replace("msgstr[0] \"\"\nmsgstr[1] \"\"\n", "msgstr[0] \"\"\n");
    QCOMPARE(fileBytes(pot), expected);
}

void TestPoRoundTrip::freshTemplateBecomesATargetCatalogue_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("hasLanguageField");

    QTest::newRow("xgettext") << "xgettext_template.pot" << 11 << true;
    QTest::newRow("Sphinx") << "sphinx_index.pot" << 4 << false;
}

void TestPoRoundTrip::freshTemplateBecomesATargetCatalogue()
{
    QFETCH(QString, fixture);
    QFETCH(int, messages);
    QFETCH(bool, hasLanguageField);

    const QString input = TestSupport::dataPath("po/" + fixture);
    const QString once = mDir.filePath("once.pot");
    const QString twice = mDir.filePath("twice.pot");
    QVERIFY(loadAndSave(input, once, messages));
    QVERIFY(loadAndSave(once, twice, messages));
    QCOMPARE(fileBytes(twice), fileBytes(once));

    // As a German target: a table rule, the right language, and gettext accepts it.
    Translator tor;
    ConversionData loadCd;
    QVERIFY2(tor.load(input, loadCd, "auto"), qPrintable(loadCd.error()));
    QVERIFY(tor.languageCode().isEmpty());
    tor.setLanguageCode("de");
    for (int i = 0; i < tor.messageCount(); ++i) {
        TranslatorMessage& msg = tor.message(i);
        QStringList translations;
        for (int form = 0; form < (msg.isPlural() ? 2 : 1); ++form)
            translations.append(msg.sourceText());
        msg.setTranslations(translations);
        msg.setType(TranslatorMessage::Finished);
    }
    const QString po = mDir.filePath("de.po");
    ConversionData poCd;
    QVERIFY(tor.save(po, poCd, "auto"));
    const QByteArray bytes = fileBytes(po);
    QVERIFY(bytes.contains("\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n"));
    QVERIFY(bytes.contains("\"X-Language: de\\n\"\n"));
    // The template's empty standard field names the target language too.
    QCOMPARE(bytes.contains("\"Language: de\\n\"\n"), hasLanguageField);
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(po, QString(), &output), qPrintable(output));
}

void TestPoRoundTrip::formatIsChosenByExtension()
{
    Translator tor;
    TranslatorMessage msg("", "Open", "", "", "main.c", 1, { "Auf" }, TranslatorMessage::Finished);
    tor.append(msg);

    const QString pot = mDir.filePath("upper.POT");
    ConversionData cd;
    QVERIFY(tor.save(pot, cd, "auto"));
    QVERIFY(fileBytes(pot).endsWith("msgid \"Open\"\nmsgstr \"\"\n"));

    const QString po = mDir.filePath("plain.po");
    QVERIFY(tor.save(po, cd, "auto"));
    QVERIFY(fileBytes(po).endsWith("msgid \"Open\"\nmsgstr \"Auf\"\n"));

    Translator back;
    QVERIFY(back.load(po, cd, "auto"));
    QCOMPARE(back.messageCount(), 1);
    QCOMPARE(back.message(0).translation(), QString("Auf"));
    QCOMPARE(back.message(0).fileName(), QString("main.c"));
}

QTEST_GUILESS_MAIN(TestPoRoundTrip)
#include "tst_poroundtrip.moc"
