/*
 * Builds catalogues in memory, saves them as PO or POT, and compares the output byte for byte with
 * fixtures or with text spelt out in the test. savedBytes does the saving for nearly every test;
 * entriesOf then cuts off the header where only the entries matter. Header and entry layout are
 * covered by tables, in which a row pairs its input with the exact expected lines. Some results
 * also go through gettext's msgfmt, so that the expectations agree with gettext itself. The last
 * test saves to a device that fails and looks at the reported error.
 */
#include "GettextTools.h"
#include "PoFormat.h"
#include "TestSupport.h"
#include "Translator.h"
#include "WriteFaults.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A failed save is only warned about, and whatever reached the buffer is returned, so the failure
// surfaces in the caller's comparison. With templateSaver set, the same catalogue goes through
// savePoTemplate instead.
QByteArray savedBytes(const Translator& translator, bool templateSaver = false)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ConversionData cd;
    const bool ok
        = templateSaver ? savePoTemplate(translator, buffer, cd) : savePO(translator, buffer, cd);
    if (!ok || !cd.errors().isEmpty())
        qWarning() << "save failed" << cd.error();
    return buffer.data();
}

// A missing fixture gives an empty array, which cannot equal the output of a save because that has
// at least a header.
QByteArray readFixture(const QString& name)
{
    QFile file(TestSupport::dataPath(QStringLiteral("po/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The entries after the header, each without its separating empty line.
QByteArray entriesOf(const QByteArray& file)
{
    // The first empty line ends the header. With no entries there is none, and the result is
    // empty. Only that first one is removed: when a catalogue has two messages, the empty line
    // between them stays in the result.
    const int start = file.indexOf("\n\n");
    return start < 0 ? QByteArray() : file.mid(start + 2);
}

// Context, comment and references stay unset, so a row that needs one sets it explicitly. The
// default type is Finished even without translations; rows about untranslated messages mostly pass
// Unfinished.
TranslatorMessage message(const QString& source, const QStringList& translations = {},
    TranslatorMessage::Type type = TranslatorMessage::Finished)
{
    TranslatorMessage msg;
    msg.setSourceText(source);
    msg.setTranslations(translations);
    msg.setType(type);
    return msg;
}

// These three fields are written even for an empty catalogue. Lines passed in follow them
// directly, so each must bring its own quotes, its escaped \n and a real line end.
QByteArray headerOnly(const QByteArray& extraLines = QByteArray())
{
    return "msgid \"\"\nmsgstr \"\"\n\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n"
        + extraLines;
}

} // namespace

// Lets a TranslatorMessage travel in a QVariant, which the data table and QFETCH in entryLines
// need.
Q_DECLARE_METATYPE(TranslatorMessage)

class TestPoWriter : public QObject {
    Q_OBJECT

private slots:
    void workedExampleIsWrittenByteForByte();
    void stringsWrapAndEscapeAsGettextDoes();
    void headerComposition_data();
    void headerComposition();
    void entryLines_data();
    void entryLines();
    void referencesWrapAt76Columns();
    void templateSaverDropsEveryTranslation();
    void writtenFilesPassMsgfmtCheck();
    void failingDeviceReportsTheError();
};

void TestPoWriter::workedExampleIsWrittenByteForByte()
{
    Translator tor;
    tor.setLanguageCode("de");
    tor.setSourceLanguageCode("en");

    // The three messages cover different kinds of entry: a finished one with context, comment and
    // reference, an unfinished plural with translations, and a vanished one that remembers its
    // previous source text. Their order matters, since the fixture is compared as a whole.
    TranslatorMessage open("MainWindow", "Open", "menu", QString(), "main.qml", 42,
        { QString::fromUtf8("Öffnen") }, TranslatorMessage::Finished);
    tor.append(open);
    TranslatorMessage files
        = message("%n file(s)", { "%n Datei", "%n Dateien" }, TranslatorMessage::Unfinished);
    files.setPlural(true);
    tor.append(files);
    TranslatorMessage close
        = message("Close", { QString::fromUtf8("Schließen") }, TranslatorMessage::Vanished);
    close.setOldSourceText("Quit");
    tor.append(close);

    QCOMPARE(savedBytes(tor), readFixture("worked_example.po"));
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(
                 TestSupport::dataPath("po/worked_example.po"), QString(), &output),
        qPrintable(output));
}

void TestPoWriter::stringsWrapAndEscapeAsGettextDoes()
{
    // At 100 characters, this text is too long for one line of the file, so it has to be wrapped.
    const QString longText = "The selected project file is locked by another instance of the "
                             "application and cannot be opened now.";
    Translator tor;
    tor.append(message("Line 1\nLine 2", {}, TranslatorMessage::Unfinished));
    // The control character stands once before B, which is a hexadecimal digit, and once before G,
    // which is not. In C syntax a hexadecimal escape swallows the hex digits after it, so the
    // writer must not let the B become part of the escape. Joining the pieces with QChar avoids
    // the same trap in this source.
    tor.append(message(
        QString("A") + QChar(1) + "B and A" + QChar(1) + "G", {}, TranslatorMessage::Unfinished));
    tor.append(message(longText, {}, TranslatorMessage::Unfinished));
    // The same long text in an obsolete entry has to wrap with the obsolete marker on its lines.
    // The comment becomes a msgctxt, which keeps this entry distinct from the live message with
    // the same source.
    TranslatorMessage obsolete = message(longText, {}, TranslatorMessage::Vanished);
    obsolete.setComment("obsolete");
    tor.append(obsolete);

    QCOMPARE(savedBytes(tor), readFixture("line_wrapping.po"));
    QString output;
    QVERIFY2(
        GettextTools::msgfmtCheck(TestSupport::dataPath("po/line_wrapping.po"), QString(), &output),
        qPrintable(output));
}

void TestPoWriter::headerComposition_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("extras"); // key, value, key, value, ...
    QTest::addColumn<QByteArray>("expected");

    // Without a language code there is no Language, X-Language or Plural-Forms line.
    QTest::newRow("empty catalogue") << QString() << QStringList() << headerOnly();
    QTest::newRow("header comment first")
        << QString() << QStringList { "po-header_comment", "# Title\n#, fuzzy" }
        << "# Title\n#, fuzzy\n" + headerOnly();
    QTest::newRow("unknown language gets no rule")
        << "tlh" << QStringList() << headerOnly("\"Language: tlh\\n\"\n\"X-Language: tlh\\n\"\n");
    // The stored rule has one form, but the code pt_BR has a rule in the table and that one wins.
    // The "po-headers" list decides the order, so Plural-Forms comes first here, and the fields it
    // does not name are appended at the end.
    QTest::newRow("table rule replaces the stored one")
        << "pt_BR"
        << QStringList { "po-headers", "Plural-Forms,MIME-Version", "po-header-plural_forms",
               "nplurals=1; plural=0;" }
        << QByteArray("msgid \"\"\nmsgstr \"\"\n"
                      "\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n"
                      "\"MIME-Version: 1.0\\n\"\n"
                      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                      "\"Language: pt_BR\\n\"\n"
                      "\"X-Language: pt_BR\\n\"\n");
    // Without a table rule, the file's own rule is all gettext has to go by.
    QTest::newRow("stored rule kept without a table rule")
        << QString() << QStringList { "po-header-plural_forms", "nplurals=1; plural=0;" }
        << headerOnly("\"Plural-Forms: nplurals=1; plural=0;\\n\"\n");
    // Only the position of Language is taken from the stored header: its value "de" gives way to
    // the catalogue's "fr". X-Missing is listed without a stored value and is written empty, not
    // dropped. Fields that the list lacks follow after it.
    QTest::newRow("stored fields keep their place")
        << "fr"
        << QStringList { "po-headers",
               "Project-Id-Version,Language,MIME-Version,Content-Type,X-Missing",
               "po-header-project_id_version", "Demo 1.0", "po-header-language", "de" }
        << QByteArray("msgid \"\"\nmsgstr \"\"\n"
                      "\"Project-Id-Version: Demo 1.0\\n\"\n"
                      "\"Language: fr\\n\"\n"
                      "\"MIME-Version: 1.0\\n\"\n"
                      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"X-Missing: \\n\"\n"
                      "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                      "\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n"
                      "\"X-Language: fr\\n\"\n");
    // Names are matched with regard to case when the writer looks for its own fields, so the
    // listed "mime-version" does not stand in for "MIME-Version". The listed spelling is kept, and
    // the proper field is added after it.
    QTest::newRow("name differing in case is another line with the same value")
        << QString() << QStringList { "po-headers", "mime-version" }
        << QByteArray("msgid \"\"\nmsgstr \"\"\n"
                      "\"mime-version: 1.0\\n\"\n"
                      "\"MIME-Version: 1.0\\n\"\n"
                      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"Content-Transfer-Encoding: 8bit\\n\"\n");
}

void TestPoWriter::headerComposition()
{
    QFETCH(QString, language);
    QFETCH(QStringList, extras);
    QFETCH(QByteArray, expected);

    Translator tor;
    tor.setLanguageCode(language);
    // The list is read in pairs of key and value. The whole output is compared, and since no
    // message is added, it ends with the header and has no empty line.
    for (int i = 0; i + 1 < extras.size(); i += 2)
        tor.setExtra(extras.at(i), extras.at(i + 1));
    QCOMPARE(savedBytes(tor), expected);
}

void TestPoWriter::entryLines_data()
{
    QTest::addColumn<TranslatorMessage>("msg");
    QTest::addColumn<QByteArray>("expected");

    // The variable msg is assigned afresh for each row, which clears the fields set for the row
    // before; the row keeps its own copy.
    TranslatorMessage msg = message("Plain", {}, TranslatorMessage::Unfinished);
    QTest::newRow("untranslated unfinished has no fuzzy")
        << msg << QByteArray("msgid \"Plain\"\nmsgstr \"\"\n");

    // Fuzzy needs both an unfinished type and a translation. The row above has the same type but
    // no translation, and so gets no flag.
    msg = message("Plain", { "Schlicht" }, TranslatorMessage::Unfinished);
    QTest::newRow("translated unfinished is fuzzy")
        << msg << QByteArray("#, fuzzy\nmsgid \"Plain\"\nmsgstr \"Schlicht\"\n");

    // Obsolete keeps the fuzzy mark for a translation that was never finished, whereas the
    // Vanished message in the last row is written without it. The flag line itself carries no
    // obsolete marker.
    msg = message("Plain", { "Schlicht" }, TranslatorMessage::Obsolete);
    QTest::newRow("translated obsolete is fuzzy")
        << msg << QByteArray("#, fuzzy\n#~ msgid \"Plain\"\n#~ msgstr \"Schlicht\"\n");

    msg = message("100%", { "100 %" });
    QTest::newRow("trailing percent is no placeholder")
        << msg << QByteArray("msgid \"100%\"\nmsgstr \"100 %\"\n");

    // The two percent signs must not be skipped as a pair: the second one starts the placeholder
    // %1, so the entry gets the qt-format flag.
    msg = message("%%1 done", { "%%1 fertig" });
    QTest::newRow("placeholder after a percent")
        << msg << QByteArray("#, qt-format\nmsgid \"%%1 done\"\nmsgstr \"%%1 fertig\"\n");

    // Both texts hold %1 and %2, which would normally add qt-format. A stored flag that already
    // names a format prevents this, and the stored flags are written unchanged.
    msg = message("%1 of %2", { "%1 von %2" });
    msg.setExtra("po-flags", "c-format, no-wrap");
    QTest::newRow("stored format flag suppresses qt-format")
        << msg << QByteArray("#, c-format, no-wrap\nmsgid \"%1 of %2\"\nmsgstr \"%1 von %2\"\n");

    // Forty words of four letters with spaces between them make 199 characters, well beyond a
    // normal line, so only the no-wrap flag can keep the text in one piece.
    const QString longText = QString("word ").repeated(40).trimmed();
    msg = message(longText);
    msg.setExtra("po-flags", "no-wrap");
    QTest::newRow("no-wrap keeps a long line whole")
        << msg << "#, no-wrap\nmsgid \"" + longText.toUtf8() + "\"\nmsgstr \"\"\n";

    msg = message("One", { "Eins", "Zwei" });
    QTest::newRow("non-plural writes its first translation only")
        << msg << QByteArray("msgid \"One\"\nmsgstr \"Eins\"\n");

    // A plural entry is not valid without at least one msgstr[N] line, so an empty form 0 is
    // written. The msgid_plural text comes from the extra; when that is missing, the source text
    // is used, as the last row shows.
    msg = message("%n item", {}, TranslatorMessage::Unfinished);
    msg.setPlural(true);
    msg.setExtra("po-msgid_plural", "%n items");
    QTest::newRow("plural without translations keeps msgstr[0]")
        << msg
        << QByteArray("#, qt-format\nmsgid \"%n item\"\nmsgid_plural \"%n items\"\n"
                      "msgstr[0] \"\"\n");

    // Context and comment share one msgctxt, with a plain bar between them. A tilde inside either
    // part is doubled and a bar gets a tilde before it, so "A|B" and "x~y" become "A~|B|x~~y" and
    // can be split again without doubt.
    msg = message("Open", { "Auf" });
    msg.setContext("A|B");
    msg.setComment("x~y");
    QTest::newRow("context markers escaped")
        << msg << QByteArray("msgctxt \"A~|B|x~~y\"\nmsgid \"Open\"\nmsgstr \"Auf\"\n");

    // The closing bar tells a context without a comment from a comment without a context, which
    // the next row writes with no added bar.
    msg = message("Open", { "Auf" });
    msg.setContext("Dialog");
    QTest::newRow("context with empty comment ends in a bar")
        << msg << QByteArray("msgctxt \"Dialog|\"\nmsgid \"Open\"\nmsgstr \"Auf\"\n");

    msg = message("Open", { "Auf" });
    msg.setComment("a|b");
    QTest::newRow("comment alone is not escaped without contexts")
        << msg << QByteArray("msgctxt \"a|b\"\nmsgid \"Open\"\nmsgstr \"Auf\"\n");

    // Variants of different length are held in one string with the character 0x9C between them. In
    // the file that character becomes U+2762, and reading has to turn it back.
    msg = message("Size", { QString("Long") + QChar(0x9C) + "Short" });
    QTest::newRow("length variants separated by U+2762")
        << msg << "msgid \"Size\"\nmsgstr \"Long" + QString(QChar(0x2762)).toUtf8() + "Short\"\n";

    msg = message("Tab\tquote\"back\\bell\a\b\v\f\r", {});
    msg.setType(TranslatorMessage::Finished);
    QTest::newRow("escapes") << msg
                             << QByteArray("msgid \"Tab\\tquote\\\"back\\\\bell\\a\\b\\v\\f\\r\"\n"
                                           "msgstr \"\"\n");

    // An empty comment line becomes a bare "#" with no space after it, and the final line end adds
    // no further line. The line number -1 is written as it is, and the stored extra reference
    // joins the same line after the regular one.
    msg = message("New", { "Neu" });
    msg.setTranslatorComment("first\n\nthird\n");
    msg.setExtraComment("dev note");
    msg.setId("id_new");
    msg.addReference("main.cpp", -1);
    msg.setExtra("po-references", "odd:ref");
    QTest::newRow("comments, id and references")
        << msg
        << QByteArray("# first\n#\n# third\n#. dev note\n#. ts-id id_new\n#: main.cpp:-1 odd:ref\n"
                      "msgid \"New\"\nmsgstr \"Neu\"\n");

    // Previous fields come first and carry the marker "#~|", while the current ones carry "#~".
    // The previous plural text comes from an extra. The message has one translation, so only
    // msgstr[0] is written.
    msg = message("Close", { "Schließen" }, TranslatorMessage::Vanished);
    msg.setOldSourceText("Quit");
    msg.setOldComment("old");
    msg.setPlural(true);
    msg.setExtra("po-old_msgid_plural", "Quits");
    QTest::newRow("previous fields of an obsolete plural")
        << msg
        << QString("#~| msgctxt \"old\"\n#~| msgid \"Quit\"\n#~| msgid_plural \"Quits\"\n"
                   "#~ msgid \"Close\"\n#~ msgid_plural \"Close\"\n#~ msgstr[0] \"Schließen\"\n")
               .toUtf8();
}

void TestPoWriter::entryLines()
{
    QFETCH(TranslatorMessage, msg);
    QFETCH(QByteArray, expected);

    Translator tor;
    tor.append(msg);
    // Only the entries are compared, so header fields that depend on the message do not disturb a
    // row. Decoding both sides as UTF-8 lets a mismatch be shown as readable text.
    QCOMPARE(QString::fromUtf8(entriesOf(savedBytes(tor))), QString::fromUtf8(expected));
}

void TestPoWriter::referencesWrapAt76Columns()
{
    TranslatorMessage msg = message("Open", { "Auf" });
    for (int i = 0; i < 8; ++i)
        msg.addReference(QStringLiteral("src/widgets/dialog%1.cpp").arg(i), 100 + i);
    Translator tor;
    tor.append(msg);
    // 27 characters per reference: two fit in 76 columns after "#: ", three do not.
    const QList<QByteArray> lines = entriesOf(savedBytes(tor)).split('\n');
    // Two references take 2 + 2 * 28 = 58 columns and a third would make 86. Line i therefore
    // holds references 2i and 2i + 1, so the last one, for i = 3, has dialog6.cpp:106 and
    // dialog7.cpp:107.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(lines.at(i),
            QStringLiteral("#: src/widgets/dialog%1.cpp:%2 src/widgets/dialog%3.cpp:%4")
                .arg(2 * i)
                .arg(100 + 2 * i)
                .arg(2 * i + 1)
                .arg(101 + 2 * i)
                .toUtf8());
    }
    // The msgid right after the fourth line shows that the eight references filled exactly four
    // lines.
    QCOMPARE(lines.at(4), QByteArray("msgid \"Open\""));

    // A name longer than a line is never cut.
    const QString longName = QString("very/").repeated(20) + "long.cpp";
    TranslatorMessage single = message("Close", { "Zu" });
    single.addReference(longName, 7);
    single.addReference("b.cpp", 8);
    Translator other;
    other.append(single);
    QCOMPARE(entriesOf(savedBytes(other)).split('\n').mid(0, 2),
        (QList<QByteArray> { "#: " + longName.toUtf8() + ":7", "#: b.cpp:8" }));
}

