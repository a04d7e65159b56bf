/*
 * Checks the TS reader and writer from three sides: fixtures are loaded, saved and compared byte
 * for byte, catalogues built in memory are written and compared with expected XML, and small XML
 * texts are read and compared with expected messages or errors. Much of the output also goes
 * through the real lrelease, so that reader and writer do not merely agree with each other. Files
 * are written to one temporary folder that lives as long as the test object; buffers serve where
 * no path is needed. ConversionData carries settings such as drop patterns, sorting and target
 * folder into a call, and errors out of it.
 */
#include "TSFormat.h"
#include "TestSupport.h"
#include "Translator.h"

#include <QBuffer>
#include <QtTest>

#include "WriteFaults.h"

#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

// Lets whole catalogues be a column in the rows of writerEdgeCases_data().
Q_DECLARE_METATYPE(Translator)

namespace {

// A file that cannot be opened reads as an empty array, the same as a file without content.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString fixture(const QString& name)
{
    return TestSupport::dataPath(QStringLiteral("ts/") + name);
}

// Compiles a TS file with the real lrelease; a missing tool fails the test.
bool compileWithLrelease(const QString& tsPath, const QString& qmPath, QString* error)
{
    QProcess process;
    process.start(QStringLiteral("lrelease"),
        { QStringLiteral("-silent"), tsPath, QStringLiteral("-qm"), qmPath });
    // Allows 10 seconds for the start and 30 for the run. The second wait is skipped if the
    // program did not start.
    if (!process.waitForStarted(10000) || !process.waitForFinished(30000)) {
        *error = QStringLiteral("lrelease did not run: ") + process.errorString();
        return false;
    }
    *error = QString::fromLocal8Bit(process.readAllStandardError());
    // Any text on standard error counts as a failure, even with exit code 0, so a mere warning
    // about the file fails the test. The qm file must exist as well.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
        && error->isEmpty() && QFile::exists(qmPath);
}

// Adds the fixed head and the closing tag around a body. The body has to end with its own line
// feed or be empty, since nothing is put between it and the closing tag.
QByteArray document(const QByteArray& root, const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n" + root + "\n" + body
        + "</TS>\n";
}

// Writes without a file name and returns the bytes. A failed save returns a marker that equals no
// expected document, so the comparison in the caller fails.
QByteArray saveToBuffer(const Translator& tor, ConversionData& cd)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!saveTS(tor, buffer, cd))
        return QByteArray("<save failed>");
    return buffer.data();
}

// Has no location, so the expected XML needs no location line unless a test adds one. An empty
// text still makes a list with one empty translation; a test that wants no forms at all has to
// clear the list.
TranslatorMessage finished(const QString& context, const QString& source, const QString& text)
{
    TranslatorMessage msg(context, source, QString(), QString(), QString(), -1, QStringList(text),
        TranslatorMessage::Finished);
    return msg;
}

// Wraps ready-made lines in one message of context C. The lines bring their own indentation of
// eight spaces and their line feeds.
QByteArray oneMessage(const QByteArray& lines)
{
    return "<context>\n    <name>C</name>\n    <message>\n" + lines
        + "    </message>\n</context>\n";
}

} // namespace

class TestTsFormat : public QObject {
    Q_OBJECT

private:
    // The folder and its content are removed when the test object is destroyed. Files written by
    // the tests all go here, so their names must not clash where the content matters later.
    QTemporaryDir mDir;

    // A failing check returns from this helper alone: the failure is recorded, but the calling
    // test runs on. It therefore stands at or near the end of its callers.
    void checkLreleaseAccepts(const QString& tsPath)
    {
        QString error;
        QVERIFY2(
            compileWithLrelease(tsPath, tsPath + QStringLiteral(".qm"), &error), qPrintable(error));
    }

private slots:
    // Runs before the other tests, and a failure here keeps them from running without a usable
    // folder.
    void initTestCase() { QVERIFY(mDir.isValid()); }

