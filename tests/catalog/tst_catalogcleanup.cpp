/*
 * Checks the cleanup steps a catalogue goes through in memory: removing one kind of message,
 * emptying translations, folding references, merging duplicates and fitting translations to a
 * number of plural forms. A typical test appends a few messages made by one helper, runs a single
 * operation and compares the order, types, texts or references that remain. Data-driven tests take
 * their rows from the slot of the same name with the suffix _data. The tests share no state, so
 * each can run alone.
 */
#include "Translator.h"

#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

// The context is Ctx for every message, so the source text is what tells two of them apart until a
// test sets an id. Without a translations argument the message carries none, which the duplicate
// tests use as a gap to be filled.
TranslatorMessage message(const QString& source, TranslatorMessage::Type type,
    const QStringList& translations = {}, bool plural = false)
{
    TranslatorMessage msg(
        "Ctx", source, QString(), QString(), QString(), -1, translations, type, plural);
    return msg;
}

// Lists the source texts in catalogue order, so one comparison shows both which messages survived
// and that their order did not change.
QStringList sourcesOf(const Translator& tor)
{
    QStringList sources;
    for (int i = 0; i < tor.messageCount(); ++i)
        sources.append(tor.message(i).sourceText());
    return sources;
}

// Everything written to the standard error stream while the function runs.
template <typename Function> QByteArray capturedStderr(Function function)
{
    QTemporaryFile file;
    if (!file.open())
        return QByteArray();
    // Text buffered before the redirection belongs to the real stream; without this flush it would
    // end up in the capture.
    fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    function();
    // Flushes while the descriptor still points to the file, otherwise buffered output of the
    // function would go to the real stream and be missing from the result.
    fflush(stderr);
    // Restores the real stream before the saved descriptor is closed; later messages of the test
    // run would otherwise disappear into the temporary file.
    dup2(saved, STDERR_FILENO);
    close(saved);
    // The descriptor made by dup2() shares its offset with the file's own, so after writing it
    // stands behind the captured text and reading has to go back to 0.
    file.seek(0);
    return file.readAll();
}

} // namespace

class TestCatalogCleanup : public QObject {
    Q_OBJECT

private slots:
    void stripRemovesOneKindAndKeepsOrder_data();
    void stripRemovesOneKindAndKeepsOrder();
    void stripIdenticalKeepsPluralForms();
    void stripMakesIndexesStale();
    void dropTranslationsKeepsObsoleteTypes();
    void dropUiLinesFoldsFormLocations();
    void duplicatesMergeIntoTheFirst();
    void duplicatesWithDifferentIdsStay();
    void duplicateIdIsTakenOverByContent();
    void duplicatesAreReportedOnStandardError();
    void fileNamesBecomeAbsolute();
    void normalizedTranslationsFitTheCount();
    void translationsAreFittedToTheLanguage_data();
    void translationsAreFittedToTheLanguage();
};

// Each row names an operation and the sources expected to remain from the seven messages that the
// test appends.
void TestCatalogCleanup::stripRemovesOneKindAndKeepsOrder_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("kept");

    // Vanished messages go together with the obsolete ones.
    QTest::newRow("obsolete") << "obsolete"
                              << QStringList { "unfinished", "finished", "plural",
                                     "QT_VERDAN_INTERNAL_CONTEXT_COMMENT", "same" };
    // Removal goes by type alone: "plural" and "same" are finished too and leave along with
    // "finished".
    QTest::newRow("finished") << "finished"
                              << QStringList { "unfinished", "vanished", "obsolete",
                                     "QT_VERDAN_INTERNAL_CONTEXT_COMMENT" };
    // Only the message whose source is the special context comment marker is removed.
    QTest::newRow("empty contexts")
        << "contexts"
        << QStringList { "unfinished", "finished", "vanished", "obsolete", "plural", "same" };
    QTest::newRow("non-plural") << "nonplural" << QStringList { "plural" };
    // Only "same" has a translation equal to its source. Messages without a translation do not
    // count as identical and stay.
    QTest::newRow("identical source")
        << "identical"
        << QStringList { "unfinished", "finished", "vanished", "obsolete", "plural",
               "QT_VERDAN_INTERNAL_CONTEXT_COMMENT" };
}

