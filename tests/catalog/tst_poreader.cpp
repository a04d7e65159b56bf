/*
 * Feeds small PO files, most of them built as bytes in memory, to the PO loader and compares what
 * it leaves behind: the error list, the messages, the language code and the extras. Most tests are
 * driven by a table in the matching _data slot. Failing input goes through load(), which leaves
 * the partly filled Translator and ConversionData to the caller, while loadOne() serves input that
 * should give a single message. Error lists are compared whole, so an additional, missing or
 * reordered error fails a row too.
 */
#include "PoFormat.h"
#include "TestSupport.h"
#include "Translator.h"

#include <QBuffer>
#include <QtTest>

namespace {

const QByteArray utf8Header = "msgid \"\"\nmsgstr \"\"\n"
                              "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                              "\"Content-Transfer-Encoding: 8bit\\n\"\n\n";

// Turns on the splitting of msgctxt into context and comment. It declares no charset.
const QByteArray contextsHeader = "msgid \"\"\nmsgstr \"\"\n"
                                  "\"X-Qt-Contexts: true\\n\"\n\n";

// Returns the loader's own verdict. After a false result tor and cd still hold what was read and
// reported up to then, which the error tests inspect.
bool load(const QByteArray& bytes, Translator& tor, ConversionData& cd)
{
    QBuffer buffer;
    // QBuffer ignores setData once it is open, so the bytes have to be set first.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return loadPO(tor, buffer, cd);
}

// The single message read from a file holding one entry after the header.
TranslatorMessage loadOne(const QByteArray& bytes)
{
    Translator tor;
    ConversionData cd;
    const bool ok = load(bytes, tor, cd);
    // QVERIFY returns without a value and so cannot be used in this function. The warning tells
    // the cause, and the default message is left to the caller's comparisons.
    if (!ok || tor.messageCount() != 1) {
        qWarning() << "unexpected load" << ok << tor.messageCount() << cd.errors();
        return TranslatorMessage();
    }
    return tor.message(0);
}

} // namespace

// Each test creates its own Translator and ConversionData, so no error or message carries over
// from one row to the next.
class TestPoReader : public QObject {
    Q_OBJECT

private slots:
    void errorsAreReportedWithTheirLine_data();
    void errorsAreReportedWithTheirLine();
    void bytesTheCharsetCannotReadRefuseTheFile_data();
    void bytesTheCharsetCannotReadRefuseTheFile();
    void textValidInItsCharsetIsRead_data();
    void textValidInItsCharsetIsRead();
    void errorTextsQuoteAShortStretchOfTheFile_data();
    void errorTextsQuoteAShortStretchOfTheFile();
    void hostileFixturesAreRefused_data();
    void hostileFixturesAreRefused();
    void absurdPluralCountRefusesTheFile_data();
    void absurdPluralCountRefusesTheFile();
    void earlierErrorsFailTheLoad();
    void transferEncodingStoresNothingOfItsHeader();
    void contextsAreSplitOnlyWhenTheHeaderSaysSo_data();
    void contextsAreSplitOnlyWhenTheHeaderSaysSo();
    void headerFields_data();
    void headerFields();
    void unknownCharsetFallsBackToLatin1();
    void flagsAndTypes_data();
    void flagsAndTypes();
    void referencesKeepWhatIsNoFileAndLine();
    void escapes_data();
    void escapes();
    void commentsAndPreviousFields();
    void entryWithEmptyMsgidIsAHeader();
    void crlfReadsLikeLf();
};

