/*
 * Checks the text, URL, CSS, colour and font-weight conversions of HTMLUtils against literal
 * expected results. Slots with a _data partner are table driven: Qt Test calls the partner to
 * build columns and rows, then runs the slot once per row, where QFETCH reads the row by column
 * name and type. The other slots call the helpers directly. The slots share no state, so each can
 * be run alone.
 */
#include "HTMLUtils.h"

#include <QRegularExpression>
#include <QtTest>

class TestHtmlUtils : public QObject {
    Q_OBJECT

private slots:
    void plainTextEscaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("nbsp");
        QTest::addColumn<bool>("lineFeeds");
        QTest::addColumn<QString>("expected");
        // Markup characters come back as decimal references built from their character codes: '<'
        // is 60, '>' is 62 and '&' is 38. Blanks stay plain while nbsp is false.
        QTest::newRow("markup") << "a <b> & c" << false << false << "a &#60;b&#62; &#38; c";
        QTest::newRow("nbsp") << "a <b>" << true << false << "a&nbsp;&#60;b&#62;";
        QTest::newRow("quote") << "say \"hi\"" << false << false << "say &#34;hi&#34;";
        QTest::newRow("tab dropped") << "a\tb" << false << false << "ab";
        // The tab vanishes even with nbsp set, so it is not handled as a blank; only the real
        // blank becomes &nbsp;.
        QTest::newRow("tab dropped nbsp") << "a\tb c" << true << true << "ab&nbsp;c";
        QTest::newRow("line feed kept") << "a\nb" << false << false << "a\nb";
        QTest::newRow("line feed encoded") << "a\nb" << false << true << "a&#10;b";
        // An emoji takes two UTF-16 units in a QString. The pair has to survive whole, whereas the
        // next row shows that one half alone is dropped.
        QTest::newRow("emoji kept") << QString::fromUtf8("ok \xF0\x9F\x98\x80!") << false << false
                                    << QString::fromUtf8("ok \xF0\x9F\x98\x80!");
        QTest::newRow("lone surrogate dropped")
            << QString("a") + QChar(0xD83D) + "b" << false << false << "ab";
    }
    void plainTextEscaping()
    {
        QFETCH(QString, text);
        QFETCH(bool, nbsp);
        QFETCH(bool, lineFeeds);
        QFETCH(QString, expected);
        QCOMPARE(HTMLUtils::textWithoutHtmlTags(text, nbsp, lineFeeds), expected);
    }

    void javascriptText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("apostrophe") << "it's"
                                    << "it\\u0027s";
        QTest::newRow("accent") << QString::fromUtf8("é") << "\\u00e9";
        QTest::newRow("line feed") << "a\nb"
                                   << "a\\nb";
        QTest::newRow("tab dropped") << "a\tb"
                                     << "ab";
        QTest::newRow("quote and backslash") << "\"\\"
                                             << "\\u0022\\u005c";
        // U+1F600 lies beyond 16 bits, so it needs two escapes: 0x1F600 - 0x10000 = 0xF600, whose
        // upper ten bits give d83d and lower ten bits de00.
        QTest::newRow("emoji as surrogate escapes")
            << QString::fromUtf8("\xF0\x9F\x98\x80") << "\\ud83d\\ude00";
    }
    void javascriptText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(HTMLUtils::encodeToJavascriptText(text), expected);
    }

    void decoding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("decimal") << "x&#233;y" << QString::fromUtf8("xéy");
        // The closing semicolon is optional: a reference may end at the end of the text or, as in
        // the next row, at the first character that is no digit.
        QTest::newRow("at the end") << "&#65"
                                    << "A";
        QTest::newRow("no semicolon") << "a&#65b"
                                      << "aAb";
        QTest::newRow("named kept") << "&amp;"
                                    << "&amp;";
        QTest::newRow("nbsp") << "1&nbsp;2"
                              << "1 2";
        // Three characters are too few to be decoded and stay as they are; the four of "&#65"
        // above are enough.
        QTest::newRow("too short") << "&#1"
                                   << "&#1";
        QTest::newRow("broken nbsp") << "a&nbxp;b"
                                     << "ap;b";
        // Codes past the last Unicode code point wrap around: 1114177 - 1114112 (0x110000) = 65,
        // which is 'A'.
        QTest::newRow("modulo beyond unicode") << "&#1114177;"
                                               << "A";
        QTest::newRow("emoji reference") << "&#128512;" << QString::fromUtf8("\xF0\x9F\x98\x80");
        // Without digits the number is 0, so "&#" turns into a NUL character and the rest is kept.
        // The NUL is built with QChar(0) because a "\0" literal would end the C string at once.
        QTest::newRow("no digits") << "&#x41;" << QString(QChar(0)) + "x41;";
        QTest::newRow("overflow") << "&#99999999999;" << QString(QChar(0));
    }
    void decoding()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(HTMLUtils::decodeFromHtmlText(text), expected);
    }

    void imageSources()
    {
        // Blank and ampersand are percent-encoded, but the slash stays so that the path keeps its
        // folders.
        QCOMPARE(HTMLUtils::encodeSrcUrlWithFullyAmpersands("my pics/a&b.png"),
            QString("my%20pics/a%26b.png"));
        // With no dot in the text nothing is encoded, neither the blank nor the ampersand.
        QCOMPARE(
            HTMLUtils::encodeSrcUrlWithFullyAmpersands("no extension&"), QString("no extension&"));
        QCOMPARE(HTMLUtils::encodeSrcUrlWithFullyAmpersands("a\tb.p g"), QString("a%9b.p g"));
        QCOMPARE(HTMLUtils::encodeSrcUrl("http://h/a b.png"), QString("http://h/a%20b.png"));
        QCOMPARE(HTMLUtils::base64ForImageTagSource("abc"), QString("data:image;base64,YWJj"));
        QCOMPARE(HTMLUtils::base64ForSvgImageTagSource("abc"),
            QString("data:image/svg+xml;base64,YWJj"));
        QVERIFY(HTMLUtils::tiniestInlineGifImage().startsWith("data:image/gif;base64,R0lGOD"));
        QCOMPARE(HTMLUtils::formatedLocalFile("/a b"), QString("file:///a b"));
    }

    void mustBeEncoded()
    {
        // 126 and 125 stand on the two sides of the limit, so moving it by one in either direction
        // fails here.
        QVERIFY(HTMLUtils::codeCharMustBeEncoded(126));
        QVERIFY(!HTMLUtils::codeCharMustBeEncoded(125));
        QVERIFY(!HTMLUtils::codeCharMustBeEncoded(9));
        for (char c : { '&', '<', '>', '"' }) {
            QVERIFY(HTMLUtils::codeCharMustBeEncoded(c));
        }
        QVERIFY(!HTMLUtils::codeCharMustBeEncoded('a'));
    }

    void cssNamesAndIds()
    {
        // Braces and outer blanks are stripped in all three cases. Ids and folders turn '-' into
        // '_', class names do the reverse.
        QCOMPARE(HTMLUtils::formatCompliantcssId(" {a-b} "), QString("a_b"));
        QCOMPARE(HTMLUtils::formatCompliantcssClassName(" {a_b} "), QString("a-b"));
        QCOMPARE(HTMLUtils::formatCompliantFolder(" {a-b} "), QString("a_b"));
        const QString id = HTMLUtils::generateUUID();
        // The generated id has the usual 8-4-4-4-12 hex groups, but joined by underscores and
        // without braces, which agrees with what formatCompliantcssId produces.
        QVERIFY2(
            QRegularExpression("^[0-9a-f]{8}_[0-9a-f]{4}_[0-9a-f]{4}_[0-9a-f]{4}_[0-9a-f]{12}$")
                .match(id)
                .hasMatch(),
            qPrintable(id));
        QVERIFY(HTMLUtils::generateUUID() != id);
    }

    void colours()
    {
        QCOMPARE(HTMLUtils::colorToCss(Qt::red), QString("#ff0000"));
        // Opaque colours use the short hex form, others rgba with alpha as a fraction: 128 / 255 =
        // 0.501961 at six significant digits.
        QCOMPARE(HTMLUtils::colorToCss(QColor(255, 0, 0, 128)), QString("rgba(255,0,0,0.501961)"));
        QCOMPARE(HTMLUtils::colorToCss(QColor(0, 0, 0, 0)), QString("rgba(0,0,0,0)"));
    }

    void weights_data()
    {
        QTest::addColumn<int>("css");
        QTest::addColumn<int>("qt");
        // 450 is no CSS step of its own here and takes the value of the step below, the 50 of 400.
        const int table[][2] = { { 100, 0 }, { 200, 12 }, { 300, 25 }, { 400, 50 }, { 450, 50 },
            { 500, 57 }, { 600, 63 }, { 700, 75 }, { 800, 81 }, { 900, 87 } };
        for (const auto& row : table) {
            QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
        }
    }
    void weights()
    {
        QFETCH(int, css);
        QFETCH(int, qt);
        QCOMPARE(HTMLUtils::cssWeightToQtWeight(css), qt);
    }

    void metaElementsAndLineBreaks()
    {
        // The quotes would end the attribute early if left plain, so they are encoded, and so is
        // the line feed.
        QCOMPARE(HTMLUtils::formatHtmlMetaName("description", "a \"b\"\nc"),
            QString("<meta name=\"description\" content=\"a &#34;b&#34;&#10;c\"/>"));
        QCOMPARE(HTMLUtils::formatHtmlMetaHttpEqui("refresh", "5"),
            QString("<meta http-equiv=\"refresh\" content=\"5\"/>"));
        // The text must be a named variable: htmlBRreplace changes its argument in place and also
        // returns the result, and both are compared.
        QString text = "a\nb\n";
        QCOMPARE(HTMLUtils::htmlBRreplace(text), QString("a<br />b<br />"));
        QCOMPARE(text, QString("a<br />b<br />"));
        QCOMPARE(HTMLUtils::formatHtmlToPlainText("<p>a <b>b</b></p>"), QString("a b"));
    }
};

QTEST_MAIN(TestHtmlUtils)
#include "tst_htmlutils.moc"