void TestPoWriter::templateSaverDropsEveryTranslation()
{
    Translator tor;
    // As a PO entry this message would be fuzzy. In a template its translation is gone and the
    // flag goes with it, while qt-format on the second message stays because it depends on the
    // source text.
    tor.append(message("Open", { "Auf" }, TranslatorMessage::Unfinished));
    TranslatorMessage files = message("%n file", { "%n Datei", "%n Dateien" });
    files.setPlural(true);
    tor.append(files);

    QCOMPARE(QString::fromUtf8(entriesOf(savedBytes(tor, true))),
        QString("msgid \"Open\"\nmsgstr \"\"\n\n#, qt-format\nmsgid \"%n file\"\n"
                "msgid_plural \"%n file\"\nmsgstr[0] \"\"\n"));
    // Saving a template must not touch the catalogue itself: its translation is still there
    // afterwards.
    QCOMPARE(tor.message(0).translation(), QString("Auf"));
}

void TestPoWriter::writtenFilesPassMsgfmtCheck()
{
    Translator tor;
    tor.setLanguageCode("ru");
    // Russian has three plural forms, and the message brings three, as the header's rule demands.
    // The untranslated plural added next is written with a single empty form, which msgfmt has to
    // accept as well.
    TranslatorMessage files = message("%n file", { "%n файл", "%n файла", "%n файлов" });
    files.setPlural(true);
    tor.append(files);
    TranslatorMessage empty = message("%n folder", {}, TranslatorMessage::Unfinished);
    empty.setPlural(true);
    tor.append(empty);
    TranslatorMessage ctx("Dialog", "Open", "a|b", QString(), "main.qml", 3, { "Открыть" },
        TranslatorMessage::Finished);
    tor.append(ctx);
    // Character 7 has the letter escape \a, but character 2 has none, and the F after it is a
    // hexadecimal digit that must stay outside the escape.
    tor.append(message(QString("Bell") + QChar(7) + QChar(2) + "F", { "Звонок" }));

    QTemporaryDir dir;
    const QString path = dir.filePath("ru.po");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(savedBytes(tor));
    // Closing flushes the data to disk; msgfmt runs as another program and would otherwise
    // possibly see an incomplete file.
    file.close();
    QString output;
    QVERIFY2(GettextTools::msgfmtCheck(path, QString(), &output), qPrintable(output));
    QVERIFY(savedBytes(tor).contains("\"Language: ru\\n\"\n"));
    QVERIFY2(!output.contains("'Language'"), qPrintable(output));
}

void TestPoWriter::failingDeviceReportsTheError()
{
    Translator tor;
    tor.append(message("Open", { "Auf" }));
    TestSupport::FailingWriteDevice dev(0);
    ConversionData cd;
    // savePO is called directly, because savedBytes would only print a warning. It has to return
    // false and leave a single error, not one for every write that fails, and the error must carry
    // the device's own message.
    QVERIFY(!savePO(tor, dev, cd));
    QCOMPARE(cd.errors().size(), 1);
    QVERIFY(cd.errors().first().contains("No space left on device"));
}

// As a plain console test, this needs no display. The .moc include below supplies the meta-object
// code for the test class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPoWriter)
#include "tst_powriter.moc"