void TestPoReader::errorsAreReportedWithTheirLine_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QString>("source"); // of the last message read

    QTest::newRow("extra characters")
        << QByteArray("msgid \"a\" x\nmsgstr \"b\"\n")
        << QStringList { "PO parsing error: extra characters on line 1." } << 1 << "a";
    // Doubled backslashes are for the C++ compiler: the file holds a\qb, and the source text keeps
    // the backslash and the q.
    QTest::newRow("invalid escape keeps both bytes")
        << QByteArray("msgid \"a\\qb\"\nmsgstr \"b\"\n")
        << QStringList { "PO parsing error: invalid escape '\\q' (line 1)." } << 1 << "a\\qb";
    QTest::newRow("premature end empties the value")
        << QByteArray("msgid \"a\"\nmsgstr \"x\"\n\"abc\n\nmsgid \"c\"\nmsgstr \"d\"\n")
        << QStringList { "PO parsing error: premature end of line 3." } << 2 << "c";
    QTest::newRow("line ending in an escape")
        << QByteArray("msgid \"a\"\nmsgstr \"abc\\\n")
        << QStringList { "PO parsing error: premature end of line 2." } << 1 << "a";
    // The previous-value prefix is good for msgctxt, msgid and msgid_plural, but not for msgstr.
    // The entry below the bad line is still read.
    QTest::newRow("unknown previous field")
        << QByteArray("#| msgstr \"old\"\nmsgid \"a\"\nmsgstr \"b\"\n")
        << QStringList { "PO-format parse error in line 1: '#| msgstr \"old\"'" } << 1 << "a";
    QTest::newRow("unknown obsolete line")
        << QByteArray("msgid \"a\"\nmsgstr \"b\"\n\n#~ #: file.c:1\n")
        << QStringList { "PO-format parse error in line 4: '#~ #: file.c:1'" } << 1 << "a";
    QTest::newRow("unknown comment kind")
        << QByteArray("#! what\nmsgid \"a\"\nmsgstr \"b\"\n")
        << QStringList { "PO-format parse error in line 1: '#! what'" } << 1 << "a";
    QTest::newRow("unknown line, decoded")
        << QByteArray("msgid \"a\"\nmsgstr \"b\"\nwhät\n")
        << QStringList { QString::fromUtf8("PO-format error in line 3: 'whät'") } << 1 << "a";
    // Errors about header fields name the field's text and no line, because they concern the
    // decoded msgstr and not a line of the file.
    QTest::newRow("header line without colon")
        << QByteArray("msgid \"\"\nmsgstr \"Language: de\\nbroken\\nX-Language: fr\\n\"\n\n"
                      "msgid \"a\"\nmsgstr \"b\"\n")
        << QStringList { "Unexpected PO header format 'broken'" } << 1 << "a";
    QTest::newRow("header field without a name")
        << QByteArray("msgid \"\"\nmsgstr \"Language: de\\n: nameless\\n\"\n\n"
                      "msgid \"a\"\nmsgstr \"b\"\n")
        << QStringList { "Unexpected PO header format ': nameless'" } << 1 << "a";
    // Field names are stored joined by commas in the po-headers extra, so a name with a comma in
    // it would later read as two names.
    QTest::newRow("header field name with a comma")
        << QByteArray("msgid \"\"\nmsgstr \"A, B: x\\n\"\n\nmsgid \"a\"\nmsgstr \"b\"\n")
        << QStringList { "Unexpected PO header format 'A, B: x'" } << 1 << "a";
    QTest::newRow("content type of another form")
        << QByteArray("msgid \"\"\nmsgstr \"Content-Type: text/html\\n\"\n\n"
                      "msgid \"a\"\nmsgstr \"b\"\n")
        << QStringList { "Unexpected Content-Type header 'text/html'" } << 1 << "a";
    // Other header errors let the entries after them be read; this one stops the load at the
    // header, hence no messages.
    QTest::newRow("transfer encoding ends the load at once")
        << QByteArray("msgid \"\"\nmsgstr \"Content-Transfer-Encoding: base64\\n\"\n\n"
                      "msgid \"a\"\nmsgstr \"b\"\n")
        << QStringList { "Unexpected Content-Transfer-Encoding 'base64'" } << 0 << "";
}

void TestPoReader::errorsAreReportedWithTheirLine()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, errors);
    QFETCH(int, messages);
    QFETCH(QString, source);

    Translator tor;
    ConversionData cd;
    QVERIFY(!load(file, tor, cd));
    QCOMPARE(cd.errors(), errors);
    QCOMPARE(tor.messageCount(), messages);
    // With no messages the index would be -1, as in the transfer encoding row.
    if (messages)
        QCOMPARE(tor.message(messages - 1).sourceText(), source);
}

