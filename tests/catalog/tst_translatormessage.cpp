/*
 * Checks a single catalogue entry apart from any catalogue: its defaults, its translations, its
 * list of source locations and its extras, then the key wrappers that decide which entries count
 * as equal, and last the text that dump() prints. An entry keeps one primary location, read
 * through fileName() and lineNumber(), and further ones behind it. Several tests turn on an empty
 * primary file name, which makes allReferences() return nothing. For the keys, equality and hash
 * are tested together because a hash lookup relies on both.
 */
#include "TranslatorMessage.h"

#include <QtTest>

typedef TranslatorMessage::Reference Ref;
typedef TranslatorMessage::References Refs;
// Lets a list of references travel in a QVariant, which is how addColumn() and QFETCH carry the
// values of a row.
Q_DECLARE_METATYPE(Refs)

class TestTranslatorMessage : public QObject {
    Q_OBJECT

private slots:
    void newMessageIsUnfinishedWithoutTranslationOrLocation()
    {
        const TranslatorMessage msg;
        QCOMPARE(msg.type(), TranslatorMessage::Unfinished);
        // -1 stands for no line; 0 would read like a real value.
        QCOMPARE(msg.lineNumber(), -1);
        QVERIFY(msg.translations().isEmpty());
        QVERIFY(msg.translation().isEmpty());
        QVERIFY(!msg.isTranslated());
        QVERIFY(msg.allReferences().isEmpty());
        QVERIFY(!msg.isPlural());
    }

    // The file and line passed here become the one entry of allReferences(). The constructor has
    // no parameter for the id, so that starts empty and needs setId().
    void fullConstructorSetsPrimaryLocation()
    {
        const TranslatorMessage msg(QStringLiteral("Ctx"), QStringLiteral("Src"),
            QStringLiteral("Cmt"), QStringLiteral("ud"), QStringLiteral("a.cpp"), 7,
            QStringList { QStringLiteral("T") }, TranslatorMessage::Finished, true);
        QCOMPARE(msg.context(), QStringLiteral("Ctx"));
        QCOMPARE(msg.comment(), QStringLiteral("Cmt"));
        QCOMPARE(msg.userData(), QStringLiteral("ud"));
        QCOMPARE(msg.allReferences(), Refs { Ref(QStringLiteral("a.cpp"), 7) });
        QCOMPARE(msg.translation(), QStringLiteral("T"));
        QCOMPARE(msg.type(), TranslatorMessage::Finished);
        QVERIFY(msg.isPlural());
        QVERIFY(msg.id().isEmpty());
    }

    // translation() returns the first form, while isTranslated() asks whether at least one form
    // has text. With an empty first form and "x" as the second, the former is empty and the latter
    // true. The type, 0 for unfinished and 1 for finished, has no influence.
    void translatedLooksAtTextsOnly_data()
    {
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("translated");
        QTest::newRow("one empty text") << QStringList { QString() } << 1 << QString() << false;
        QTest::newRow("second form only")
            << QStringList { QString(), QStringLiteral("x") } << 0 << QString() << true;
        QTest::newRow("unfinished with text")
            << QStringList { QStringLiteral("y") } << 0 << QStringLiteral("y") << true;
        QTest::newRow("finished without texts") << QStringList() << 1 << QString() << false;
    }
    void translatedLooksAtTextsOnly()
    {
        QFETCH(QStringList, translations);
        QFETCH(int, type);
        TranslatorMessage msg;
        msg.setTranslations(translations);
        msg.setType(TranslatorMessage::Type(type));
        QTEST(msg.translation(), "first");
        QTEST(msg.isTranslated(), "translated");
    }

    // The call replaces the whole list: two forms become one empty text. The size is 1 and not 0,
    // yet the message still counts as untranslated.
    void setTranslationKeepsExactlyOneText()
    {
        TranslatorMessage msg;
        msg.setTranslations({ QStringLiteral("a"), QStringLiteral("b") });
        msg.setTranslation(QString());
        QCOMPARE(msg.translations().size(), 1);
        QVERIFY(!msg.isTranslated());
    }