void TestCatalogCleanup::stripRemovesOneKindAndKeepsOrder()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, kept);

    Translator tor;
    tor.append(message("unfinished", TranslatorMessage::Unfinished));
    tor.append(message("finished", TranslatorMessage::Finished, { "fertig" }));
    tor.append(message("vanished", TranslatorMessage::Vanished, { "weg" }));
    tor.append(message("obsolete", TranslatorMessage::Obsolete));
    tor.append(message("plural", TranslatorMessage::Finished, { "a", "b" }, true));
    tor.append(message("QT_VERDAN_INTERNAL_CONTEXT_COMMENT", TranslatorMessage::Unfinished));
    tor.append(message("same", TranslatorMessage::Finished, { "same" }));

    // The last branch takes every name not listed above it, so a new operation needs its own
    // branch before it, or its row would run the identical-source strip.
    if (operation == "obsolete")
        tor.stripObsoleteMessages();
    else if (operation == "finished")
        tor.stripFinishedMessages();
    else if (operation == "contexts")
        tor.stripEmptyContexts();
    else if (operation == "nonplural")
        tor.stripNonPluralForms();
    else
        tor.stripIdenticalSourceTranslations();
    QCOMPARE(sourcesOf(tor), kept);
}

// Both plural forms equal the source here, yet the message stays: the identical-source strip
// applies to singular messages only.
void TestCatalogCleanup::stripIdenticalKeepsPluralForms()
{
    Translator tor;
    tor.append(message("%n", TranslatorMessage::Finished, { "%n", "%n" }, true));
    tor.stripIdenticalSourceTranslations();
    QCOMPARE(tor.messageCount(), 1);
}

void TestCatalogCleanup::stripMakesIndexesStale()
{
    Translator tor;
    tor.append(message("a", TranslatorMessage::Obsolete));
    tor.append(message("b", TranslatorMessage::Finished));
    // This lookup has to come before the strip. It makes the catalogue answer with position 1
    // first, so a remembered position would show up below, where "b" has moved to 0 and "a" must
    // no longer be found.
    QCOMPARE(tor.find(message("b", TranslatorMessage::Finished)), 1);
    tor.stripObsoleteMessages();
    QCOMPARE(tor.find(message("b", TranslatorMessage::Finished)), 0);
    QCOMPARE(tor.find(message("a", TranslatorMessage::Obsolete)), -1);
}

// Finished messages fall back to unfinished, while vanished and obsolete ones keep their type. All
// are left with a single empty translation, even the plural one that had two.
void TestCatalogCleanup::dropTranslationsKeepsObsoleteTypes()
{
    Translator tor;
    tor.append(message("f", TranslatorMessage::Finished, { "x" }));
    tor.append(message("v", TranslatorMessage::Vanished, { "y" }));
    tor.append(message("o", TranslatorMessage::Obsolete, { "z" }));
    tor.append(message("p", TranslatorMessage::Finished, { "1", "2" }, true));
    tor.dropTranslations();

    // Expected types in the order the messages were appended; the loop pairs them by index.
    const QList<TranslatorMessage::Type> types = { TranslatorMessage::Unfinished,
        TranslatorMessage::Vanished, TranslatorMessage::Obsolete, TranslatorMessage::Unfinished };
    for (int i = 0; i < tor.messageCount(); ++i) {
        QCOMPARE(tor.message(i).type(), types.at(i));
        QCOMPARE(tor.message(i).translations(), QStringList { QString() });
    }
}

void TestCatalogCleanup::dropUiLinesFoldsFormLocations()
{
    TranslatorMessage msg = message("a", TranslatorMessage::Finished);
    msg.addReference("form.ui", 10);
    msg.addReference("form.ui", 20);
    msg.addReference("main.qml", 5);
    msg.addReference("old.jui", 3);
    msg.addReference("form.UI", 7);
    Translator tor;
    tor.append(msg);
    tor.dropUiLines();

    using Ref = TranslatorMessage::Reference;
    // The outer parentheses are needed because the preprocessor would take the commas inside the
    // braces as separators of macro arguments.
    QCOMPARE(tor.message(0).allReferences(),
        (TranslatorMessage::References {
            Ref("form.ui", -1), Ref("main.qml", 5), Ref("old.jui", -1), Ref("form.UI", 7) }));
}

