/*
 * Pins down the letter substitution that makes pseudo-translated text. Two static maps hold one
 * look-alike for each Latin letter; pseudoLocalize() applies one of them to plain text, and
 * pseudoLocalizeHtml() does the same to the text between tags. The maps are checked first, so a
 * wrong entry shows up by its letter before the text tests, which depend on the same maps, fail
 * because of it.
 */
#include "TrPseudoLocalization.h"

#include <QtTest>

// Lets QVariant carry the enum, which addColumn() and QFETCH need for the "mode" column.
Q_DECLARE_METATYPE(TrPseudoLocalization::ModeTransform)

// The accented and upside-down look-alike transforms.
class TestPseudoLocalization : public QObject {
    Q_OBJECT

private slots:
    void mapsAreFilledAtStartUp();
    void everyLetterHasItsLookAlike_data();
    void everyLetterHasItsLookAlike();
    void plainText_data();
    void plainText();
    void markedUpText_data();
    void markedUpText();
};

void TestPseudoLocalization::mapsAreFilledAtStartUp()
{
    // 26 small and 26 capital letters.
    QCOMPARE(TrPseudoLocalization::m_map_ACCENTED.size(), 52);
    QCOMPARE(TrPseudoLocalization::m_map_BIDI.size(), 52);
    QCOMPARE(TrPseudoLocalization::m_map_BIDI.value(QLatin1Char('Q')), QString(QChar(0x00D2)));
    QCOMPARE(TrPseudoLocalization::m_map_ACCENTED.value(QLatin1Char('z')), QString(QChar(0x1E91)));
    // A copy is taken to show that a second init() neither adds nor changes entries.
    const auto before = TrPseudoLocalization::m_map_ACCENTED;
    TrPseudoLocalization::init();
    QCOMPARE(TrPseudoLocalization::m_map_ACCENTED, before);
}

void TestPseudoLocalization::everyLetterHasItsLookAlike_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("lookAlikes");
    // The look-alikes of a..z, then of A..Z.
    QTest::newRow("accented") << int(TrPseudoLocalization::ACCENTED)
                              << QString::fromUtf8("ȧƀƈḓḗƒɠħīĵķŀḿƞǿƥɋřşŧŭṽẇẋẏẑ"
                                                   "ȦƁƇḒḖƑƓĦĪĴĶĿḾȠǾƤɊŘŞŦŬṼẆẊẎẐ");
    QTest::newRow("bidi") << int(TrPseudoLocalization::BIDI)
                          << QString::fromUtf8("ɐqɔpǝɟƃɥıɾʞʅɯuodbɹsʇnʌʍxʎz"
                                               "∀ԐↃᗡƎℲ⅁HIſӼ⅂WNOԀÒᴚS⊥∩ɅMX⅄Z");
}

void TestPseudoLocalization::everyLetterHasItsLookAlike()
{
    QFETCH(int, mode);
    QFETCH(QString, lookAlikes);
    // Guards the at(i) calls below. The size counts UTF-16 units, so each look-alike must fit in a
    // single one, or the letters behind it would be shifted.
    QCOMPARE(lookAlikes.size(), 52);
    const QMap<QChar, QString>& map = mode == TrPseudoLocalization::ACCENTED
        ? TrPseudoLocalization::m_map_ACCENTED
        : TrPseudoLocalization::m_map_BIDI;
    QCOMPARE(map.size(), 52);
    for (int i = 0; i < 52; ++i) {
        // Indexes 0 to 25 give a to z and 26 to 51 give A to Z; 27, for example, gives 'A' + 27 -
        // 26 = 'B'.
        const QChar letter(i < 26 ? 'a' + i : 'A' + i - 26);
        QCOMPARE(map.value(letter), QString(lookAlikes.at(i)));
    }
}