    // Rows list what is added and what must remain, in order. Two references are the same when
    // both file and line agree, so a.cpp:10 and a.cpp:11 are kept side by side.
    void referenceOperations_data()
    {
        QTest::addColumn<Refs>("added");
        QTest::addColumn<bool>("unique");
        QTest::addColumn<Refs>("expected");
        const Ref a10(QStringLiteral("a.cpp"), 10);
        const Ref a11(QStringLiteral("a.cpp"), 11);
        const Ref b10(QStringLiteral("b.cpp"), 10);
        QTest::newRow("uniq skips primary") << Refs { a10, a10 } << true << Refs { a10 };
        QTest::newRow("uniq adds other line") << Refs { a10, a11 } << true << Refs { a10, a11 };
        // The second b.cpp:10 equals an entry behind the primary one, so the search for doubles
        // has to cover the further locations as well.
        QTest::newRow("uniq skips further one")
            << Refs { a10, b10, a11, b10 } << true << Refs { a10, b10, a11 };
        QTest::newRow("plain add keeps doubles") << Refs { a10, a10 } << false << Refs { a10, a10 };
        QTest::newRow("first add with empty file fills primary")
            << Refs { Ref(QString(), 3), a10 } << false << Refs { a10 };
    }
    void referenceOperations()
    {
        QFETCH(Refs, added);
        QFETCH(bool, unique);
        TranslatorMessage msg;
        for (const Ref& ref : added) {
            if (unique)
                msg.addReferenceUniq(ref.fileName(), ref.lineNumber());
            else
                msg.addReference(ref.fileName(), ref.lineNumber());
        }
        QTEST(msg.allReferences(), "expected");
    }

    // An empty primary file name means that there are no locations, so b.cpp:2 is not returned
    // although it was passed in. The line number of the first reference can still be read.
    void setReferencesWithEmptyFirstFileHidesTheRest()
    {
        TranslatorMessage msg;
        msg.setReferences({ Ref(QString(), 1), Ref(QStringLiteral("b.cpp"), 2) });
        QVERIFY(msg.allReferences().isEmpty());
        QCOMPARE(msg.lineNumber(), 1);
        // The hidden location comes back once a primary one exists.
        msg.setReferences({ Ref(QStringLiteral("a.cpp"), 1), Ref(QStringLiteral("b.cpp"), 2) });
        QCOMPARE(msg.allReferences().size(), 2);
        // An empty list also resets the primary location, with the line going back to -1.
        msg.setReferences(Refs());
        QVERIFY(msg.fileName().isEmpty());
        QCOMPARE(msg.lineNumber(), -1);
        QVERIFY(msg.allReferences().isEmpty());
    }

    void extrasOfAbsentKeysAreEmpty()
    {
        TranslatorMessage msg;
        QVERIFY(msg.extra(QStringLiteral("k")).isEmpty());
        // Removing a key that was never set must do nothing, and neither this call nor the read
        // before it may leave an empty entry behind.
        msg.unsetExtra(QStringLiteral("k"));
        QVERIFY(msg.extras().isEmpty());
        msg.setExtra(QStringLiteral("k"), QStringLiteral("1"));
        // A second value for the same key replaces the first.
        msg.setExtra(QStringLiteral("k"), QStringLiteral("2"));
        QVERIFY(msg.hasExtra(QStringLiteral("k")));
        QCOMPARE(msg.extra(QStringLiteral("k")), QStringLiteral("2"));
        msg.unsetExtra(QStringLiteral("k"));
        QVERIFY(!msg.hasExtra(QStringLiteral("k")));
    }

