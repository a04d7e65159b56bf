/*
 * Checks the message catalogue through its public calls: lookup by id, by texts, by context alone
 * and by shared source location, then the operations that change the list, and last the error list
 * of ConversionData. The tests fill a small catalogue with the message() helper, change it and
 * read back the index that find() returns, so positions in the list are the main evidence and -1
 * means that nothing matched. Functions ending in _data supply the rows for the test of the same
 * name. No state is shared between tests, so their order does not matter.
 */
#include "Translator.h"

#include <QtTest>

namespace {

// Leaves the user data null, and by default also the comment and the file name, with -1 as the
// line that stands for no line. Tests that don't care about locations can then pass just a context
// and a source.
TranslatorMessage message(const QString& context, const QString& source,
    const QString& comment = QString(), const QString& file = QString(), int line = -1)
{
    return TranslatorMessage(context, source, comment, QString(), file, line);
}

} // namespace

class TestTranslator : public QObject {
    Q_OBJECT

private slots:
    void newCatalogueHasAbsoluteLocationsAndNoMessages()
    {
        const Translator tor;
        QCOMPARE(tor.locationsType(), Translator::LocationsAbsolute);
        QCOMPARE(tor.messageCount(), 0);
        QVERIFY(tor.languageCode().isEmpty());
        // An empty catalogue has to answer -1, since 0 would be a valid position.
        QCOMPARE(tor.find(message("C", "s")), -1);
    }

    // append() does not look for duplicates, so two equal messages sit at 0 and 1 and the lookup
    // settles on the later one. The comment is part of the match: the same context and source
    // without "c" finds nothing.
    void findReturnsTheLaterOfEqualMessages()
    {
        Translator tor;
        tor.append(message("C", "s", "c"));
        tor.append(message("C", "s", "c"));
        QCOMPARE(tor.find(message("C", "s", "c")), 1);
        QCOMPARE(tor.find(message("C", "s")), -1);
    }

    // The stored message is always at position 1, behind a filler, so a row expects either 1 for a
    // hit or -1 for none.
    void idsMatchBeforeTexts_data()
    {
        QTest::addColumn<QString>("storedId");
        QTest::addColumn<QString>("soughtId");
        QTest::addColumn<QString>("soughtSource");
        QTest::addColumn<int>("expected");
        // Both sides have an id and the ids differ. That rules out a match although context and
        // source agree.
        QTest::newRow("other id, same texts") << "Y"
                                              << "X"
                                              << "s" << -1;
        // A stored message without an id can still be reached through its texts, even when the
        // sought message has one.
        QTest::newRow("no stored id, same texts") << QString() << "X"
                                                  << "s" << 1;
        // Equal ids settle the search; the sources "s" and "other" are not compared.
        QTest::newRow("same id, other texts") << "X"
                                              << "X"
                                              << "other" << 1;
        // Without an id on the sought side the texts decide, and the stored id does not stand in
        // the way.
        QTest::newRow("stored id, sought without id") << "X" << QString() << "s" << 1;
    }
    void idsMatchBeforeTexts()
    {
        QFETCH(QString, storedId);
        QFETCH(QString, soughtId);
        QFETCH(QString, soughtSource);
        Translator tor;
        tor.append(message("C", "first"));
        TranslatorMessage stored = message("C", "s");
        stored.setId(storedId);
        tor.append(stored);
        TranslatorMessage sought = message("C", soughtSource);
        sought.setId(soughtId);
        QTEST(tor.find(sought), "expected");
    }

    // A message with an empty source text is the comment on its context, and the lookup that takes
    // just a context name returns that entry, not the ordinary message "s" of the same context.
    void contextCommentIsFoundOnlyByContext()
    {
        Translator tor;
        tor.append(message("C", QString(), "about C"));
        tor.append(message("C", "s"));
        QCOMPARE(tor.find(QStringLiteral("C")), 0);
        QCOMPARE(tor.find(QStringLiteral("D")), -1);
        // Context and comment equal those of the context comment, but the sought message has a
        // source text, so it must not be taken for it.
        QCOMPARE(tor.find(message("C", "t", "about C")), -1);
    }

    // Inserting at 0 moves "a" from 0 to 1 and "b" from 1 to 2. Indexes that were not rebuilt
    // would still return the old positions.
    void insertInFrontRebuildsTheIndexes()
    {
        Translator tor;
        tor.append(message("C", "a"));
        tor.append(message("C", "b"));
        tor.insert(0, message("C", "z"));
        QCOMPARE(tor.find(message("C", "z")), 0);
        QCOMPARE(tor.find(message("C", "a")), 1);
        QCOMPARE(tor.find(message("C", "b")), 2);
        // A copy carries the indexes along.
        Translator copy;
        copy = tor;
        QCOMPARE(copy.find(message("C", "b")), 2);
    }