// Decoding would put U+FFFD in their place and a save would lose them: the load stops at the
// first, with what was read before it.
void TestPoReader::bytesTheCharsetCannotReadRefuseTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("messages");

    const QByteArray latin1Header = "msgid \"\"\nmsgstr \"\"\n"
                                    "\"Content-Type: text/plain; charset=ISO-8859-7\\n\"\n\n";
    QTest::newRow("byte UTF-8 cannot start a character with")
        << utf8Header + "msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"c\"\nmsgstr \"\xff\"\n"
        << "PO parsing error: line 10 is not valid UTF-8." << 1;
    QTest::newRow("sequence cut at the end of a line")
        << utf8Header + "msgid \"a\"\nmsgstr \"\"\n\"b\xc3\"\n\"\xa9\"\n"
        << "PO parsing error: line 8 is not valid UTF-8." << 0;
    // C0 80 spells U+0000 in two bytes where one is enough, which UTF-8 forbids.
    QTest::newRow("overlong form") << utf8Header + "msgid \"a\"\nmsgstr \"\xc0\x80\"\n"
                                   << "PO parsing error: line 7 is not valid UTF-8." << 0;
    // ED A0 80 would decode to U+D800, half of a UTF-16 pair and no character.
    QTest::newRow("surrogate") << utf8Header + "msgid \"a\"\nmsgstr \"\xed\xa0\x80\"\n"
                               << "PO parsing error: line 7 is not valid UTF-8." << 0;
    // F4 90 80 80 would decode to U+110000, one past the last code point.
    QTest::newRow("above U+10FFFF") << utf8Header + "msgid \"a\"\nmsgstr \"\xf4\x90\x80\x80\"\n"
                                    << "PO parsing error: line 7 is not valid UTF-8." << 0;
    QTest::newRow("in a comment") << utf8Header + "# caf\xe9\nmsgid \"a\"\nmsgstr \"b\"\n"
                                  << "PO parsing error: line 6 is not valid UTF-8." << 0;
    QTest::newRow("in the header's own comment")
        << "# caf\xe9\n" + utf8Header + "msgid \"a\"\nmsgstr \"b\"\n"
        << "PO parsing error: line 1 is not valid UTF-8." << 0;
    // E9 is a Greek letter in ISO-8859-7, but the entry comes before the header that declares it,
    // so UTF-8 applies and the byte is refused.
    QTest::newRow("before the header, read as UTF-8")
        << "msgid \"a\"\nmsgstr \"\xe9\"\n\n" + latin1Header
        << "PO parsing error: line 2 is not valid UTF-8." << 0;
    // The obsolete line is the last of the file and has no msgstr, so nothing after it would
    // trigger a check. It must be checked all the same.
    QTest::newRow("after the last entry")
        << utf8Header + "msgid \"a\"\nmsgstr \"b\"\n\n#~ msgid \"\xe9\"\n"
        << "PO parsing error: line 9 is not valid UTF-8." << 1;
    // E1 is alpha in ISO-8859-7 and AE has no character there. Validity is thus checked for legacy
    // charsets too, and the error names the declared one.
    QTest::newRow("byte the declared legacy charset leaves unassigned")
        << latin1Header + "msgid \"a\"\nmsgstr \"\xe1\xae\"\n"
        << "PO parsing error: line 6 is not valid ISO-8859-7." << 0;
}

void TestPoReader::bytesTheCharsetCannotReadRefuseTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QFETCH(int, messages);
    Translator tor;
    ConversionData cd;
    QVERIFY(!load(file, tor, cd));
    QCOMPARE(cd.errors(), QStringList(error));
    QCOMPARE(tor.messageCount(), messages);
}

void TestPoReader::textValidInItsCharsetIsRead_data()
{
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // U+FFFD may stand in a file legitimately, so the loader cannot find bad bytes just by looking
    // for that character in the decoded text.
    QTest::newRow("replacement character written in UTF-8")
        << QByteArray("UTF-8") << QByteArray("a\xef\xbf\xbd") << QString::fromUtf8("a\uFFFD");
    // The last four bytes, F4 8F BF BF, are U+10FFFF, the highest code point, and mark the
    // accepted side of the limit.
    QTest::newRow("characters of two, three and four bytes in UTF-8")
        << QByteArray("UTF-8") << QByteArray("\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf")
        << QString::fromUtf8("\u00e9\u20ac\U0001F600\U0010FFFF");
    QTest::newRow("Greek") << QByteArray("ISO-8859-7") << QByteArray("\xe1\xe2")
                           << QString::fromUtf8("\u03b1\u03b2");
    // The two bytes 82 A0 make one character, so checking or decoding byte by byte would go wrong
    // here.
    QTest::newRow("Japanese in two bytes a character")
        << QByteArray("Shift_JIS") << QByteArray("\x82\xa0") << QString::fromUtf8("\u3042");
}

