/*
 * Loads PO and POT files, saves them and loads the result again, checking that neither the bytes
 * nor the content drift. Most tests take fixtures from the test data folder and go through the
 * extension-based "auto" format, while two build their input in memory and call loadPO directly.
 * Two measures of sameness are used: byte equality between a first and a second save, and the text
 * poContent makes of a loaded catalogue. Where gettext's opinion matters, its tools are run on the
 * saved files. Saved files go to one temporary directory shared by the test functions, and fixed
 * file names in it are reused from row to row.
 */
#include "GettextTools.h"
#include "PoFormat.h"
#include "TestSupport.h"
#include "Translator.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

namespace {

// An unreadable file gives an empty array, the same as an empty file. Callers therefore verify the
// load or save that involves the file before they compare its bytes.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Loads a file, checks its message count and saves it; formats chosen by extension.
bool loadAndSave(const QString& from, const QString& to, int messages)
{
    // The load and the save each get their own ConversionData, so the error printed for a failed
    // save cannot be one left over from loading. A wrong message count counts as a failed load;
    // the warning then shows the count found, with an error text that may be empty.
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

// What a PO file holds of a catalogue, in one comparable text. The header fields the writer
// fills in itself come back as it wrote them.
QStringList poContent(const Translator& tor)
{
    // The extra "po-headers" lists the header's field names in order. Saving adds the fields the
    // writer needs, so the list may grow between the first load and the second and cannot be
    // compared.
    QStringList writerFields { "po-headers" };
    // poHeaderExtraKey turns a field name into the key its value is stored under, for example
    // Plural-Forms into po-header-plural_forms. A field that the writer starts to fill in itself
    // has to be added here, or the comparison fails for files that lacked it.
    for (const char* name : { "MIME-Version", "Content-Type", "Content-Transfer-Encoding",
             "Plural-Forms", "X-Language", "X-Source-Language", "X-Qt-Contexts" })
        writerFields << poHeaderExtraKey(name);
    // So is gettext's "Language" of a catalogue with a language code.
    if (!tor.languageCode().isEmpty())
        writerFields << poHeaderExtraKey("Language");
    // Both language codes are compared outright, which makes up for leaving the language fields
    // out of the extras. Without a language code, a stored "Language" value stays in the
    // comparison, since nothing replaces it on saving.
    QStringList lines { tor.languageCode(), tor.sourceLanguageCode() };
    for (auto it = tor.extras().constBegin(); it != tor.extras().constEnd(); ++it) {
        if (!writerFields.contains(it.key()))
            lines << it.key() + '=' + it.value();
    }
    for (int i = 0; i < tor.messageCount(); ++i) {
        const TranslatorMessage& msg = tor.message(i);
        QStringList extras;
        for (auto it = msg.extras().constBegin(); it != msg.extras().constEnd(); ++it)
            extras << it.key() + '=' + it.value();
        // One line per message, in catalogue order, so a moved message shows up as a difference
        // too. Translations are joined with a bar, so a plural with two forms reads like
        // "Eins|Zwei", and the plural flag appears as 0 or 1. File name and line number are not
        // among the fields, so this text says nothing about them.
        lines << QStringList { msg.context(), msg.sourceText(), msg.comment(), msg.extraComment(),
            msg.translatorComment(), msg.id(), msg.translations().join('|'),
            QString::number(msg.type()), QString::number(msg.isPlural()), extras.join('|') }
                     .join(QLatin1String(" / "));
    }
    return lines;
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
    void savedFileReadsBackWithTheSameContent_data();
    void savedFileReadsBackWithTheSameContent();
    void headerAfterAMessageKeepsOnlyItsOwnComment();
    void flagsAndHeaderValuesAreReadInTheFileCharset_data();
    void flagsAndHeaderValuesAreReadInTheFileCharset();
    void manyFlagLinesLoadInLinearTime();

private:
    // The directory and its files are removed with the test object, after the last test function
    // has run.
    QTemporaryDir mDir;
};

void TestPoRoundTrip::initTestCase()
{
    // Qt Test runs initTestCase first and skips the test functions if it fails, so none of them
    // has to check the directory again.
    QVERIFY(mDir.isValid());
}

void TestPoRoundTrip::savedFileIsAFixedPointThatGettextCompilesAlike_data()
{
    // Each row names a fixture and the number of messages the loader must report for it. The count
    // is checked on both loads, so a message lost or doubled by the first save is caught even if
    // the second save repeats it.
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
    QTest::newRow("header after the first message") << "header_after_first_message.po" << 2;
    QTest::newRow("Latin-1 flags and header") << "latin1_flags_header_language.po" << 1;
    QTest::newRow("marker-like comments, tab after flags, empty plural")
        << "marker_like_comments_tab_flags_empty_plural.po" << 1;
    QTest::newRow("repeated qt-format flag") << "repeated_qt_format_flag.po" << 2;
}

void TestPoRoundTrip::savedFileIsAFixedPointThatGettextCompilesAlike()
{
    QFETCH(QString, fixture);
    QFETCH(int, messages);

    const QString input = TestSupport::dataPath("po/" + fixture);
    // The names keep the extension .po, because "auto" picks the format from it. For
    // crlf_line_ends.po they are crlf_line_ends.once.po and crlf_line_ends.twice.po.
    const QString once = mDir.filePath(QFileInfo(fixture).completeBaseName() + ".once.po");
    const QString twice = mDir.filePath(QFileInfo(fixture).completeBaseName() + ".twice.po");

    // The input itself is not compared with the first save, because line ends, charset and
    // wrapping may change when the writer lays the file out its own way. From then on nothing may
    // change: loading the writer's output and saving it must give the same bytes.
    QVERIFY(loadAndSave(input, once, messages));
    QVERIFY(loadAndSave(once, twice, messages));
    QCOMPARE(fileBytes(twice), fileBytes(once));

    QString output;
    // Equal bytes alone would not notice something dropped by the first save. So the input and the
    // first save are both compiled with msgfmt, and the messages read back from the two binary
    // catalogues must agree.
    const QString inputMo = mDir.filePath("input.mo");
    const QString onceMo = mDir.filePath("once.mo");
    QVERIFY2(GettextTools::msgfmtCheck(input, inputMo, &output), qPrintable(output));
    QVERIFY2(GettextTools::msgfmtCheck(once, onceMo, &output), qPrintable(output));
    const QString expected = GettextTools::msgunfmtMessages(inputMo, &output);
    // Without this check, two failed msgunfmt runs that both gave empty text would compare as
    // equal.
    QVERIFY2(!expected.isEmpty(), qPrintable(output));
    QCOMPARE(GettextTools::msgunfmtMessages(onceMo, &output), expected);
}

void TestPoRoundTrip::templateSavedAgainKeepsItsHeader()
{
    const QString input = TestSupport::dataPath("po/xgettext_template.pot");
    const QString pot = mDir.filePath("again.pot");
    // The extension .pot selects the template writer, which keeps the header as it was but leaves
    // translations empty.
    QVERIFY(loadAndSave(input, pot, 11));
    // The placeholder charset reads and writes as UTF-8; every plural message keeps one
    // empty form.
    QByteArray expected = fileBytes(input);
    // These two replacements are the whole permitted difference between the fixture and its saved
    // copy. Any other change to the header, the comments or the wrapping makes the comparison
    // fail, so a deliberate change to the writer's layout needs a matching change here or in the
    // fixture.
    expected.replace("charset=CHARSET", "charset=UTF-8");
    expected.replace("msgstr[0] \"\"\nmsgstr[1] \"\"\n", "msgstr[0] \"\"\n");
    QCOMPARE(fileBytes(pot), expected);
}

void TestPoRoundTrip::freshTemplateBecomesATargetCatalogue_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("messages");

    QTest::newRow("xgettext") << "xgettext_template.pot" << 11;
    QTest::newRow("Sphinx") << "sphinx_index.pot" << 4;
}

void TestPoRoundTrip::freshTemplateBecomesATargetCatalogue()
{
    QFETCH(QString, fixture);
    QFETCH(int, messages);

    const QString input = TestSupport::dataPath("po/" + fixture);
    // Both rows write to the same two names, so the second row overwrites the files of the first.
    const QString once = mDir.filePath("once.pot");
    const QString twice = mDir.filePath("twice.pot");
    QVERIFY(loadAndSave(input, once, messages));
    QVERIFY(loadAndSave(once, twice, messages));
    QCOMPARE(fileBytes(twice), fileBytes(once));

    // As a German target: a table rule, the right language, and gettext accepts it.
    Translator tor;
    ConversionData loadCd;
    QVERIFY2(tor.load(input, loadCd, "auto"), qPrintable(loadCd.error()));
    // A template has no language yet. Were one read from its header, the assignment below would
    // only replace it, and the test would no longer show how a missing language is filled in.
    QVERIFY(tor.languageCode().isEmpty());
    tor.setLanguageCode("de");
    for (int i = 0; i < tor.messageCount(); ++i) {
        TranslatorMessage& msg = tor.message(i);
        QStringList translations;
        // The source text serves as its own translation, which keeps its placeholders matched for
        // msgfmt. Plural messages get two forms because the German rule expected below has
        // nplurals=2; another number would not fit the header.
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
    // gettext's own field names the target language too, whether the template had it empty
    // or not at all, so msgfmt has nothing to warn about.
    QCOMPARE(bytes.count("\"Language: "), 1);
    QVERIFY(bytes.contains("\"Language: de\\n\"\n"));
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(po, QString(), &output), qPrintable(output));
    // msgfmt can succeed and still print warnings, so its output is searched separately for a
    // complaint about the Language field.
    QVERIFY2(!output.contains("'Language'"), qPrintable(output));
}

void TestPoRoundTrip::formatIsChosenByExtension()
{
    Translator tor;
    TranslatorMessage msg("", "Open", "", "", "main.c", 1, { "Auf" }, TranslatorMessage::Finished);
    tor.append(msg);

    // The upper-case extension shows that letter case does not matter when the format is chosen.
    // The same message then ends in an empty msgstr here and in "Auf" in the .po file, so the
    // template save must also leave the catalogue unchanged for the save that follows.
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

void TestPoRoundTrip::savedFileReadsBackWithTheSameContent_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("header after the first message") << "header_after_first_message.po";
    QTest::newRow("Latin-1 flags and header") << "latin1_flags_header_language.po";
    QTest::newRow("marker-like comments, tab after flags, empty plural")
        << "marker_like_comments_tab_flags_empty_plural.po";
    QTest::newRow("msgmerge, previous and obsolete") << "msgmerge_previous_obsolete_de.po";
    QTest::newRow("repeated qt-format flag") << "repeated_qt_format_flag.po";
    QTest::newRow("language field emptied, then spelt another way")
        << "language_field_spelt_twice.po";
    QTest::newRow("empty X-Language beside Language") << "empty_x_language_beside_language.po";
    QTest::newRow("fuzzy flag twice, untranslated") << "fuzzy_flag_twice_untranslated.po";
}

void TestPoRoundTrip::savedFileReadsBackWithTheSameContent()
{
    QFETCH(QString, fixture);
    Translator tor;
    ConversionData cd;
    QVERIFY2(tor.load(TestSupport::dataPath("po/" + fixture), cd, "auto"), qPrintable(cd.error()));
    // A catalogue that loses something on its first save can still be stable afterwards. Comparing
    // the reloaded content with what was loaded from the fixture catches that loss, which byte
    // equality of two later saves would miss.
    const QString saved = mDir.filePath("same.po");
    QVERIFY2(tor.save(saved, cd, "auto"), qPrintable(cd.error()));
    Translator back;
    QVERIFY2(back.load(saved, cd, "auto"), qPrintable(cd.error()));
    QCOMPARE(poContent(back), poContent(tor));
}

void TestPoRoundTrip::headerAfterAMessageKeepsOnlyItsOwnComment()
{
    Translator tor;
    ConversionData cd;
    QVERIFY(tor.load(TestSupport::dataPath("po/header_after_first_message.po"), cd, "auto"));
    // The header entry does not count as a message, even when it stands between two of them.
    QCOMPARE(tor.messageCount(), 2);
    QCOMPARE(tor.extra("po-header_comment"),
        QString("# Header comment written after the first message."));
    const QString saved = mDir.filePath("header.po");
    QVERIFY(tor.save(saved, cd, "auto"));
    const QByteArray bytes = fileBytes(saved);
    // On saving, the header moves to the front and takes along only its own comment. The count
    // below makes sure that the message which stood before it is still written, and only once.
    QVERIFY2(bytes.startsWith("# Header comment written after the first message.\nmsgid \"\"\n"),
        bytes.constData());
    QCOMPARE(bytes.count("msgid \"Open\""), 1);
}

void TestPoRoundTrip::flagsAndHeaderValuesAreReadInTheFileCharset_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::newRow("UTF-8") << QByteArray("UTF-8");
    QTest::newRow("Latin-1") << QByteArray("ISO-8859-1");
}

