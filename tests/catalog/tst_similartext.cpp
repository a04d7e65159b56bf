#include "SimilarTextCandidates.h"
#include "StringSimilarityMatcher.h"
#include "Translator.h"

#include <QtTest>

class TestSimilarText : public QObject {
    Q_OBJECT

private slots:
    void score_data();
    void score();
    void caseDoesNotCountButClassesDo();
    void noCandidatesAreOffered();
};

void TestSimilarText::score_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<int>("score");

    QTest::newRow("two empty texts") << ""
                                     << "" << 1024;
    QTest::newRow("identical long text")
        << "The selected project file is locked by another instance."
        << "The selected project file is locked by another instance." << 1024;
    QTest::newRow("case folds into the same classes") << "ab"
                                                      << "AB" << 1024;
    // One bit each, none in common: (0 + 1) * 1024 / (2 + 0 + 1).
    QTest::newRow("no common pair") << "a"
                                    << "b" << 341;
    // "a": pair (0, 1); "ab": pairs (0, 1) and (1, 2). I = 1, U = 2, d = 1.
    QTest::newRow("length difference") << "a"
                                       << "ab" << 2 * 1024 / 5;
    // Against an empty text only the length counts: U = 1, d = 1.
    QTest::newRow("empty against one character") << ""
                                                 << "x" << 1024 / 4;
}

void TestSimilarText::score()
{
    QFETCH(QString, text);
    QFETCH(QString, candidate);
    QFETCH(int, score);

    QCOMPARE(StringSimilarityMatcher(text).getSimilarityScore(candidate), score);
}

void TestSimilarText::caseDoesNotCountButClassesDo()
{
    // é is C3 A9 and É is C3 89: A9 falls into the class of ")" (6), 89 into that of
    // a control code (0), so only the first pair (0, class of C3) is shared.
    const StringSimilarityMatcher matcher(QString::fromUtf8("é"));
    QCOMPARE(matcher.getSimilarityScore(QString::fromUtf8("é")), 1024);
    QCOMPARE(matcher.getSimilarityScore(QString::fromUtf8("É")), 2 * 1024 / 4);

    const StringSimilarityMatcher open("Open file");
    QVERIFY(open.getSimilarityScore("Open files") > open.getSimilarityScore("Close window"));
}

void TestSimilarText::noCandidatesAreOffered()
{
    Translator tor;
    tor.append(TranslatorMessage("C", "Open", "", "", "a.cpp", 1, { "Auf" }));
    QVERIFY(similarTextHeuristicCandidates(&tor, "Open", 10).isEmpty());
}

QTEST_GUILESS_MAIN(TestSimilarText)
#include "tst_similartext.moc"