    // The second column is the location type the reader must detect from the file itself, because
    // the writer uses it to put the locations back in the same form.
    void fixturesRoundTripByteForByte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("locations");
        QTest::newRow("lupdate absolute")
            << "lupdate_locations_absolute.ts" << int(Translator::LocationsAbsolute);
        QTest::newRow("lupdate relative")
            << "lupdate_locations_relative.ts" << int(Translator::LocationsRelative);
        QTest::newRow("lupdate none")
            << "lupdate_locations_none.ts" << int(Translator::LocationsNone);
        QTest::newRow("lupdate template, one plural form")
            << "lupdate_template_ja.ts" << int(Translator::LocationsAbsolute);
        QTest::newRow("every element")
            << "handmade_all_elements.ts" << int(Translator::LocationsAbsolute);
        QTest::newRow("markup in attributes")
            << "location_path_markup.ts" << int(Translator::LocationsAbsolute);
        QTest::newRow("worked example")
            << "worked_example_de.ts" << int(Translator::LocationsAbsolute);
        // The first and the last line an int holds: the step between them does not fit one.
        QTest::newRow("relative lines far apart")
            << "relative_lines_far_apart.ts" << int(Translator::LocationsRelative);
    }
    void fixturesRoundTripByteForByte()
    {
        QFETCH(QString, name);
        QFETCH(int, locations);
        Translator tor;
        ConversionData loadCd;
        QVERIFY2(
            tor.load(fixture(name), loadCd, QStringLiteral("auto")), qPrintable(loadCd.error()));
        QVERIFY(loadCd.errors().isEmpty());
        QCOMPARE(int(tor.locationsType()), locations);

        const QString out = mDir.filePath(name);
        ConversionData saveCd;
        QVERIFY2(tor.save(out, saveCd, QStringLiteral("auto")), qPrintable(saveCd.error()));
        // Compares decoded text first because a failure then shows readable characters. The
        // comparison of raw bytes after it also catches what decoding could hide.
        QCOMPARE(QString::fromUtf8(readAll(out)), QString::fromUtf8(readAll(fixture(name))));
        QCOMPARE(readAll(out), readAll(fixture(name)));

        // lrelease reads our file exactly as it reads the original.
        QString error;
        const QString originalQm = mDir.filePath(name + QStringLiteral(".original.qm"));
        QVERIFY2(compileWithLrelease(fixture(name), originalQm, &error), qPrintable(error));
        QVERIFY2(compileWithLrelease(out, out + QStringLiteral(".qm"), &error), qPrintable(error));
        QCOMPARE(readAll(out + QStringLiteral(".qm")), readAll(originalQm));
    }

    void lupdateFixtureLoadsEveryKindOfMessage()
    {
        Translator tor;
        ConversionData cd;
        QVERIFY(tor.load(
            fixture(QStringLiteral("lupdate_locations_relative.ts")), cd, QStringLiteral("auto")));
        QCOMPARE(tor.languageCode(), QStringLiteral("de_DE"));
        QCOMPARE(tor.sourceLanguageCode(), QStringLiteral("en"));

        // Turns a failed search into a default message, so that message() is not called with -1.
        const auto byText = [&tor](const QString& context, const QString& source,
                                const QString& comment = QString()) {
            const int pos
                = tor.find(TranslatorMessage(context, source, comment, QString(), QString(), -1));
            return pos < 0 ? TranslatorMessage() : tor.message(pos);
        };
        const TranslatorMessage cancel = byText(QStringLiteral("Dialog"), QStringLiteral("Cancel"));
        typedef TranslatorMessage::Reference Ref;
        // The fixture stores lines relative to earlier ones, but a loaded message holds absolute
        // lines. The order of the locations is kept too.
        QCOMPARE(cancel.allReferences(),
            (TranslatorMessage::References { Ref("src/app/mainwindow.cpp", 34),
                Ref("src/app/mainwindow.cpp", 36), Ref("src/lib/widget.cpp", 10) }));
        QCOMPARE(byText(QStringLiteral("Dialog"), QStringLiteral("Apply")).allReferences(),
            (TranslatorMessage::References { Ref("src/lib/widget.cpp", 9) }));

        const TranslatorMessage plural
            = byText(QStringLiteral("MainWindow"), QStringLiteral("%n file(s)"));
        QVERIFY(plural.isPlural());
        QCOMPARE(plural.type(), TranslatorMessage::Finished);
        QCOMPARE(plural.translations(), QStringList({ "%n Datei", "%n Dateien" }));

        // The two kinds of dropped message are kept apart on loading: this one is vanished, the
        // next one obsolete.
        QCOMPARE(byText(QStringLiteral("Gone"), QStringLiteral("Whole context removed")).type(),
            TranslatorMessage::Vanished);
        QCOMPARE(
            byText(QStringLiteral("MainWindow"), QStringLiteral("Removed and unfinished")).type(),
            TranslatorMessage::Obsolete);
        // Length variants of one translation are held in a single string, separated by the
        // character U+009C.
        QCOMPARE(
            byText(QStringLiteral("MainWindow"), QStringLiteral("Short and long")).translation(),
            QStringLiteral("Kurz und lang, ausführlich\x9c"
                           "Kurz"));
        QCOMPARE(
            byText(QStringLiteral("MainWindow"), QStringLiteral("Bell\a and escape\x1b")).type(),
            TranslatorMessage::Unfinished);
        // The lookup succeeds only if the reader decodes the text exactly, including the last
        // character, which takes two UTF-16 units.
        QVERIFY(byText(QStringLiteral("MainWindow"), QStringLiteral("Grüße, 日本語, emoji 😀"))
                    .allReferences()
                    .size()
            == 1);
        const TranslatorMessage extras
            = byText(QStringLiteral("MainWindow"), QStringLiteral("With extras"));
        QCOMPARE(extras.extra(QStringLiteral("po-flags")), QStringLiteral("c-format"));
        QCOMPARE(byText(QStringLiteral("MainWindow"), QStringLiteral("Ready")).extraComment(),
            QStringLiteral("Shown in the status bar"));
        QCOMPARE(byText(QStringLiteral("MainWindow"), QStringLiteral("Ready")).translatorComment(),
            QStringLiteral("Checked by the team"));
        // A message with nothing but an id is enough for the search; its empty context and source
        // are not compared.
        TranslatorMessage byId;
        byId.setId(QStringLiteral("msg_id_one"));
        QCOMPARE(tor.message(tor.find(byId)).sourceText(), QStringLiteral("Identified text"));
    }

    // Builds the catalogue of a fixture in code and expects the same bytes, so the writer is
    // tested without help from the reader.
    void workedExampleMatchesGoldenFile()
    {
        Translator tor;
        tor.setLanguageCode(QStringLiteral("de"));
        tor.setSourceLanguageCode(QStringLiteral("en"));
        const QString folder = mDir.filePath(QStringLiteral("example/ts"));
        QVERIFY(QDir().mkpath(folder));
        // The location is an absolute path with ".." in it. Saving into the same folder must turn
        // it into "../src/main.qml", relative to the file being written.
        tor.append(TranslatorMessage(QStringLiteral("MainWindow"), QStringLiteral("%n file(s)"),
            QString(), QString(), folder + QStringLiteral("/../src/main.qml"), 42,
            { QStringLiteral("%n Datei"), QStringLiteral("%n Dateien") },
            TranslatorMessage::Finished, true));
        tor.append(TranslatorMessage(QStringLiteral("MainWindow"), QStringLiteral("Old text"),
            QString(), QString(), QString(), -1, { QStringLiteral("Alter Text") },
            TranslatorMessage::Obsolete));
        const QString out = folder + QStringLiteral("/example_de.ts");
        ConversionData cd;
        QVERIFY(tor.save(out, cd, QStringLiteral("auto")));
        QCOMPARE(readAll(out), readAll(fixture(QStringLiteral("worked_example_de.ts"))));

        // Now the same catalogue is written with relative lines. The first location counts from 0
        // and gives +42; the next is in the same file at 40, so it gives 40 - 42 = -2 and leaves
        // out the file name. The message in between has no location and does not disturb the
        // count.
        tor.setLocationsType(Translator::LocationsRelative);
        tor.append(TranslatorMessage(QStringLiteral("MainWindow"), QStringLiteral("Next"),
            QString(), QString(), folder + QStringLiteral("/../src/main.qml"), 40));
        QVERIFY(tor.save(out, cd, QStringLiteral("auto")));
        const QByteArray relative = readAll(out);
        QVERIFY(
            relative.contains("        <location filename=\"../src/main.qml\" line=\"+42\"/>\n"));
        QVERIFY(relative.contains("    <message>\n        <location line=\"-2\"/>\n"
                                  "        <source>Next</source>\n"));
        checkLreleaseAccepts(out);
    }

    // Rows give a catalogue, the patterns of extras to drop and the complete document expected.
    void writerEdgeCases_data()
    {
        QTest::addColumn<Translator>("tor");
        QTest::addColumn<QStringList>("dropTags");
        QTest::addColumn<QByteArray>("expected");

        Translator empty;
        // The language "C" stands for none, so no language attribute is written.
        empty.setLanguageCode(QStringLiteral("C"));
        QTest::newRow("empty catalogue, language C")
            << empty << QStringList() << document("<TS version=\"2.1\">", QByteArray());

        Translator obsoleteOnly;
        // One message is obsolete with a single empty translation, the other vanished with no
        // translation at all. Both count as untranslated and are left out, and the context element
        // goes with them rather than staying behind empty.
        TranslatorMessage gone = finished("Gone", "old", QString());
        gone.setType(TranslatorMessage::Obsolete);
        obsoleteOnly.append(gone);
        gone.setType(TranslatorMessage::Vanished);
        gone.setTranslations(QStringList());
        obsoleteOnly.append(gone);
        QTest::newRow("context of untranslated obsolete messages is left out")
            << obsoleteOnly << QStringList() << document("<TS version=\"2.1\">", QByteArray());

        Translator plural;
        TranslatorMessage noForms = finished("C", "%n", QString());
        // Removes the one empty text that finished() puts in, so that the translation element has
        // no plural forms to write but still gets its line break.
        noForms.setTranslations(QStringList());
        noForms.setPlural(true);
        plural.append(noForms);
        QTest::newRow("plural without forms")
            << plural << QStringList()
            << document("<TS version=\"2.1\">",
                   "<context>\n    <name>C</name>\n    <message numerus=\"yes\">\n"
                   "        <source>%n</source>\n        <translation>\n        </translation>\n"
                   "    </message>\n</context>\n");

        Translator variants;
        // The literal is split because "B" is a hexadecimal digit: written in one piece it would
        // be read as part of the escape.
        variants.append(finished("C", "s",
            QStringLiteral("A\x9c"
                           "B")));
        QTest::newRow("length variants")
            << variants << QStringList()
            << document("<TS version=\"2.1\">",
                   oneMessage("        <source>s</source>\n"
                              "        <translation variants=\"yes\">\n"
                              "            <lengthvariant>A</lengthvariant>\n"
                              "            <lengthvariant>B</lengthvariant>\n"
                              "        </translation>\n"));

        Translator control;
        // Tab, carriage return and line feed are legal in XML text and stay as they are. 0x01 and
        // 0x1b are not, so they become byte elements. Quotes are escaped in text as well as in
        // attributes.
        control.append(finished("C", QStringLiteral("a\tb\x01\x1b\r\n<&>\"'"), QString()));
        QTest::newRow("control characters and markup")
            << control << QStringList()
            << document("<TS version=\"2.1\">",
                   oneMessage("        <source>a\tb<byte value=\"x1\"/><byte value=\"x1b\"/>\r\n"
                              "&lt;&amp;&gt;&quot;&apos;</source>\n"
                              "        <translation></translation>\n"));

        Translator extras;
        // Extras are added out of order and must come out sorted by key, the empty one first. The
        // pattern "po-.*" removes po-flags from the message and po-header-x from the catalogue;
        // patterns are given without the "extra-" prefix.
        TranslatorMessage withExtras = finished("C", "s", "t");
        withExtras.setExtra(QStringLiteral("b"), QStringLiteral("2"));
        withExtras.setExtra(QStringLiteral("a"), QStringLiteral("1 & 2"));
        withExtras.setExtra(QStringLiteral("po-flags"), QStringLiteral("c-format"));
        withExtras.setExtra(QString(), QStringLiteral("never"));
        extras.append(withExtras);
        extras.setExtra(QStringLiteral("po-header-x"), QStringLiteral("dropped"));
        extras.setExtra(QStringLiteral("kept"), QStringLiteral("yes"));
        QTest::newRow("extras sorted, dropped by pattern")
            << extras << QStringList { QStringLiteral("po-.*"), QStringLiteral("zz") }
            << document("<TS version=\"2.1\">",
                   "    <extra-kept>yes</extra-kept>\n"
                       + oneMessage("        <source>s</source>\n"
                                    "        <translation>t</translation>\n"
                                    "        <extra->never</extra->\n"
                                    "        <extra-a>1 &amp; 2</extra-a>\n"
                                    "        <extra-b>2</extra-b>\n"));

        Translator emptyKey;
        TranslatorMessage emptyKeyMsg = finished("C", "s", "t");
        // Here the drop list is empty, and the extra with the empty key is not written. In the row
        // above, where the list has patterns, it is written.
        emptyKeyMsg.setExtra(QString(), QStringLiteral("never"));
        emptyKey.append(emptyKeyMsg);
        QTest::newRow("empty extras key without drop patterns")
            << emptyKey << QStringList()
            << document("<TS version=\"2.1\">",
                   oneMessage(
                       "        <source>s</source>\n        <translation>t</translation>\n"));

        Translator attributes;
        // Puts markup characters into each kind of attribute written here: quote in the language,
        // "<" in the dependency, "&" in the id and both in the file name.
        attributes.setLanguageCode(QStringLiteral("x\"y"));
        attributes.setDependencies({ QStringLiteral("a<b") });
        attributes.setLocationsType(Translator::LocationsAbsolute);
        TranslatorMessage withId = finished("C", "s", "t");
        withId.setId(QStringLiteral("id&1"));
        withId.setUserData(QStringLiteral("<u>"));
        // With -1 as the line, the location is written without a line attribute.
        withId.addReference(QStringLiteral("R&D/<x>.cpp"), -1);
        attributes.append(withId);
        QTest::newRow("attributes and user data are escaped")
            << attributes << QStringList()
            << document("<TS version=\"2.1\" language=\"x&quot;y\">",
                   "<dependencies>\n<dependency catalog=\"a&lt;b\"/>\n</dependencies>\n"
                   "<context>\n    <name>C</name>\n    <message id=\"id&amp;1\">\n"
                   "        <location filename=\"R&amp;D/&lt;x&gt;.cpp\"/>\n"
                   "        <source>s</source>\n        <translation>t</translation>\n"
                   "        <userdata>&lt;u&gt;</userdata>\n    </message>\n</context>\n");

        Translator noLocations;
        // The message keeps its location in memory; this type alone keeps it out of the output.
        noLocations.setLocationsType(Translator::LocationsNone);
        TranslatorMessage located = finished("C", "s", "t");
        located.addReference(QStringLiteral("a.cpp"), 3);
        noLocations.append(located);
        QTest::newRow("no locations")
            << noLocations << QStringList()
            << document("<TS version=\"2.1\">",
                   oneMessage(
                       "        <source>s</source>\n        <translation>t</translation>\n"));
    }
    void writerEdgeCases()
    {
        QFETCH(Translator, tor);
        QFETCH(QStringList, dropTags);
        QFETCH(QByteArray, expected);
        ConversionData cd;
        // dropTags() gives access to the list itself, so the patterns are assigned through the
        // call.
        cd.dropTags() = dropTags;
        const QByteArray written = saveToBuffer(tor, cd);
        QCOMPARE(QString::fromUtf8(written), QString::fromUtf8(expected));
        QVERIFY(cd.errors().isEmpty());
        // The row's tag makes the file name, so rows do not overwrite each other's file and a
        // failed one can be told by its name.
        const QString path
            = mDir.filePath(QStringLiteral("edge_%1.ts").arg(QTest::currentDataTag()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
        file.close();
        checkLreleaseAccepts(path);
    }

    void escapedValuesCompileAndReadBack()
    {
        // Escaped markup, control characters, variants and attributes compile and read back.
        Translator tor;
        tor.setLanguageCode(QStringLiteral("de"));
        TranslatorMessage msg = finished("C", QStringLiteral("a\tb\x01<&>\"'\nnext"),
            QStringLiteral("A\x9c"
                           "B"));
        msg.setId(QStringLiteral("id&1"));
        msg.setUserData(QStringLiteral("<u>"));
        msg.setExtra(QStringLiteral("k"), QStringLiteral("<v>"));
        // The path is absolute inside the temporary folder, where the catalogue is saved too, so
        // the file should hold the relative name that is checked after loading.
        msg.addReference(mDir.filePath(QStringLiteral("R&D/<x>.cpp")), 4);
        tor.append(msg);
        TranslatorMessage plural = finished("C", QStringLiteral("%n"), QString());
        plural.setPlural(true);
        // The first form consists of two length variants and the second is empty. Both must come
        // back, since dropping the empty one would shorten the list of forms.
        plural.setTranslations({ QStringLiteral("x\x9cy"), QString() });
        plural.setType(TranslatorMessage::Unfinished);
        tor.append(plural);
        const QString out = mDir.filePath(QStringLiteral("edge.ts"));
        ConversionData cd;
        QVERIFY(tor.save(out, cd, QStringLiteral("auto")));
        checkLreleaseAccepts(out);
        Translator back;
        QVERIFY2(back.load(out, cd, QStringLiteral("auto")), qPrintable(cd.error()));
        QCOMPARE(back.message(0).id(), msg.id());
        QCOMPARE(back.message(0).sourceText(), msg.sourceText());
        QCOMPARE(back.message(0).fileName(), QStringLiteral("R&D/<x>.cpp"));
        QCOMPARE(back.message(1).translations(), plural.translations());
    }

    void extrasKeysThatAreNoXmlNamesAreLeftOutAndNamed()
    {
        // Extras from a gettext header ("My Field: x") are keyed after the field's name.
        Translator tor;
        // The space makes this key unusable as part of an element name.
        tor.setExtra(QStringLiteral("po-header-my field"), QStringLiteral("x"));
        tor.setExtra(QStringLiteral("po-header-kept"), QStringLiteral("y"));
        TranslatorMessage msg = finished("C", QStringLiteral("s"), QStringLiteral("t"));
        // A key is judged as it stands in the element name: ":" and "<" are refused, but "1st"
        // passes because "extra-1st" does not start with a digit.
        msg.setExtra(QStringLiteral("a:b"), QStringLiteral("1"));
        msg.setExtra(QStringLiteral("x<y"), QStringLiteral("2"));
        msg.setExtra(QStringLiteral("1st"), QStringLiteral("3"));
        tor.append(msg);
        // Each key is named once, however many messages carry it.
        msg.setSourceText(QStringLiteral("s2"));
        tor.append(msg);
        const QString out = mDir.filePath(QStringLiteral("extras_keys.ts"));
        ConversionData cd;
        // Left-out extras are reported as errors, yet the save itself succeeds and the rest of the
        // catalogue is written.
        QVERIFY(tor.save(out, cd, QStringLiteral("auto")));
        QCOMPARE(cd.errors(),
            QStringList({ "Extra 'po-header-my field' left out of the TS file: not an XML name",
                "Extra 'a:b' left out of the TS file: not an XML name",
                "Extra 'x<y' left out of the TS file: not an XML name" }));
        checkLreleaseAccepts(out);
        Translator back;
        ConversionData loadCd;
        QVERIFY2(back.load(out, loadCd, QStringLiteral("auto")), qPrintable(loadCd.error()));
        QCOMPARE(back.extras(), Translator::ExtraData({ { "po-header-kept", "y" } }));
        QCOMPARE(back.messageCount(), 2);
        // The second message had the same refused keys and lost them too, although they were named
        // just once.
        QCOMPARE(back.message(1).extras(), TranslatorMessage::ExtraData({ { "1st", "3" } }));
    }

    void charactersXmlCannotHoldTravelAsByteElements()
    {
        Translator tor;
        // Mixes half surrogates and two non-characters with ordinary letters. The emoji at the end
        // is a proper surrogate pair and has to stay plain text, so the writer must look at the
        // neighbour of a surrogate before it chooses a byte element.
        const QString source = QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b")
            + QChar(0xffff) + QChar(0xfffe) + QChar(0xdc00) + QString::fromUtf8("😀");
        // The translation is a lone high surrogate at the very end, where no next character exists
        // to pair it with.
        tor.append(finished("C", source, QChar(0xdbff)));
        ConversionData cd;
        const QByteArray written = saveToBuffer(tor, cd);
        QVERIFY(written.contains("<source>a<byte value=\"xd800\"/>b<byte value=\"xffff\"/>"
                                 "<byte value=\"xfffe\"/><byte value=\"xdc00\"/>😀</source>"));
        QVERIFY(written.contains("<translation><byte value=\"xdbff\"/></translation>"));
        QBuffer buffer;
        // The data has to be set before the buffer is opened, because QBuffer ignores setData()
        // while it is open.
        buffer.setData(written);
        buffer.open(QIODevice::ReadOnly);
        Translator back;
        QVERIFY2(loadTS(back, buffer, cd), qPrintable(cd.error()));
        QCOMPARE(back.message(0).sourceText(), source);
        QCOMPARE(back.message(0).translation(), QString(QChar(0xdbff)));
    }

    void attributeValuesKeepLineBreaksAndDropWhatXmlCannotHold()
    {
        Translator tor;
        TranslatorMessage msg = finished("C", QStringLiteral("s"), QStringLiteral("t"));
        // An XML reader turns a literal tab or line feed in an attribute into a space, so these
        // are written as character references. The half surrogate and 0x01 cannot be written even
        // that way, and an attribute has no room for a byte element, so they are dropped.
        msg.setId(QStringLiteral("a\tb\nc") + QChar(0xd800) + QChar(0x1) + QStringLiteral("d"));
        tor.append(msg);
        ConversionData cd;
        const QByteArray written = saveToBuffer(tor, cd);
        QVERIFY2(written.contains("<message id=\"a&#x9;b&#xa;cd\">"), written.constData());
        QBuffer buffer;
        buffer.setData(written);
        buffer.open(QIODevice::ReadOnly);
        Translator back;
        QVERIFY2(loadTS(back, buffer, cd), qPrintable(cd.error()));
        QCOMPARE(back.message(0).id(), QStringLiteral("a\tb\ncd"));

        // Two names that differ only in what is left out are one file, also for the line
        // numbers written relative to the previous one of that file.
        Translator relative;
        relative.setLocationsType(Translator::LocationsRelative);
        TranslatorMessage located = finished("C", QStringLiteral("s"), QStringLiteral("t"));
        located.addReference(QStringLiteral("f.cpp"), 36);
        // Once the half surrogate is left out, this name is f.cpp again. The step must then be 10
        // - 36 = -26. Counted as a file of its own it would be written as +10, and the reader,
        // which sees one name, would arrive at 46.
        located.addReference(QStringLiteral("f.cpp") + QChar(0xdc00), 10);
        relative.append(located);
        QBuffer again;
        again.setData(saveToBuffer(relative, cd));
        again.open(QIODevice::ReadOnly);
        Translator relativeBack;
        QVERIFY2(loadTS(relativeBack, again, cd), qPrintable(cd.error()));
        const TranslatorMessage::References refs = relativeBack.message(0).allReferences();
        QCOMPARE(refs.size(), 2);
        QCOMPARE(refs.at(0).lineNumber(), 36);
        QCOMPARE(refs.at(1).lineNumber(), 10);
        QCOMPARE(refs.at(1).fileName(), QStringLiteral("f.cpp"));
    }

    // Unlike an attribute, the name element can hold byte elements, so nothing is lost. The reader
    // has to join plain text and byte elements into one context name.
    void contextNameWithByteElementsReadsBack()
    {
        Translator tor;
        tor.append(finished(QStringLiteral("Ctx") + QChar(0x1) + QChar(0xd800), QStringLiteral("s"),
            QStringLiteral("t")));
        ConversionData cd;
        QBuffer buffer;
        buffer.setData(saveToBuffer(tor, cd));
        buffer.open(QIODevice::ReadOnly);
        Translator back;
        QVERIFY2(loadTS(back, buffer, cd), qPrintable(cd.error()));
        QCOMPARE(back.message(0).context(), tor.message(0).context());
    }

    void locationNameStartingWithAColonIsKept()
    {
        // QDir would take it for an absolute resource path and write it as "../../:src/...".
        Translator tor;
        TranslatorMessage msg = finished("C", QStringLiteral("s"), QStringLiteral("t"));
        msg.addReference(QStringLiteral(":src/main.cpp"), 3);
        tor.append(msg);
        ConversionData cd;
        QVERIFY(
            saveToBuffer(tor, cd).contains("<location filename=\":src/main.cpp\" line=\"3\"/>"));
    }

    void sortedContextsAndSharedRelativeState()
    {
        Translator tor;
        tor.setLocationsType(Translator::LocationsRelative);
        TranslatorMessage b = finished("b", "1", "x");
        b.addReference(QStringLiteral("f.cpp"), 10);
        tor.append(b);
        TranslatorMessage a = finished("a", "2", "y");
        a.addReference(QStringLiteral("f.cpp"), 4);
        a.addReference(QStringLiteral("g.cpp"), -1);
        tor.append(a);
        ConversionData cd;
        // Sorting puts context a first, although b was added first, and relative lines follow the
        // written order. f.cpp begins with +4 from a, and b then gets 10 - 4 = +6.
        cd.mSortContexts = true;
        const QByteArray out = saveToBuffer(tor, cd);
        QVERIFY(out.indexOf("<name>a</name>") < out.indexOf("<name>b</name>"));
        QVERIFY(out.contains("<location filename=\"f.cpp\" line=\"+4\"/>\n"
                             "        <location filename=\"g.cpp\"/>\n"));
        // The location has no file name because f.cpp still counts as the current file, even
        // though g.cpp was the last one written.
        QVERIFY(out.contains("<location line=\"+6\"/>\n        <source>1</source>"));
    }

    void locationInTargetFolderIsBareFileName()
    {
        Translator tor;
        TranslatorMessage msg = finished("C", "s", "t");
        msg.addReference(mDir.filePath(QStringLiteral("main.cpp")), 1);
        tor.append(msg);
        ConversionData cd;
        // Names are written relative to this folder. The source lies directly in it, so nothing
        // but the bare file name remains.
        cd.mTargetFolder = QDir(mDir.path());
        QVERIFY(saveToBuffer(tor, cd).contains("<location filename=\"main.cpp\" line=\"1\"/>"));
    }

    // A device that refuses the data must make saveTS() return false and leave exactly one error,
    // with the reason the device gives.
    void failedWriteIsReported()
    {
        Translator tor;
        tor.append(finished("C", "s", "t"));
        TestSupport::FailingWriteDevice device(0);
        ConversionData cd;
        QVERIFY(!saveTS(tor, device, cd));
        QCOMPARE(cd.errors(),
            QStringList(QStringLiteral("Cannot write the TS data: No space left on device")));
    }

    void dashStandsForStandardStreams()
    {
        const QByteArray path = QFile::encodeName(fixture(QStringLiteral("worked_example_de.ts")));
        // Keeps a duplicate of the real standard input, to be put back after the load.
        const int savedIn = dup(STDIN_FILENO);
        const int in = ::open(path.constData(), O_RDONLY);
        QVERIFY(in >= 0);
        dup2(in, STDIN_FILENO);
        ::close(in);
        // An end-of-file mark left on the stream could make reading end at once. The same call
        // after the load clears the mark that reading the fixture may have set.
        clearerr(stdin);
        Translator tor;
        ConversionData cd;
        const bool loaded = tor.load(QStringLiteral("-"), cd, QStringLiteral("auto"));
        dup2(savedIn, STDIN_FILENO);
        ::close(savedIn);
        clearerr(stdin);
        // The result is checked only now that standard input is back: a failing check returns at
        // once and would leave the fixture in its place. The save below follows the same order.
        QVERIFY2(loaded, qPrintable(cd.error()));
        QCOMPARE(tor.messageCount(), 2);

        const QString outPath = mDir.filePath(QStringLiteral("stdout.ts"));
        // Text still buffered for the real output has to leave first, or it would end up in the
        // file.
        std::fflush(stdout);
        const int savedOut = dup(STDOUT_FILENO);
        const int out
            = ::open(QFile::encodeName(outPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(out >= 0);
        dup2(out, STDOUT_FILENO);
        ::close(out);
        // An empty name stands for standard output here, while the load above used a dash for
        // standard input.
        const bool saved = tor.save(QString(), cd, QStringLiteral("auto"));
        // Pushes out what the save may have left in the buffer while the descriptor still points
        // to the file.
        std::fflush(stdout);
        dup2(savedOut, STDOUT_FILENO);
        ::close(savedOut);
        QVERIFY2(saved, qPrintable(cd.error()));
        // Equality also shows that nothing else was printed into the output.
        QCOMPARE(readAll(outPath), readAll(QFile::decodeName(path)));
    }

    // Bodies are placed inside one context C, and the expectations are for the last message. The
    // location type is 1 for none, 2 for relative and 3 for absolute; the message type is 0 for
    // unfinished, 1 for finished, 2 for vanished and 3 for obsolete.
    void readerBehaviour_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("locations");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("refs");

        // Without a translation element the message has an empty list of texts and still counts as
        // finished.
        QTest::newRow("no translation element")
            << QByteArray("<message><source>s</source></message>") << 1 << "s" << QStringList() << 1
            << "";
        // An unknown type is no error; the message is read as finished.
        QTest::newRow("unknown translation type")
            << QByteArray("<message><source>s</source><translation type=\"done\">t"
                          "</translation></message>")
            << 1 << "s" << QStringList("t") << 1 << "";
        // The first line has no sign and does not enter the running count, so +5 counts from 0 and
        // gives 5, not 15. The file name is carried over from the message before. One signed line
        // is enough to make the catalogue relative.
        QTest::newRow("relative lines")
            << QByteArray("<message><location filename=\"a.qml\" line=\"10\"/><source>s</source>"
                          "</message><message><location line=\"+5\"/><source>t</source>"
                          "</message>")
            << 2 << "t" << QStringList() << 1 << "a.qml:5";
        // A count is kept for each file. The first message sets a.qml to 10 and b.qml to 3; then
        // a.qml goes to 10 + 5 = 15, the location without a name to 15 - 1 = 14, and b.qml to 3 +
        // 1 = 4.
        QTest::newRow("relative lines add up per file")
            << QByteArray("<message><location filename=\"a.qml\" line=\"+10\"/>"
                          "<location filename=\"b.qml\" line=\"+3\"/><source>s</source>"
                          "</message><message><location filename=\"a.qml\" line=\"+5\"/>"
                          "<location line=\"-1\"/><location filename=\"b.qml\" line=\"+1\"/>"
                          "<source>t</source></message>")
            << 2 << "t" << QStringList() << 1 << "a.qml:15 a.qml:14 b.qml:4";
        // A missing line attribute is read as -1 and does not change the type.
        QTest::newRow("absolute lines")
            << QByteArray("<message><location filename=\"a.qml\" line=\"10\"/>"
                          "<location filename=\"b.qml\"/><source>s</source></message>")
            << 3 << "s" << QStringList() << 1 << "a.qml:10 b.qml:-1";
        // The location is dropped without an error, but its unsigned line still makes the
        // catalogue absolute.
        QTest::newRow("line that is no number")
            << QByteArray("<message><location filename=\"a.qml\" line=\"abc\"/><source>s</source>"
                          "</message>")
            << 3 << "s" << QStringList() << 1 << "";
        // The value x41 is hexadecimal and 65 decimal, and both give "A". The values x0 and zz
        // give no character and are skipped. The empty translation element makes one empty text,
        // unlike a missing element, which makes none.
        QTest::newRow("byte values")
            << QByteArray("<message><source>&lt;<byte value=\"x41\"/><byte value=\"65\"/>"
                          "<byte value=\"x0\"/><byte value=\"zz\"/>&#x263a;</source>"
                          "<translation type=\"unfinished\"/></message>")
            << 1 << QString::fromUtf8("<AA\u263a") << QStringList(QString()) << 0 << "";
        // White space between the variants is layout and must not get into the text.
        QTest::newRow("length variants")
            << QByteArray("<message><source>s</source><translation type=\"vanished\" "
                          "variants=\"yes\"> <lengthvariant>A</lengthvariant>\n"
                          "<lengthvariant>B</lengthvariant></translation></message>")
            << 1 << "s"
            << QStringList(QStringLiteral("A\x9c"
                                          "B"))
            << 2 << "";
        // An empty first variant leaves no separator behind: the result is "B" alone.
        QTest::newRow("empty first length variant")
            << QByteArray("<message><source>s</source><translation type=\"obsolete\" "
                          "variants=\"yes\"><lengthvariant></lengthvariant>"
                          "<lengthvariant>B</lengthvariant></translation></message>")
            << 1 << "s" << QStringList("B") << 3 << "";
        // Comments between elements are skipped, and a single plural form can have length variants
        // of its own while its neighbour has none.
        QTest::newRow("plural forms and comments") << QByteArray(
            "<!-- c --><message numerus=\"yes\"><!-- c --><source>s</source>"
            "<translation><numerusform>a</numerusform>\n"
            "<numerusform variants=\"yes\"><lengthvariant>b</lengthvariant>"
            "<lengthvariant>c</lengthvariant></numerusform></translation>"
            "</message>") << 1 << "s"
                                                   << QStringList({ QStringLiteral("a"),
                                                          QStringLiteral("b\x9c"
                                                                         "c") })
                                                   << 1 << "";
    }
    void readerBehaviour()
    {
        QFETCH(QByteArray, body);
        QByteArray data = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\">\n<context><name>C</name>"
            + body + "</context>\n</TS>\n";
        // The buffer works directly on this array, which therefore has to outlive it.
        QBuffer buffer(&data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        Translator tor;
        ConversionData cd;
        QVERIFY2(loadTS(tor, buffer, cd), qPrintable(cd.error()));
        QVERIFY(cd.errors().isEmpty());
        QTEST(int(tor.locationsType()), "locations");
        // Takes the last message because carried-over file names and running lines show only from
        // the second message on.
        const TranslatorMessage& msg = tor.message(tor.messageCount() - 1);
        QCOMPARE(msg.context(), QStringLiteral("C"));
        QTEST(msg.sourceText(), "source");
        QTEST(msg.translations(), "translations");
        QTEST(int(msg.type()), "type");
        QStringList refs;
        for (const TranslatorMessage::Reference& ref : msg.allReferences())
            refs.append(ref.fileName() + QLatin1Char(':') + QString::number(ref.lineNumber()));
        QTEST(refs.join(QLatin1Char(' ')), "refs");
    }

    // There is no document type line, and loading works without it. The codec element is skipped
    // with a warning but does not fail the load. A dependency without a catalog attribute is kept
    // as an empty name, while the unknown element beside it is ignored.
    void readerTakesCatalogueData()
    {
        QByteArray data = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" "
                          "language=\"de\" sourcelanguage=\"en\"><defaultcodec>UTF-8"
                          "</defaultcodec><dependencies><dependency catalog=\"one\"/>"
                          "<dependency/><other/></dependencies><extra-k>v&amp;w</extra-k>"
                          "</TS>";
        QBuffer buffer(&data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        Translator tor;
        ConversionData cd;
        QVERIFY(loadTS(tor, buffer, cd));
        QCOMPARE(cd.error(), QStringLiteral("Warning: ignoring <defaultcodec> element\n"));
        QCOMPARE(tor.languageCode(), QStringLiteral("de"));
        QCOMPARE(tor.sourceLanguageCode(), QStringLiteral("en"));
        QCOMPARE(tor.dependencies(), QStringList({ "one", "" }));
        QCOMPARE(tor.extra(QStringLiteral("k")), QStringLiteral("v&w"));
        QCOMPARE(tor.locationsType(), Translator::LocationsNone);
    }

    // The step between the two lines is 2 * 2147483647 = 4294967294, more than an int holds. Sum
    // and difference therefore need a wider type, even though both results fit.
    void linesFarApartKeepTheirValues()
    {
        Translator tor;
        ConversionData cd;
        QVERIFY2(tor.load(fixture(QStringLiteral("relative_lines_far_apart.ts")), cd,
                     QStringLiteral("auto")),
            qPrintable(cd.error()));
        QCOMPARE(tor.messageCount(), 2);
        QCOMPARE(tor.message(0).lineNumber(), std::numeric_limits<int>::max());
        QCOMPARE(tor.message(1).lineNumber(), -std::numeric_limits<int>::max());
        QCOMPARE(tor.message(1).fileName(), QStringLiteral("main.cpp"));
    }

    // In the expected texts %1 stands for the path, followed by line and column. The last column
    // tells how many messages are in the catalogue after the refusal.
    void hostileFixturesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("messages");
        QTest::newRow("entity declared in an internal subset")
            << "internal_subset_entity.ts"
            << "Unexpected document type declaration with an internal subset at %1:4:2" << 0;
        // The first message is complete before the second one overflows, so it stays in the
        // catalogue.
        QTest::newRow("relative lines past the largest int")
            << "relative_lines_past_int.ts"
            << "Location line '+2147483647' out of range at %1:12:38" << 1;
    }
    void hostileFixturesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        QFETCH(int, messages);
        const QString path = fixture(name);
        Translator tor;
        ConversionData cd;
        QVERIFY(!tor.load(path, cd, QStringLiteral("auto")));
        QCOMPARE(cd.errors(), QStringList(error.arg(path)));
        QCOMPARE(tor.messageCount(), messages);
    }

    // One 4,000-character entity used 300,000 times would expand to 2.4 GB of text.
    void internalSubsetIsRefusedBeforeAnyEntityIsExpanded()
    {
        // The input itself stays small: 4,000 characters for the entity and 300,000 references of
        // three characters, about 0.9 MB.
        QByteArray data = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS [\n"
                          "<!ENTITY e \""
            + QByteArray(4000, 'x') + "\">\n]>\n<TS version=\"2.1\"><context><name>C</name>"
            + "<message><source>" + QByteArray("&e;").repeated(300000)
            + "</source></message></context></TS>\n";
        QBuffer buffer(&data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        Translator tor;
        ConversionData cd;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!loadTS(tor, buffer, cd));
        // The time limit shows that the refusal comes before the expansion; the error alone would
        // not prove it.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(cd.errors().size(), 1);
        QVERIFY2(cd.errors().first().startsWith(
                     "Unexpected document type declaration with an internal subset at "),
            qPrintable(cd.error()));
        QCOMPARE(tor.messageCount(), 0);
    }

    void readerErrors_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("messages");

        const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\">\n"
                                "<context><name>C</name>\n";
        QTest::newRow("unknown tag in message")
            << head + "<message><source>s</source><foo/></message></context></TS>"
            << "Unexpected tag <foo> at %1:4:33" << 0;
        // Quoted input is cut to 30 characters. The message before the stray text was complete, so
        // one is stored.
        QTest::newRow("characters between messages")
            << head + "<message><source>s</source></message>" + QByteArray(40, 'x')
                + "</context></TS>"
            << "Unexpected characters '" + QString(30, QLatin1Char('x')) + "[...]' at %1:4:78" << 1;
        QTest::newRow("processing instruction")
            << head + "<?pi data?></context></TS>"
            << "Unexpected processing instruction at %1:4:11" << 0;
        // The message was never closed properly, so it is not stored.
        QTest::newRow("broken XML")
            << head + "<message><source>s</source></mess></context></TS>"
            << "Parse error at %1:4:34: Opening and ending tag mismatch." << 0;
        QTest::newRow("empty file")
            << QByteArray() << "Parse error at %1:1:0: Premature end of document." << 0;
        QTest::newRow("unfinished message")
            << head + "<message><source>s</source>"
            << "Parse error at %1:4:27: Premature end of document." << 0;
        // The text ends at the comment, so the message is already stored when the translation
        // element is refused.
        QTest::newRow("comment ends a text, as in lrelease")
            << head
                + "<message><source>s<!-- c --></source>\n<translation>t</translation>"
                  "</message></context></TS>"
            << "Unexpected tag <translation> at %1:5:13" << 1;
        // One UTF-16 code unit cannot hold it; cutting it to its low bits would change the text.
        QTest::newRow("byte value above U+FFFF")
            << head + "<message><source>a<byte value=\"x1f600\"/></source></message></context></TS>"
            << "Byte value 'x1f600' above U+FFFF at %1:4:40" << 0;
        // 65536 is the first value that a 16-bit unit cannot hold, so this row marks the exact
        // limit.
        QTest::newRow("decimal byte value above U+FFFF")
            << head + "<message><source><byte value=\"65536\"/></source></message></context></TS>"
            << "Byte value '65536' above U+FFFF at %1:4:38" << 0;
        // The subset is refused for being there, even when it declares no entity.
        QTest::newRow("internal subset without entities")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE TS [ <!ELEMENT TS ANY> ]>\n"
                          "<TS version=\"2.1\"/>")
            << "Unexpected document type declaration with an internal subset at %1:2:35" << 0;
        // A bracket inside the quoted identifier does not open a subset. The document type is
        // accepted, and the error comes from the unknown tag further on.
        QTest::newRow("bracket inside the system identifier only")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE TS SYSTEM \"ts[1].dtd\">\n"
                          "<TS version=\"2.1\"><context><name>C</name><foo/></context></TS>")
            << "Unexpected tag <foo> at %1:3:47" << 0;
        QTest::newRow("absolute line past the largest int")
            << head
                + "<message><location filename=\"a.cpp\" line=\"2147483648\"/><source>s</source>"
                  "</message></context></TS>"
            << "Location line '2147483648' out of range at %1:4:55" << 0;
        // The first line fits, but two less gives -2147483649, one below the smallest int. The
        // first message is already stored.
        QTest::newRow("relative lines below the smallest int")
            << head
                + "<message><location filename=\"a.cpp\" line=\"-2147483647\"/></message>"
                  "<message><location filename=\"a.cpp\" line=\"-2\"/></message></context></TS>"
            << "Location line '-2' out of range at %1:4:113" << 1;
        // The sign belongs to the 30 quoted characters, which leaves 29 of the 40 digits.
        QTest::newRow("line of digits no integer type holds, quoted short")
            << head + "<message><location line=\"+" + QByteArray(40, '9')
                + "\"/></message></context></TS>"
            << "Location line '+" + QString(29, QLatin1Char('9')) + "[...]' out of range at %1:4:69"
            << 0;
        QTest::newRow("long tag name, quoted short")
            << head + "<message><" + QByteArray(1000, 't') + "/></message></context></TS>"
            << "Unexpected tag <" + QString(30, QLatin1Char('t')) + "[...]> at %1:4:1012" << 0;
        QTest::newRow("markup inside name")
            << head.left(head.size() - 24) + "<context><name>C<b/></name></context></TS>"
            << "Unexpected tag <b> at %1:3:20" << 0;
    }
    void readerErrors()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, error);
        // The rows share one file name. Opening for writing empties the file, so nothing is left
        // over from the row before.
        const QString path = mDir.filePath(QStringLiteral("x.ts"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.close();
        Translator tor;
        ConversionData cd;
        QVERIFY(!tor.load(path, cd, QStringLiteral("auto")));
        QCOMPARE(cd.errors(),
            QStringList(error.contains(QLatin1String("%1")) ? error.arg(path) : error));
        // Messages completed before the error stay in the catalogue; a failed load does not take
        // them back.
        QTEST(tor.messageCount(), "messages");
    }
};

QTEST_GUILESS_MAIN(TestTsFormat)
#include "tst_tsformat.moc"