void TestPoReader::textValidInItsCharsetIsRead()
{
    QFETCH(QByteArray, charset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const TranslatorMessage msg = loadOne("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset="
        + charset + "\\n\"\n\nmsgid \"a\"\nmsgstr \"" + bytes + "\"\n");
    QCOMPARE(msg.translation(), text);
}

void TestPoReader::errorTextsQuoteAShortStretchOfTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    const QByteArray longText(100000, 'w');
    // Errors quote the first 30 characters and then put the mark for the cut, so a 100000
    // character line cannot flood the message.
    const QString quoted = QString(30, QLatin1Char('w')) + QLatin1String("[...]");
    QTest::newRow("line of no known kind") << longText + "\n"
                                           << "PO-format error in line 1: '" + quoted + "'";
    // The two characters of the prefix count towards the 30, so mid(2) leaves 28 of the repeated
    // letter after them.
    QTest::newRow("comment of no known kind")
        << "#!" + longText + "\n"
        << "PO-format parse error in line 1: '#!" + quoted.mid(2) + "'";
    QTest::newRow("header line without a colon") << "msgid \"\"\nmsgstr \"" + longText + "\\n\"\n"
                                                 << "Unexpected PO header format '" + quoted + "'";
    QTest::newRow("content type of another form")
        << "msgid \"\"\nmsgstr \"Content-Type: " + longText + "\\n\"\n"
        << "Unexpected Content-Type header '" + quoted + "'";
    QTest::newRow("unknown charset")
        << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=" + longText + "\\n\"\n"
        << "Unsupported codec '" + quoted + "'";
    // The character takes two bytes in UTF-8. The cut counts characters, so 30 of them are quoted,
    // which is 60 bytes of the file.
    QTest::newRow("multi-byte characters, never half of one")
        << QString(100, QChar(0x00e9)).toUtf8() + "\n"
        << "PO-format error in line 1: '" + QString(30, QChar(0x00e9)) + "[...]'";
}

void TestPoReader::errorTextsQuoteAShortStretchOfTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    Translator tor;
    ConversionData cd;
    QVERIFY(!load(file, tor, cd));
    QCOMPARE(cd.errors(), QStringList(error));
}

void TestPoReader::hostileFixturesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("messages");
    QTest::newRow("Latin-1 byte in a UTF-8 file")
        << "invalid_utf8.po"
        << "PO parsing error: line 11 is not valid UTF-8." << 1;
    // The quoted part is again exactly 30 characters, ending inside a word, and the two messages
    // before the line are kept.
    QTest::newRow("long line of no known kind")
        << "long_unknown_line.po"
        << "PO-format error in line 10: 'Lorem ipsum dolor sit amet Lor[...]'" << 2;
}

void TestPoReader::hostileFixturesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    QFETCH(int, messages);
    Translator tor;
    ConversionData cd;
    // Fixtures go through Translator::load with format detection, so the refusal is checked along
    // the path for files on disk too and not just in loadPO.
    QVERIFY(!tor.load(TestSupport::dataPath("po/" + name), cd, QStringLiteral("auto")));
    QCOMPARE(cd.errors(), QStringList(error));
    QCOMPARE(tor.messageCount(), messages);
}

void TestPoReader::absurdPluralCountRefusesTheFile_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<bool>("refused");
    // A target keeps its rule as its own, a template without a language as its header's.
    const QList<QPair<QByteArray, bool>> counts
        = { { "6", false }, { "16", false }, { "17", true }, { "1000", true }, { "10000000", true },
              { "2147483647", true }, { "99999999999999999999", true } };
    // Seven counts for each of two languages give 14 rows. 16 is the last count accepted and 17
    // the first refused; the larger ones also try values that do not fit an int.
    for (const char* language : { "de", "" }) {
        for (const auto& count : counts) {
            QTest::addRow(
                "%s nplurals=%s", *language ? "target" : "template", count.first.constData())
                << count.first << QByteArray(language) << count.second;
        }
    }
}

