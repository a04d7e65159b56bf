#include "TrPseudoLocalization.h"

#include <QtTest>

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
    QCOMPARE(TrPseudoLocalization::m_map_ACCENTED.size(), 52);
    QCOMPARE(TrPseudoLocalization::m_map_BIDI.size(), 52);
    QCOMPARE(TrPseudoLocalization::m_map_BIDI.value(QLatin1Char('Q')), QString(QChar(0x00D2)));
    QCOMPARE(TrPseudoLocalization::m_map_ACCENTED.value(QLatin1Char('z')), QString(QChar(0x1E91)));
    const auto before = TrPseudoLocalization::m_map_ACCENTED;
    TrPseudoLocalization::init();
    QCOMPARE(TrPseudoLocalization::m_map_ACCENTED, before);
}

void TestPseudoLocalization::everyLetterHasItsLookAlike_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QVector<ushort>>("lookAlikes");
    // a..z, then A..Z.
    QTest::newRow("accented") << int(TrPseudoLocalization::ACCENTED)
                              << QVector<ushort> { 0x0227, 0x0180, 0x0188, 0x1E13, 0x1E17, 0x0192,
                                     0x0260, 0x0127, 0x012B, 0x0135, 0x0137, 0x0140, 0x1E3F, 0x019E,
                                     0x01FF, 0x01A5, 0x024B, 0x0159, 0x015F, 0x0167, 0x016D, 0x1E7D,
                                     0x1E87, 0x1E8B, 0x1E8F, 0x1E91, 0x0226, 0x0181, 0x0187, 0x1E12,
                                     0x1E16, 0x0191, 0x0193, 0x0126, 0x012A, 0x0134, 0x0136, 0x013F,
                                     0x1E3E, 0x0220, 0x01FE, 0x01A4, 0x024A, 0x0158, 0x015E, 0x0166,
                                     0x016C, 0x1E7C, 0x1E86, 0x1E8A, 0x1E8E, 0x1E90 };
    QTest::newRow("bidi") << int(TrPseudoLocalization::BIDI)
                          << QVector<ushort> { 0x0250, 0x0071, 0x0254, 0x0070, 0x01DD, 0x025F,
                                 0x0183, 0x0265, 0x0131, 0x027E, 0x029E, 0x0285, 0x026F, 0x0075,
                                 0x006F, 0x0064, 0x0062, 0x0279, 0x0073, 0x0287, 0x006E, 0x028C,
                                 0x028D, 0x0078, 0x028E, 0x007A, 0x2200, 0x0510, 0x2183, 0x15E1,
                                 0x018E, 0x2132, 0x2141, 0x0048, 0x0049, 0x017F, 0x04FC, 0x2142,
                                 0x0057, 0x004E, 0x004F, 0x0500, 0x00D2, 0x1D1A, 0x0053, 0x22A5,
                                 0x2229, 0x0245, 0x004D, 0x0058, 0x2144, 0x005A };
}

void TestPseudoLocalization::everyLetterHasItsLookAlike()
{
    QFETCH(int, mode);
    QFETCH(QVector<ushort>, lookAlikes);
    const QMap<QChar, QString>& map = mode == TrPseudoLocalization::ACCENTED
        ? TrPseudoLocalization::m_map_ACCENTED
        : TrPseudoLocalization::m_map_BIDI;
    QCOMPARE(map.size(), 52);
    for (int i = 0; i < 52; ++i) {
        const QChar letter(i < 26 ? 'a' + i : 'A' + i - 26);
        QCOMPARE(map.value(letter), QString(QChar(lookAlikes.at(i))));
    }
}

void TestPseudoLocalization::plainText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TrPseudoLocalization::ModeTransform>("mode");
    QTest::addColumn<bool>("brackets");
    QTest::addColumn<QString>("result");
    QTest::newRow("accented doubles vowels")
        << "Hello" << TrPseudoLocalization::ACCENTED << false << QString::fromUtf8("Ħḗḗŀŀǿǿ");
    QTest::newRow("accented with brackets")
        << "Hello" << TrPseudoLocalization::ACCENTED << true << QString::fromUtf8("[Ħḗḗŀŀǿǿ]");
    QTest::newRow("i and y not doubled")
        << "Hiy" << TrPseudoLocalization::ACCENTED << false << QString::fromUtf8("Ħīẏ");
    QTest::newRow("capital vowels doubled")
        << "AU" << TrPseudoLocalization::ACCENTED << false << QString::fromUtf8("ȦȦŬŬ");
    QTest::newRow("bidi") << "Hello" << TrPseudoLocalization::BIDI << false
                          << QString::fromUtf8("Hǝʅʅo");
    QTest::newRow("other characters pass") << "é ß 日 %1!" << TrPseudoLocalization::ACCENTED
                                           << false << QString::fromUtf8("é ß 日 %1!");
    QTest::newRow("empty") << "" << TrPseudoLocalization::BIDI << false << "";
    QTest::newRow("empty with brackets") << "" << TrPseudoLocalization::BIDI << true << "[]";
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
    QTest::newRow("br keeps its opening tag")
        << "<p>a<br/>b</p>" << false << QString::fromUtf8("<p>ȧȧ<br>ƀ</p>");
    QTest::newRow("attributes kept with a trailing blank")
        << "<a href=\"x&amp;y\">go</a>" << false << QString::fromUtf8("<a href=\"x&y\" >ɠǿǿ</a>");
    QTest::newRow("each text node bracketed")
        << "<p>a<i>b</i></p>" << true << QString::fromUtf8("<p>[ȧȧ]<i>[ƀ]</i></p>");
    QTest::newRow("entities decoded")
        << "<p>a &lt; b</p>" << false << QString::fromUtf8("<p>ȧȧ < ƀ</p>");
    QTest::newRow("plain sentence") << "Save file" << false << QString::fromUtf8("Şȧȧṽḗḗ ƒīŀḗḗ");
    QTest::newRow("text after the root is lost")
        << "<b>a</b> tail" << false << QString::fromUtf8("<b>ȧȧ</b>");
}

void TestPseudoLocalization::markedUpText()
{
    QFETCH(QString, text);
    QFETCH(bool, brackets);
    QTEST(TrPseudoLocalization::pseudoLocalizeHtml(text, TrPseudoLocalization::ACCENTED, brackets),
        "result");
}

QTEST_GUILESS_MAIN(TestPseudoLocalization)
#include "tst_pseudolocalization.moc"