// The first "dup" keeps its place at index 1 and has no translation, so it takes "doppelt" from
// the next one. The third finds that gap filled and its "later" is lost.
void TestCatalogCleanup::duplicatesMergeIntoTheFirst()
{
    Translator tor;
    tor.append(message("other", TranslatorMessage::Finished, { "x" }));
    tor.append(message("dup", TranslatorMessage::Unfinished));
    tor.append(message("dup", TranslatorMessage::Finished, { "doppelt" }));
    tor.append(message("dup", TranslatorMessage::Finished, { "later" }));

    const Translator::Duplicates dups = tor.resolveDuplicates();
    QCOMPARE(sourcesOf(tor), (QStringList { "other", "dup" }));
    QCOMPARE(tor.message(1).translations(), QStringList { "doppelt" });
    // The result names the surviving message by its index, not the removed ones at 2 and 3.
    QCOMPARE(dups.contentDuplicates, QSet<int> { 1 });
    QVERIFY(dups.idDuplicates.isEmpty());
    // Lookups must still work after the merge and give the survivor's position.
    QCOMPARE(tor.find(message("dup", TranslatorMessage::Finished)), 1);
}

// Equal content does not merge when both messages have an id and the ids differ, so A and B both
// stay. The third message shares id A and merges into index 0 in spite of its other source: the
// source "same" remains and the missing translation becomes "t".
void TestCatalogCleanup::duplicatesWithDifferentIdsStay()
{
    Translator tor;
    TranslatorMessage a = message("same", TranslatorMessage::Finished);
    a.setId("A");
    TranslatorMessage b = a;
    b.setId("B");
    TranslatorMessage a2 = message("changed", TranslatorMessage::Finished, { "t" });
    a2.setId("A");
    tor.append(a);
    tor.append(b);
    tor.append(a2);

    const Translator::Duplicates dups = tor.resolveDuplicates();
    QCOMPARE(sourcesOf(tor), (QStringList { "same", "same" }));
    QCOMPARE(dups.idDuplicates, QSet<int> { 0 });
    QCOMPARE(tor.message(0).translations(), QStringList { "t" });
}

// Follows a chain of two merges. The second message matches the first by content and hands over
// its id, while the first keeps its own translation. Only because of that id does the third
// message, with another source, match as well, so index 0 appears in both sets.
void TestCatalogCleanup::duplicateIdIsTakenOverByContent()
{
    Translator tor;
    tor.append(message("same", TranslatorMessage::Finished, { "kept" }));
    TranslatorMessage withId = message("same", TranslatorMessage::Finished, { "dropped" });
    withId.setId("ID1");
    tor.append(withId);
    TranslatorMessage againId = message("other", TranslatorMessage::Finished);
    againId.setId("ID1");
    tor.append(againId);

    const Translator::Duplicates dups = tor.resolveDuplicates();
    QCOMPARE(tor.messageCount(), 1);
    QCOMPARE(tor.message(0).id(), QString("ID1"));
    QCOMPARE(tor.message(0).translations(), QStringList { "kept" });
    QCOMPARE(dups.contentDuplicates, QSet<int> { 0 });
    QCOMPARE(dups.idDuplicates, QSet<int> { 0 });
}

void TestCatalogCleanup::duplicatesAreReportedOnStandardError()
{
    Translator tor;
    TranslatorMessage msg = message("dup", TranslatorMessage::Finished);
    msg.setComment("note");
    tor.append(msg);
    Translator::Duplicates dups;
    // The set is filled by hand: the report needs only indexes into this catalogue, and 0 is the
    // single message.
    dups.contentDuplicates.insert(0);

    // With nothing to report there is no output at all, even in verbose mode.
    QCOMPARE(capturedStderr([&] { tor.reportDuplicates(Translator::Duplicates(), "a.po", true); }),
        QByteArray());
    QCOMPARE(capturedStderr([&] { tor.reportDuplicates(dups, "a.po", false); }),
        QByteArray("Warning: dropping duplicate messages in 'a.po'\n"
                   "(try -verbose for more info).\n"));
    QCOMPARE(capturedStderr([&] { tor.reportDuplicates(dups, "a.po", true); }),
        QByteArray("Warning: dropping duplicate messages in 'a.po':\n"
                   "\n* Context: Ctx\n* Source: dup\n* Comment: note\n\n"));
}