    // This lookup needs the same context and comment and at least one reference with equal file
    // and line.
    void findByLocationScansForSharedReference()
    {
        Translator tor;
        tor.append(message("C", "a", "k", "x.cpp", 1));
        TranslatorMessage two = message("C", "b", "k", "y.cpp", 5);
        // Gives the second message a further location, so the first check below can succeed only
        // if more than the primary location is compared.
        two.addReference(QStringLiteral("x.cpp"), 9);
        tor.append(two);
        typedef TranslatorMessage::Reference Ref;
        QCOMPARE(tor.find("C", "k", { Ref("x.cpp", 9) }), 1);
        // y.cpp:1 hits nothing, as the stored line there is 5. The search goes on to x.cpp:1 and
        // finds message 0.
        QCOMPARE(tor.find("C", "k", { Ref("y.cpp", 1), Ref("x.cpp", 1) }), 0);
        QCOMPARE(tor.find("C", "other", { Ref("x.cpp", 1) }), -1);
        // With no reference to share there is no match, even though context and comment fit.
        QCOMPARE(tor.find("C", "k", {}), -1);
    }

    void appendSortedKeepsLinesAscending_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("expected");
        QTest::newRow("between") << 15 << 2;
        QTest::newRow("after last") << 25 << 3;
        QTest::newRow("before first") << 5 << 1;
        QTest::newRow("no line") << -1 << 4;
    }
    void appendSortedKeepsLinesAscending()
    {
        QFETCH(int, line);
        Translator tor;
        // Neighbours of other contexts in the same file surround the two messages of C. A new
        // message with a line has to land inside or at the edge of the run of C, not beside them.
        tor.append(message("Other", "o", QString(), "a.qml", 1));
        tor.append(message("C", "ten", QString(), "a.qml", 10));
        tor.append(message("C", "twenty", QString(), "a.qml", 20));
        tor.append(message("D", "d", QString(), "a.qml", 1));
        tor.appendSorted(message("C", "new", QString(), "a.qml", line));
        QTEST(tor.find(message("C", "new")), "expected");
        QCOMPARE(tor.messageCount(), 5);
    }

    void appendSortedPrefersBetweenAndLongerRegion()
    {
        Translator tor;
        tor.append(message("C", "r1a", QString(), "a.qml", 10));
        tor.append(message("X", "x"));
        tor.append(message("C", "r2a", QString(), "a.qml", 30));
        tor.append(message("C", "r2b", QString(), "a.qml", 40));
        tor.append(message("X", "y"));
        tor.appendSorted(message("C", "new", QString(), "a.qml", 35));
        QCOMPARE(tor.message(3).sourceText(), QStringLiteral("new"));
        // Fits no region in between: goes after the longer region.
        tor.appendSorted(message("C", "late", QString(), "a.qml", 50));
        QCOMPARE(tor.message(5).sourceText(), QStringLiteral("late"));
    }

    // A message with the same context and source is overwritten where it stands, so the count
    // stays 2. One that matches nothing is added instead, here at 2.
    void replaceSortedReplacesInPlace()
    {
        Translator tor;
        tor.append(message("C", "a"));
        tor.append(message("C", "b"));
        TranslatorMessage replacement = message("C", "a");
        replacement.setTranslation(QStringLiteral("A"));
        tor.replaceSorted(replacement);
        QCOMPARE(tor.messageCount(), 2);
        QCOMPARE(tor.message(0).translation(), QStringLiteral("A"));
        tor.replaceSorted(message("C", "c"));
        QCOMPARE(tor.find(message("C", "c")), 2);
    }

    // The shared id brings the two messages together. The stored entry takes the source it lacked
    // and the new location, but keeps its own translation and type.
    void extendFillsEmptySourceAndKeepsTranslations()
    {
        Translator tor;
        TranslatorMessage stored = message("C", QString());
        stored.setId(QStringLiteral("id1"));
        stored.setTranslation(QStringLiteral("T"));
        stored.setType(TranslatorMessage::Finished);
        tor.append(stored);
        TranslatorMessage incoming = message("C", "Source", QString(), "a.cpp", 3);
        incoming.setId(QStringLiteral("id1"));
        incoming.setTranslation(QStringLiteral("other"));
        ConversionData cd;
        tor.extend(incoming, cd);
        QVERIFY(cd.errors().isEmpty());
        QCOMPARE(tor.messageCount(), 1);
        QCOMPARE(tor.message(0).sourceText(), QStringLiteral("Source"));
        QCOMPARE(tor.message(0).translation(), QStringLiteral("T"));
        QCOMPARE(tor.message(0).type(), TranslatorMessage::Finished);
        QCOMPARE(tor.message(0).fileName(), QStringLiteral("a.cpp"));
        // The entry was indexed with an empty source, so this lookup by texts works only if the
        // text index follows the change.
        QCOMPARE(tor.find(message("C", "Source")), 0);
    }

    // Two non-empty sources under one id cannot be merged. The error is recorded and the entry
    // stays without the incoming location.
    void extendReportsContradictingSource()
    {
        Translator tor;
        TranslatorMessage stored = message("C", "one");
        stored.setId(QStringLiteral("id1"));
        tor.append(stored);
        TranslatorMessage incoming = message("C", "two", QString(), "a.cpp", 3);
        incoming.setId(QStringLiteral("id1"));
        ConversionData cd;
        tor.extend(incoming, cd);
        QCOMPARE(
            cd.errors(), QStringList("Contradicting source strings for message with id 'id1'."));
        QVERIFY(tor.message(0).allReferences().isEmpty());
    }

    // The message is named by its id if it has one, otherwise by its texts. Those are shortened
    // separately: a source to 95 characters plus the five of "[...]", 100 in all, and a comment to
    // 25 plus five, 30 in all.
    void extendReportsContradictingExtras_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("by id") << "m1"
                               << "s" << QString()
                               << "Contradicting meta data for for message with id 'm1'.";
        QTest::newRow("long source") << QString() << QString(150, QLatin1Char('a')) << QString()
                                     << "Contradicting meta data for for message 'C//"
                + QString(95, QLatin1Char('a')) + "[...]'.";
        QTest::newRow("long comment") << QString() << "s" << QString(40, QLatin1Char('c'))
                                      << "Contradicting meta data for for message 'C//s//"
                + QString(25, QLatin1Char('c')) + "[...]'.";
    }
    void extendReportsContradictingExtras()
    {
        QFETCH(QString, id);
        QFETCH(QString, source);
        QFETCH(QString, comment);
        QFETCH(QString, expected);
        Translator tor;
        TranslatorMessage stored = message("C", source, comment);
        stored.setId(id);
        stored.setExtra(QStringLiteral("k"), QStringLiteral("1"));
        tor.append(stored);
        // A copy of the stored message differs from it in nothing but the value of "k" and the
        // added location, so no other contradiction can cause the error.
        TranslatorMessage incoming = stored;
        incoming.setExtra(QStringLiteral("k"), QStringLiteral("2"));
        incoming.addReference(QStringLiteral("a.cpp"), 1);
        ConversionData cd;
        tor.extend(incoming, cd);
        QCOMPARE(cd.errors(), QStringList(expected));
        QCOMPARE(tor.message(0).extra(QStringLiteral("k")), QStringLiteral("1"));
        // A refused merge leaves the entry as it was: the old extra value and no location.
        QVERIFY(tor.message(0).allReferences().isEmpty());
    }

    // Merging the same extra comment twice leaves one copy, while a different one is put behind it
    // after a line of ten dashes.
    void extendMergesExtraCommentsOnce()
    {
        Translator tor;
        tor.append(message("C", "s"));
        ConversionData cd;
        TranslatorMessage incoming = message("C", "s", QString(), "a.cpp", 1);
        incoming.setExtraComment(QStringLiteral("first"));
        tor.extend(incoming, cd);
        tor.extend(incoming, cd);
        QCOMPARE(tor.message(0).extraComment(), QStringLiteral("first"));
        incoming.setExtraComment(QStringLiteral("second"));
        incoming.addReference(QStringLiteral("b.cpp"), 2);
        tor.extend(incoming, cd);
        QCOMPARE(tor.message(0).extraComment(), QStringLiteral("first\n----------\nsecond"));
        // The incoming message also carries b.cpp:2, but the merge takes over its primary location
        // alone. That one, a.cpp:1, is already there, so the count stays 1.
        QCOMPARE(tor.message(0).allReferences().size(), 1);
        QVERIFY(cd.errors().isEmpty());
        // A message that matches nothing is appended.
        tor.extend(message("C", "new"), cd);
        QCOMPARE(tor.messageCount(), 2);
    }

    // A line feed follows the last error too, while an empty list gives an empty text and not a
    // lone line feed.
    void conversionDataJoinsErrorsWithTrailingLineFeed()
    {
        ConversionData cd;
        QVERIFY(cd.error().isEmpty());
        cd.appendError(QStringLiteral("A"));
        cd.appendError(QStringLiteral("B"));
        QCOMPARE(cd.error(), QStringLiteral("A\nB\n"));
        QVERIFY(!cd.sortContexts());
        QVERIFY(cd.dropTags().isEmpty());
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated meta-object code has to be
// included below, after the definition it needs.
QTEST_GUILESS_MAIN(TestTranslator)
#include "tst_translator.moc"