// Each plural message would carry that many forms: such a file is refused, naming the bound.
void TestPoReader::absurdPluralCountRefusesTheFile()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, language);
    QFETCH(bool, refused);
    const QByteArray rule = "nplurals=" + count + "; plural=(n != 1);";
    QByteArray file = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n";
    if (!language.isEmpty())
        file += "\"Language: " + language + "\\n\"\n";
    // The entry has two forms whatever the header claims, so the accepted counts 6 and 16 also
    // show that fewer msgstr lines than nplurals are no error.
    file += "\"Plural-Forms: " + rule
        + "\\n\"\n\n"
          "msgid \"%d page\"\nmsgid_plural \"%d pages\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n";

    Translator tor;
    ConversionData cd;
    if (!refused) {
        QVERIFY2(load(file, tor, cd), qPrintable(cd.error()));
        // An accepted count must arrive in the parsed rule unchanged and not be replaced by the
        // number of forms in the entry.
        QCOMPARE(poPluralRule(tor).count(), count.toInt());
        return;
    }
    QVERIFY(!load(file, tor, cd));
    // With the longer counts the rule exceeds what an error text quotes, so the expected text is
    // shortened by ConversionData::quoted instead of being spelled out.
    QCOMPARE(cd.errors(),
        QStringList { "Unsupported Plural-Forms header '"
            + ConversionData::quoted(QString::fromLatin1(rule))
            + "': nplurals may be at most 16" });
}

void TestPoReader::earlierErrorsFailTheLoad()
{
    Translator tor;
    ConversionData cd;
    cd.appendError("from before");
    // The result reflects the whole error list in cd, not only errors of this load. A caller that
    // reuses a ConversionData with old errors gets false although the message was read.
    QVERIFY(!load(utf8Header + "msgid \"a\"\nmsgstr \"b\"\n", tor, cd));
    QCOMPARE(tor.messageCount(), 1);
    QCOMPARE(cd.errors(), QStringList { "from before" });
}

void TestPoReader::transferEncodingStoresNothingOfItsHeader()
{
    Translator tor;
    ConversionData cd;
    QVERIFY(!load("msgid \"\"\nmsgstr \"\"\n\"X-Language: de\\n\"\n\"Project-Id-Version: 1\\n\"\n"
                  "\"Content-Transfer-Encoding: 7bit\\n\"\n",
        tor, cd));
    // The language and project fields come before the refused encoding in the header, and still
    // neither may reach the Translator: a header is stored as a whole or not at all.
    QVERIFY(tor.languageCode().isEmpty());
    QVERIFY(tor.extras().isEmpty());
}

void TestPoReader::contextsAreSplitOnlyWhenTheHeaderSaysSo_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("msgctxt");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("comment");

    // Without the X-Qt-Contexts field the bar is ordinary text, and the whole msgctxt becomes the
    // comment.
    QTest::newRow("no contexts field") << utf8Header << QByteArray("A|B") << ""
                                       << "A|B";
    // A tilde escapes the bar after it, so A~|B|c splits at the second bar only and the context is
    // A|B.
    QTest::newRow("escaped bar") << contextsHeader << QByteArray("A~|B|c") << "A|B"
                                 << "c";
    QTest::newRow("last bar counts") << contextsHeader << QByteArray("x|y|z") << "x|y"
                                     << "z";
    // Unescaping also happens when there is no bar to split at: two tildes become one.
    QTest::newRow("no bar leaves the context") << contextsHeader << QByteArray("a~~b") << ""
                                               << "a~b";
    // A tilde at the very end has nothing to escape and is kept as it is.
    QTest::newRow("trailing tilde stays") << contextsHeader << QByteArray("C|d~") << "C"
                                          << "d~";
}

void TestPoReader::contextsAreSplitOnlyWhenTheHeaderSaysSo()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, msgctxt);
    QFETCH(QString, context);
    QFETCH(QString, comment);

    const TranslatorMessage msg
        = loadOne(header + "msgctxt \"" + msgctxt + "\"\nmsgid \"a\"\nmsgstr \"b\"\n");
    QCOMPARE(msg.context(), context);
    QCOMPARE(msg.comment(), comment);
}