void TestPseudoLocalization::plainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TrPseudoLocalization::ModeTransform>("mode");
    QTest::addColumn<bool>("brackets");
    QTest::addColumn<QString>("result");
    // The e and the o give two look-alikes each, the two l one each, so 5 letters become 7.
    QTest::newRow("accented doubles vowels")
        << "Hello" << TrPseudoLocalization::ACCENTED << false << QString::fromUtf8("Ħḗḗŀŀǿǿ");
    QTest::newRow("accented with brackets")
        << "Hello" << TrPseudoLocalization::ACCENTED << true << QString::fromUtf8("[Ħḗḗŀŀǿǿ]");
    // The vowel i is left out of the doubling on purpose, so only a change of its look-alike is
    // expected.
    QTest::newRow("i and y not doubled")
        << "Hiy" << TrPseudoLocalization::ACCENTED << false << QString::fromUtf8("Ħīẏ");
    QTest::newRow("capital vowels doubled")
        << "AU" << TrPseudoLocalization::ACCENTED << false << QString::fromUtf8("ȦȦŬŬ");
    // Letters are exchanged in place: the order is not reversed and vowels are not doubled. H and
    // o map to themselves.
    QTest::newRow("bidi") << "Hello" << TrPseudoLocalization::BIDI << false
                          << QString::fromUtf8("Hǝʅʅo");
    // Characters without a map entry are copied, so a placeholder such as %1 survives.
    QTest::newRow("other characters pass") << "é ß 日 %1!" << TrPseudoLocalization::ACCENTED
                                           << false << QString::fromUtf8("é ß 日 %1!");
    QTest::newRow("empty") << "" << TrPseudoLocalization::BIDI << false << "";
    QTest::newRow("empty with brackets") << "" << TrPseudoLocalization::BIDI << true << "[]";
    // A mode without a map leaves the letters alone, yet the brackets are still added.
    QTest::newRow("unknown mode") << "Hello" << TrPseudoLocalization::ModeTransform(7) << true
                                  << "[Hello]";
}

void TestPseudoLocalization::plainText()
{
    QFETCH(QString, text);
    QFETCH(TrPseudoLocalization::ModeTransform, mode);
    QFETCH(bool, brackets);
    QTEST(TrPseudoLocalization::pseudoLocalize(text, mode, brackets), "result");
}

void TestPseudoLocalization::markedUpText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("brackets");
    QTest::addColumn<QString>("result");
    QTest::newRow("element") << "<b>Hi</b>" << false << QString::fromUtf8("<b>Ħī</b>");
    // The element comes out as <br>, without a slash and without an end tag.
    QTest::newRow("br keeps its opening tag")
        << "<p>a<br/>b</p>" << false << QString::fromUtf8("<p>ȧȧ<br>ƀ</p>");
    // The value is written decoded, &amp; becoming &, and each attribute is followed by a blank,
    // hence the one before the closing bracket.
    QTest::newRow("attributes kept with a trailing blank")
        << "<a href=\"x&amp;y\">go</a>" << false << QString::fromUtf8("<a href=\"x&y\" >ɠǿǿ</a>");
    // Brackets enclose each piece of text separately, so none of them spans a tag.
    QTest::newRow("each text node bracketed")
        << "<p>a<i>b</i></p>" << true << QString::fromUtf8("<p>[ȧȧ]<i>[ƀ]</i></p>");
    QTest::newRow("entities decoded")
        << "<p>a &lt; b</p>" << false << QString::fromUtf8("<p>ȧȧ < ƀ</p>");
    // Text without tags is accepted too, and no wrapping element appears in the result.
    QTest::newRow("plain sentence") << "Save file" << false << QString::fromUtf8("Şȧȧṽḗḗ ƒīŀḗḗ");
    QTest::newRow("text after the root is lost")
        << "<b>a</b> tail" << false << QString::fromUtf8("<b>ȧȧ</b>");
}

void TestPseudoLocalization::markedUpText()
{
    QFETCH(QString, text);
    QFETCH(bool, brackets);
    // Markup is tested in accented mode only; the upside-down map is covered by plainText().
    QTEST(TrPseudoLocalization::pseudoLocalizeHtml(text, TrPseudoLocalization::ACCENTED, brackets),
        "result");
}

QTEST_GUILESS_MAIN(TestPseudoLocalization)
#include "tst_pseudolocalization.moc"