void TestPoRoundTrip::flagsAndHeaderValuesAreReadInTheFileCharset()
{
    QFETCH(QByteArray, charset);
    const QString text = QString::fromUtf8("msgid \"\"\nmsgstr \"\"\n"
                                           "\"Content-Type: text/plain; charset=%1\\n\"\n"
                                           "\"Plural-Forms: nplurals=1; plural=0;\\n\"\n"
                                           "\"X-Language: de_ÄT\\n\"\n"
                                           "\"X-Übersetzer: Jürgen\\n\"\n\n"
                                           "#, größe-format\nmsgid \"Size\"\nmsgstr \"Größe\"\n")
                             .arg(QString::fromLatin1(charset));
    // The same text is encoded in the charset its header names. The letter Ä is the single byte C4
    // in Latin-1 but the two bytes C3 84 in UTF-8, so decoding with the wrong charset changes the
    // values checked below.
    QByteArray bytes = QTextCodec::codecForName(charset)->fromUnicode(text);
    // The first round reads the bytes built above, the second reads what savePO wrote in the
    // first. For the Latin-1 row this means one load in each charset, with the same values
    // expected from both.
    for (int round = 0; round < 2; ++round) {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        Translator tor;
        ConversionData cd;
        QVERIFY2(loadPO(tor, in, cd), qPrintable(cd.error()));
        QCOMPARE(tor.languageCode(), QString::fromUtf8("de_ÄT"));
        QCOMPARE(tor.extra(poOwnPluralFormsLanguageKey()), QString::fromUtf8("de_ÄT"));
        // The key is the field name in lower case with the hyphen turned into an underscore. Ü has
        // to become ü as well, which works only if the name is decoded before it is lowered.
        QCOMPARE(
            tor.extra(QString::fromUtf8("po-header-x_übersetzer")), QString::fromUtf8("Jürgen"));
        QCOMPARE(tor.messageCount(), 1);
        QCOMPARE(tor.message(0).extra("po-flags"), QString::fromUtf8("größe-format"));
        // The writer writes UTF-8: the values must survive a save too.
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(savePO(tor, out, cd));
        bytes = out.data();
    }
}

void TestPoRoundTrip::manyFlagLinesLoadInLinearTime()
{
    // Joining the flags again on every line took seconds for a file this size.
    QByteArray content = "msgid \"a\"\nmsgstr \"b\"\n";
    // The flag lines go in front of the only message, so they belong to it.
    content.prepend(QByteArray("#, f\n").repeated(200000));
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    Translator tor;
    ConversionData cd;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(loadPO(tor, buffer, cd));
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    // Repeated flags are kept, joined by a comma and a space: 200000 letters plus 199999
    // separators of two characters make 599998, which is 200000 * 3 - 2.
    QCOMPARE(tor.message(0).extra("po-flags").size(), 200000 * 3 - 2);
}

// The main function creates no GUI application, so the test needs no display. The .moc include
// after it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPoRoundTrip)
#include "tst_poroundtrip.moc"