void TestPoReader::headerFields_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("extras"); // key, value, ... : the whole extras map

    // These fields can be produced again from the catalogue, and the rule equals the table's for
    // German, so no extra is needed.
    QTest::newRow("standard subset gets no order")
        << QByteArray("MIME-Version: 1.0\\nPlural-Forms: nplurals=2; plural=(n != 1);\\n"
                      "X-Language: de\\nX-Qt-Contexts: true\\n")
        << "de" << QStringList();
    // One field outside the standard set is enough to store the order of all names. Its value goes
    // under a key made from the name in lower case with hyphens turned into underscores.
    QTest::newRow("other field stores the order")
        << QByteArray("Project-Id-Version: Demo\\nMIME-Version: 1.0\\nX-Language: de\\n") << "de"
        << QStringList { "po-header-project_id_version", "Demo", "po-headers",
               "Project-Id-Version,MIME-Version,X-Language" };
    QTest::newRow("standard fields out of order")
        << QByteArray("X-Language: de\\nMIME-Version: 1.0\\n") << "de"
        << QStringList { "po-headers", "X-Language,MIME-Version" };
    // No language means no table rule to compare with, so the header's rule is the only source and
    // has to be kept.
    QTest::newRow("rule kept without a language")
        << QByteArray("Plural-Forms: nplurals=1; plural=0;\\n") << ""
        << QStringList { "po-header-plural_forms", "nplurals=1; plural=0;" };
    QTest::newRow("rule kept for a language without a table rule")
        << QByteArray("Plural-Forms: nplurals=1; plural=0;\\nX-Language: tlh\\n") << "tlh"
        << QStringList { "po-header-plural_forms", "nplurals=1; plural=0;" };
    // The language sets the code and is also kept as an extra, as Language is not in the standard
    // subset. Unlike in the two rows above, the rule leaves no extra.
    QTest::newRow("standard language field")
        << QByteArray("Language: pt_BR\\nPlural-Forms: nplurals=2; plural=(n > 1);\\n") << "pt_BR"
        << QStringList { "po-header-language", "pt_BR", "po-headers", "Language,Plural-Forms" };
    QTest::newRow("X-Language wins over Language")
        << QByteArray("Language: fr\\nX-Language: de\\n") << "de"
        << QStringList { "po-header-language", "fr", "po-headers", "Language,X-Language" };
    // Names are matched with their case, so this charset is not applied: the bytes C3 A4 are read
    // as UTF-8 and give one character, where ISO-8859-1 would give two.
    QTest::newRow("lower-case name is an ordinary field")
        << QByteArray("content-type: text/plain; charset=ISO-8859-1\\nX-Note: \xc3\xa4\\n") << ""
        << QStringList { "po-header-content_type", "text/plain; charset=ISO-8859-1",
               "po-header-x_note", QString::fromUtf8("ä"), "po-headers", "content-type,X-Note" };
    // The key has an underscore after "header" where field keys have a hyphen. The fuzzy line is
    // kept as part of the comment text.
    QTest::newRow("header comment") << QByteArray("X-Language: de\\n") << "de"
                                    << QStringList { "po-header_comment", "# Title\n#\n#, fuzzy" };
}

void TestPoReader::headerFields()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, language);
    QFETCH(QStringList, extras);

    QByteArray file;
    Translator::ExtraData expected;
    // The list alternates keys and values, so the loop steps by two; a key left without a value at
    // the end would be ignored.
    for (int i = 0; i + 1 < extras.size(); i += 2)
        expected.insert(extras.at(i), extras.at(i + 1));
    // The expected comment is also the input: it is written in front of the header and has to come
    // back unchanged.
    if (expected.contains("po-header_comment"))
        file = expected.value("po-header_comment").toUtf8() + "\n";
    file += "msgid \"\"\nmsgstr \"" + header + "\"\n\nmsgid \"a\"\nmsgstr \"b\"\n";

    Translator tor;
    ConversionData cd;
    QVERIFY2(load(file, tor, cd), qPrintable(cd.error()));
    QCOMPARE(tor.languageCode(), language);
    // The whole map is compared, so an extra stored needlessly fails the row just as a missing one
    // does.
    QCOMPARE(tor.extras(), expected);
}

void TestPoReader::unknownCharsetFallsBackToLatin1()
{
    Translator tor;
    ConversionData cd;
    QVERIFY(!load("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=NO-SUCH\\n\"\n\n"
                  "msgid \"a\"\nmsgstr \"\xe4\"\n",
        tor, cd));
    QCOMPARE(cd.errors(), QStringList { "Unsupported codec 'NO-SUCH'" });
    // E4 alone is no valid UTF-8 but is this letter in Latin-1, which proves the fallback. The
    // load fails, yet the message is there to read.
    QCOMPARE(tor.message(0).translation(), QString::fromUtf8("ä"));
}