// A relative name is joined to the given folder and an absolute one stays as it is. The repeated
// reference is kept, unlike in dropUiLines(), which folds equal ones.
void TestCatalogCleanup::fileNamesBecomeAbsolute()
{
    TranslatorMessage msg = message("a", TranslatorMessage::Finished);
    msg.addReference("src/main.cpp", 1);
    msg.addReference("/abs/other.cpp", 2);
    msg.addReference("src/main.cpp", 1);
    Translator tor;
    tor.append(msg);
    tor.makeFileNamesAbsolute(QDir("/project"));

    using Ref = TranslatorMessage::Reference;
    QCOMPARE(tor.message(0).allReferences(),
        (TranslatorMessage::References { Ref("/project/src/main.cpp", 1), Ref("/abs/other.cpp", 2),
            Ref("/project/src/main.cpp", 1) }));
}

// Four forms are cut to two or padded with empty texts to six. A singular message gets exactly one
// text whatever the count, here 3.
void TestCatalogCleanup::normalizedTranslationsFitTheCount()
{
    const TranslatorMessage plural
        = message("p", TranslatorMessage::Finished, { "1", "2", "3", "4" }, true);
    QCOMPARE(Translator::normalizedTranslations(plural, 2), (QStringList { "1", "2" }));
    QCOMPARE(Translator::normalizedTranslations(plural, 6),
        (QStringList { "1", "2", "3", "4", "", "" }));
    const TranslatorMessage single = message("s", TranslatorMessage::Finished);
    QCOMPARE(Translator::normalizedTranslations(single, 3), QStringList { QString() });
    // The function returns a new list; the message passed in still has its four forms.
    QCOMPARE(plural.translations().size(), 4);
}

void TestCatalogCleanup::translationsAreFittedToTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("single");
    QTest::addColumn<QStringList>("plural");
    QTest::addColumn<bool>("reported");

    // The same three forms that the test appends, expected back wherever the number of forms is
    // not known.
    const QStringList three = { "1", "2", "3" };
    QTest::newRow("more forms are padded")
        << "ar" << QStringList { "s" } << QStringList { "1", "2", "3", "", "", "" } << false;
    QTest::newRow("fewer forms are cut and reported")
        << "de" << QStringList { "s" } << QStringList { "1", "2" } << true;
    QTest::newRow("no language keeps plural forms") << "" << QStringList { "s" } << three << false;
    QTest::newRow("unknown language keeps plural forms")
        << "tlh" << QStringList { "s" } << three << false;
    // The surplus singular text is dropped and reported although the plural message is left alone.
    QTest::newRow("a second singular text goes") << "" << QStringList { "s", "t" } << three << true;
}

void TestCatalogCleanup::translationsAreFittedToTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, single);
    QFETCH(QStringList, plural);
    QFETCH(bool, reported);

    Translator tor;
    tor.setLanguageCode(language);
    tor.append(message("p", TranslatorMessage::Finished, { "1", "2", "3" }, true));
    tor.append(message("s", TranslatorMessage::Finished, single));
    ConversionData cd;
    tor.normalizeTranslations(cd);
    QCOMPARE(tor.message(0).translations(), plural);
    QCOMPARE(tor.message(1).translations(), QStringList { "s" });
    // One wording covers both kinds of loss, cut plural forms and a dropped singular text. Padding
    // loses nothing and stays silent.
    if (reported) {
        QCOMPARE(cd.errors(),
            QStringList { "Removed plural forms as the target language has less forms.\n"
                          "If this sounds wrong, possibly the target language is not set or "
                          "recognized." });
    } else {
        QVERIFY(cd.errors().isEmpty());
    }
}

// The test class is defined in this source file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestCatalogCleanup)
#include "tst_catalogcleanup.moc"