    // With an empty source both messages are comments on a context, and one context has one such
    // comment. The comment text is therefore left out of the comparison: "c1" and "other" are
    // equal there, but differ once the source is "src".
    void contentKeyIgnoresCommentOfContextComments_data()
    {
        QTest::addColumn<QString>("context2");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("comment2");
        QTest::addColumn<bool>("equal");
        QTest::newRow("context comments") << "C" << QString() << "other" << true;
        QTest::newRow("same source other comment") << "C"
                                                   << "src"
                                                   << "other" << false;
        QTest::newRow("same source same comment") << "C"
                                                  << "src"
                                                  << "c1" << true;
        QTest::newRow("other context") << "D" << QString() << "c1" << false;
    }
    void contentKeyIgnoresCommentOfContextComments()
    {
        QFETCH(QString, context2);
        QFETCH(QString, source);
        QFETCH(QString, comment2);
        QFETCH(bool, equal);
        const TranslatorMessage a(
            QStringLiteral("C"), source, QStringLiteral("c1"), QString(), QString(), -1);
        const TranslatorMessage b(context2, source, comment2, QString(), QString(), -1);
        const TranslatorMessageContentPtr ka(a), kb(b);
        QCOMPARE(ka == kb, equal);
        // Equal keys need equal hashes or a lookup would miss them. Unequal keys may share a hash,
        // so nothing is asked of them.
        if (equal)
            QCOMPARE(qHash(ka), qHash(kb));
    }

    // The context is compared with regard to case, so "Dialog" and "dialog" are two keys until the
    // second is renamed.
    void keysCompareExactly()
    {
        TranslatorMessage a(
            QStringLiteral("Dialog"), QStringLiteral("s"), QString(), QString(), QString(), -1);
        TranslatorMessage b(
            QStringLiteral("dialog"), QStringLiteral("s"), QString(), QString(), QString(), -1);
        QVERIFY(!(TMMKey(a) == TMMKey(b)));
        b.setContext(QStringLiteral("Dialog"));
        QVERIFY(TMMKey(a) == TMMKey(b));
        QCOMPARE(qHash(TMMKey(a)), qHash(TMMKey(b)));

        // The id wrapper looks at the id alone: different ids make the messages unequal, and once
        // the ids agree a different source text does not matter.
        a.setId(QStringLiteral("x"));
        b.setId(QStringLiteral("y"));
        QVERIFY(!(TranslatorMessageIdPtr(a) == TranslatorMessageIdPtr(b)));
        b.setId(QStringLiteral("x"));
        b.setSourceText(QStringLiteral("other"));
        QVERIFY(TranslatorMessageIdPtr(a) == TranslatorMessageIdPtr(b));
    }

    void dumpWritesEveryLabelInOrder()
    {
        TranslatorMessage msg(QStringLiteral("Ctx"), QStringLiteral("Src"), QString(), QString(),
            QStringLiteral("f.cpp"), 3);
        // A lambda without captures is needed to convert to the plain function pointer that
        // qInstallMessageHandler() takes, so the text is collected in a static. It outlives the
        // call and is cleared first.
        static QString captured;
        captured.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { captured += text; });
        msg.dump();
        // The old handler goes back before the first check. A failing check leaves the function at
        // once, and test output would then still go into the string.
        qInstallMessageHandler(previous);
        const QStringList labels { "Id", "Context", "Source", "Comment", "UserData", "ExtraComment",
            "TranslatorComment", "Translations", "FileName", "LineNumber", "Type", "Plural",
            "Extra" };
        // Searching starts one past the previous hit, so a label that is absent or out of order
        // gives -1 and fails the check. Starting from -1 makes the first search begin at 0.
        int at = -1;
        for (const QString& label : labels) {
            // The line feed in front keeps "Comment" from matching inside "ExtraComment". Labels
            // are padded to 18 columns, so "LineNumber" is followed by eight spaces before the
            // colon.
            const int next = captured.indexOf(
                QLatin1Char('\n') + label.leftJustified(18, QLatin1Char(' ')) + ": ", at + 1);
            QVERIFY2(next > at, qPrintable(label));
            at = next;
        }
        QVERIFY(captured.contains(QStringLiteral(": \"Ctx\"")));
        QVERIFY(captured.contains(QStringLiteral("LineNumber        : 3")));
    }
};

QTEST_GUILESS_MAIN(TestTranslatorMessage)
#include "tst_translatormessage.moc"