void TestPoReader::flagsAndTypes_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("flags");

    QTest::newRow("translated") << QByteArray("msgid \"a\"\nmsgstr \"b\"\n")
                                << int(TranslatorMessage::Finished) << "";
    QTest::newRow("untranslated without fuzzy")
        << QByteArray("msgid \"a\"\nmsgstr \"\"\n") << int(TranslatorMessage::Unfinished) << "";
    // One fuzzy is taken out and becomes the Unfinished type; the second stays in the list as
    // ordinary text.
    QTest::newRow("fuzzy twice among others")
        << QByteArray("#, fuzzy, c-format, fuzzy\nmsgid \"a\"\nmsgstr \"b\"\n")
        << int(TranslatorMessage::Unfinished) << "c-format, fuzzy";
    // The qt-format flag leaves no po-flags extra behind when it stands alone.
    QTest::newRow("qt-format alone stores nothing")
        << QByteArray("#, qt-format\nmsgid \"%1\"\nmsgstr \"%1\"\n")
        << int(TranslatorMessage::Finished) << "";
    // Flags are split at spaces as well as commas, so "range: 0..5" becomes two items. The second
    // line also shows that no space is needed after the prefix.
    QTest::newRow("flag lines add up")
        << QByteArray("#, no-wrap\n#,c-format,range: 0..5\nmsgid \"a\"\nmsgstr \"b\"\n")
        << int(TranslatorMessage::Finished) << "no-wrap, c-format, range:, 0..5";
    // For obsolete entries the translation decides the type: Vanished when there is one, Obsolete
    // when it is empty.
    QTest::newRow("obsolete") << QByteArray("#~ msgid \"a\"\n#~ msgstr \"b\"\n")
                              << int(TranslatorMessage::Vanished) << "";
    QTest::newRow("obsolete untranslated")
        << QByteArray("#~ msgid \"a\"\n#~ msgstr \"\"\n") << int(TranslatorMessage::Obsolete) << "";
}

void TestPoReader::flagsAndTypes()
{
    QFETCH(QByteArray, entry);
    QFETCH(int, type);
    QFETCH(QString, flags);

    const TranslatorMessage msg = loadOne(utf8Header + entry);
    QCOMPARE(int(msg.type()), type);
    QCOMPARE(msg.extra("po-flags"), flags);
}

void TestPoReader::referencesKeepWhatIsNoFileAndLine()
{
    const TranslatorMessage msg = loadOne(
        utf8Header + "#: a.cpp:10 noColon b:c:3\n#: d.cpp:x e.cpp:-2\nmsgid \"a\"\nmsgstr \"b\"\n");
    // Only a name, one colon and a number count as a reference, and the number may be negative. So
    // a.cpp:10 and e.cpp:-2 qualify.
    QCOMPARE(msg.allReferences(),
        (TranslatorMessage::References { TranslatorMessage::Reference("a.cpp", 10),
            TranslatorMessage::Reference("e.cpp", -2) }));
    // The rest is kept in file order, joined by spaces across both lines: no colon, two colons,
    // and a line that is no number.
    QCOMPARE(msg.extra("po-references"), QString("noColon b:c:3 d.cpp:x"));
}

void TestPoReader::escapes_data()
{
    QTest::addColumn<QByteArray>("literal");
    QTest::addColumn<QString>("text");

    QTest::newRow("named") << QByteArray("\\a\\b\\t\\v\\f\\r\\n\\\"\\\\") << "\a\b\t\v\f\r\n\"\\";
    // Hexadecimal 41 and octal 101 are both 65, the letter A.
    QTest::newRow("hex and octal") << QByteArray("\\x41\\101") << "AA";
    QTest::newRow("hex without digits") << QByteArray("a\\xg") << QString("a") + QChar(0) + "g";
    // Unlike in C, an octal escape here does not end after three digits: \0000101 is read as one
    // number, 65.
    QTest::newRow("all digits taken") << QByteArray("\\x00000041\\0000101") << "AA";
    // Cut to 32 bits, the first value would be 0x41 and pass for an A. Overflow has to give nul
    // instead; eleven octal sevens need 33 bits and overflow too.
    QTest::newRow("beyond 32 bits gives nul")
        << QByteArray("\\x1000000041|\\77777777777") << QString(QChar(0)) + "|" + QChar(0);
    QTest::newRow("separated parts") << QByteArray("a\" \"b\"\t\"c") << "abc";
    // The three bytes are U+2762, which stands in the PO file for U+009C, Qt's separator between
    // length variants of a translation.
    QTest::newRow("length variants")
        << QByteArray("L\xe2\x9d\xa2S") << QString("L") + QChar(0x9C) + "S";
}

void TestPoReader::escapes()
{
    QFETCH(QByteArray, literal);
    QFETCH(QString, text);

    const TranslatorMessage msg = loadOne(utf8Header + "msgid \"a\"\nmsgstr \"" + literal + "\"\n");
    QCOMPARE(msg.translation(), text);
}

void TestPoReader::commentsAndPreviousFields()
{
    const TranslatorMessage msg = loadOne(contextsHeader
        + "# first\n#\n#  indented\n#. extracted\n"
          "#. ts-context Legacy\n#. ts-id the_id\n"
          "#| msgctxt \"old~|comment\"\n#| msgid \"Old\"\n"
          "#| msgid_plural \"Olds\"\n"
          "msgid \"New\"\nmsgid_plural \"News\"\n"
          "msgstr[0] \"Neu\"\nmsgstr[1] \"Neue\"\n");
    // One space after the # is dropped, so a second one survives as indentation, and a bare #
    // becomes an empty line.
    QCOMPARE(msg.translatorComment(), QString("first\n\n indented\n"));
    // The ts-context and ts-id lines are taken out of the extracted comments and fill the context
    // and the id, so just one line is left here.
    QCOMPARE(msg.extraComment(), QString("extracted\n"));
    QCOMPARE(msg.context(), QString("Legacy"));
    QCOMPARE(msg.id(), QString("the_id"));
    // The bar is escaped, so the previous msgctxt is not split and all of it becomes the old
    // comment.
    QCOMPARE(msg.oldComment(), QString("old|comment"));
    QCOMPARE(msg.oldSourceText(), QString("Old"));
    QCOMPARE(msg.extra("po-old_msgid_plural"), QString("Olds"));
    QCOMPARE(msg.extra("po-msgid_plural"), QString("News"));
    QVERIFY(msg.isPlural());
    QCOMPARE(msg.translations(), (QStringList { "Neu", "Neue" }));
}

void TestPoReader::entryWithEmptyMsgidIsAHeader()
{
    Translator tor;
    ConversionData cd;
    QVERIFY(load(utf8Header
            + "msgctxt \"ctx\"\nmsgid \"\"\nmsgstr \"X-Language: de\\n\"\n\n"
              "msgid no quote\nmsgid \"a\"\nmsgstr \"b\"\n",
        tor, cd));
    // The empty msgid makes the second entry a header in spite of its msgctxt, so it sets the
    // language and is not counted. The msgid line without quotes adds neither an error nor a
    // message.
    QCOMPARE(tor.messageCount(), 1);
    QCOMPARE(tor.message(0).sourceText(), QString("a"));
    QCOMPARE(tor.languageCode(), QString("de"));
}

void TestPoReader::crlfReadsLikeLf()
{
    const QByteArray lf = utf8Header + "# note\nmsgid \"a\"\n\"b\"\nmsgstr \"c\"\n";
    QByteArray crlf = lf;
    // Header and entry lines are all converted, so a carriage return left over in any of them
    // would show in the load or the texts.
    crlf.replace("\n", "\r\n");
    const TranslatorMessage fromLf = loadOne(lf);
    const TranslatorMessage fromCrlf = loadOne(crlf);
    // Compared with a literal: if both loads failed, the two default messages would equal each
    // other and the comparisons below would pass.
    QCOMPARE(fromCrlf.sourceText(), QString("ab"));
    QCOMPARE(fromCrlf.translatorComment(), fromLf.translatorComment());
    QCOMPARE(fromCrlf.translation(), fromLf.translation());
}

QTEST_GUILESS_MAIN(TestPoReader)
#include "tst_poreader.moc"
