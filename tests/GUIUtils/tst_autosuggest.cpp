/*
 * Tests the suggestion popup of a line edit from the first key to the accepted text. Most cases
 * build a SuggestField, type through openWith() until the popup has settled, then send keys or
 * mouse events to the popup and check the field, the list and the number of searches. The field's
 * counters are fed by signals of the popup's model, so they also catch searches and items that are
 * gone from the list by the time of the check. Two cases go below the typing: one calls the
 * controller's slots directly, the other runs the search thread by itself.
 */
#include "LineEditAutoSuggest.h"
#include "LineEditAutoSuggestThread.h"
#include "LineEditAutoSuggestWidget.h"
#include "LogCapture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QThread>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A shown field with the controller attached; records what reaches the popup.
class SuggestField {
public:
    explicit SuggestField(const QStringList& candidates)
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addStretch();
        suggest = new LineEditAutoSuggest(edit);
        suggest->setPredefinedSuggests(candidates);
        // Found as a child of the edit, so the controller has to be attached first.
        popup = edit->findChild<LineEditAutoSuggestWidget*>();
        // Each search begins by emptying the list.
        QObject::connect(popup->model(), &QAbstractItemModel::modelReset, [this]() { ++searches; });
        // An item is inserted first and given its text afterwards.
        QObject::connect(popup->model(), &QAbstractItemModel::dataChanged,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    inserted << popup->topLevelItem(row)->text(0);
                }
                // Started by the first item only, so it measures the time since the first result
                // arrived, whatever follows.
                if (!sinceStart.isValid()) {
                    sinceStart.start();
                }
            });
        window.resize(300, 80);
        window.show();
    }

    QStringList items() const
    {
        QStringList texts;
        for (int i = 0; i < popup->topLevelItemCount(); ++i) {
            texts << popup->topLevelItem(i)->text(0);
        }
        return texts;
    }

    QWidget window;
    QLineEdit* edit = nullptr;
    LineEditAutoSuggest* suggest = nullptr;
    LineEditAutoSuggestWidget* popup = nullptr;
    int searches = 0;
    QStringList inserted;
    QElapsedTimer sinceStart;
};

// For "ro" the first three match at their start, "sro" matches inside and "wren" not at all, which
// gives the count of 4 used below.
const QStringList BIRDS = { "robin", "rock", "rose", "sro", "wren" };

// Types the text and waits for the popup to show the search's whole result.
void openWith(SuggestField& field, const QString& typed, int count)
{
    // A failing check here leaves only this helper, not the test that called it; that is why
    // callers look at currentTestFailed() and return themselves.
    QVERIFY(QTest::qWaitForWindowExposed(&field.window));
    QTest::keyClicks(field.edit, typed);
    QTRY_VERIFY(field.popup->isVisible());
    QTRY_COMPARE(field.popup->suggestCount(), count);
    // At most five rows are visible: with rows 20 pixels high, 4 results give 83 and 31 results
    // give 103. Waiting for this height means waiting for the end of the search, not just for its
    // items.
    QTRY_COMPARE(field.popup->maximumHeight(), field.popup->sizeHintForRow(0) * qMin(count, 5) + 3);
}

} // namespace

class TestAutoSuggest : public QObject {
    Q_OBJECT

private slots:
    void keysCloserThanThePauseStartOneSearch()
    {
        // Each shorter text matches more of these: "a" all five, "abc" three, "abcd" only the last
        // two. A search started too early would therefore leave extra entries in `inserted`.
        SuggestField field({ "a1", "ab2", "abc3", "abcd4", "xabcd5" });
        QVERIFY(QTest::qWaitForWindowExposed(&field.window));
        QElapsedTimer sinceLastKey;
        for (const char key : { 'a', 'b', 'c', 'd' }) {
            QTest::keyClick(field.edit, key);
            sinceLastKey.start();
            QTest::qWait(50);
        }
        QCOMPARE(field.searches, 0);
        QTRY_COMPARE(field.popup->suggestCount(), 2);
        // Time from the last key to the first item, found by subtracting two running clocks: 180
        // ms since the key less 60 ms since the item gives 120 ms.
        const qint64 firstResult = sinceLastKey.elapsed() - field.sinceStart.elapsed();
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY2(firstResult >= 95, qPrintable(QString::number(firstResult)));
        // Leaves time for a surplus search to show up before the counts are checked.
        QTest::qWait(300);
        QCOMPARE(field.searches, 1);
        QCOMPARE(field.inserted, QStringList({ "abcd4", "xabcd5" }));
        QVERIFY(field.popup->isVisible());
    }

    void fortyMatchesShowThirtyOneExactThenPrefixesThenInner()
    {
        QStringList candidates { "tulip" };
        QStringList expected { "ROSE" };
        for (int i = 0; i < 24; ++i) {
            candidates << QString("primrose %1").arg(i, 2, 10, QChar('0'));
        }
        for (int i = 0; i < 15; ++i) {
            candidates << QString("Rosemary %1").arg(i, 2, 10, QChar('0'));
            expected << candidates.last();
        }
        // The repeated "Rosemary 00" must appear once in the result, and "ROSE", though last, must
        // come first as the exact match regardless of case. That makes 1 exact, 15 prefix and 24
        // inner matches, 40 in all.
        candidates << "Rosemary 00"
                   << "ROSE";
        // The first 15 inner matches complete the 31 expected rows; index 0 is "tulip", so they
        // start at 1 and run from "primrose 00" to "primrose 14".
        for (int i = 0; i < 15; ++i) {
            expected << candidates.at(1 + i);
        }
        SuggestField field(candidates);
        // The search text is the typed one simplified.
        openWith(field, "rose ", 31);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(field.items(), expected);
        LineEditAutoSuggestWidget* popup = field.popup;
        QVERIFY(popup->verticalScrollBar()->isVisible());
        QCOMPARE(popup->pos(), field.edit->mapToGlobal(QPoint(0, field.edit->height())));
        QVERIFY(popup->width() >= field.edit->width());
        // Opening the list selects nothing, so Return would not replace the typed text.
        QVERIFY(popup->currentSuggest().isEmpty());
    }

    void returnTakesTheCurrentSuggestionWithoutNewSearch_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("keyboard") << "keys";
        QTest::newRow("hovered") << "hover";
        QTest::newRow("clicked") << "click";
    }

    void returnTakesTheCurrentSuggestionWithoutNewSearch()
    {
        QFETCH(QString, how);
        SuggestField field(BIRDS);
        openWith(field, "ro", 4);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(field.items(), QStringList({ "robin", "rock", "rose", "sro" }));
        // Created after the typing, so it counts only the edit signal caused by taking the
        // suggestion.
        QSignalSpy edited(field.edit, &QLineEdit::textEdited);
        LineEditAutoSuggestWidget* popup = field.popup;
        const QPoint onRock = popup->visualItemRect(popup->topLevelItem(1)).center();
        // With no current row the first Down goes to "robin", the next two to "rock" and "rose",
        // and Up returns to "rock". Both directions are covered that way.
        if (how == "keys") {
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Down);
            QTest::keyClick(popup, Qt::Key_Up);
        } else {
            // From another row, so that the pointer really moves.
            QTest::mouseMove(
                popup->viewport(), popup->visualItemRect(popup->topLevelItem(3)).center());
            QTest::mouseMove(popup->viewport(), onRock);
        }
        // The current row may change only after events have been processed, so this polls instead
        // of comparing once.
        QTRY_COMPARE(popup->currentSuggest(), QString("rock"));
        if (how == "click") {
            QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, onRock);
        } else {
            QTest::keyClick(popup, Qt::Key_Return);
        }

        QCOMPARE(field.edit->text(), QString("rock"));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0).toString(), QString("rock"));
        QVERIFY(!popup->isVisible());
        // Taking a suggestion emits textEdited just as typing does; the wait shows that this
        // signal neither starts a second search nor opens the popup again.
        QTest::qWait(300);
        QCOMPARE(field.searches, 1);
        QVERIFY(!popup->isVisible());
    }

    void returnOrEscapeWithoutChoiceKeepsTheTypedText_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
        QTest::newRow("escape") << int(Qt::Key_Escape);
    }

    void returnOrEscapeWithoutChoiceKeepsTheTypedText()
    {
        QFETCH(int, key);
        SuggestField field(BIRDS);
        openWith(field, "ro", 4);
        if (QTest::currentTestFailed()) {
            return;
        }
        QSignalSpy edited(field.edit, &QLineEdit::textEdited);
        // The key goes to the popup, which has no current row at this point, so all three keys
        // must just close it and leave "ro" in the field.
        QTest::keyClick(field.popup, Qt::Key(key));
        QVERIFY(!field.popup->isVisible());
        QCOMPARE(field.edit->text(), QString("ro"));
        QCOMPARE(edited.count(), 0);
        QTest::qWait(300);
        QCOMPARE(field.searches, 1);
    }

    void typingWhileOpenGoesToTheFieldAndRefreshesTheList()
    {
        SuggestField field(BIRDS);
        openWith(field, "ro", 4);
        if (QTest::currentTestFailed()) {
            return;
        }
        // The list would jump to "sro" if it saw the key itself.
        QTest::keyClick(field.popup, Qt::Key_S);
        QCOMPARE(field.edit->text(), QString("ros"));
        // Checked before the new search has run: the key must reach the field without moving the
        // list's selection.
        QVERIFY(field.popup->currentSuggest().isEmpty());
        QTRY_COMPARE(field.items(), QStringList({ "rose" }));
        // One search for "ro" and one for "ros".
        QCOMPARE(field.searches, 2);
    }

    void pressOutsideTheListHidesIt()
    {
        SuggestField field(BIRDS);
        openWith(field, "ro", 4);
        if (QTest::currentTestFailed()) {
            return;
        }
        LogCapture log;
        // The frame belongs to the list; presses on the rows reach its viewport instead.
        QTest::mousePress(field.popup, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
        QVERIFY(field.popup->isVisible());
        // Positions are relative to the popup, so negative coordinates lie above and to the left
        // of it.
        QTest::mousePress(field.popup, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -10));
        QVERIFY(!field.popup->isVisible());
        QCOMPARE(field.edit->text(), QString("ro"));
        // Both presses are logged, the one on the frame as well as the one outside that hides the
        // list.
        QCOMPARE(log.count(LogUtils::LogDefault, "MouseButtonPress"), 2);
    }

    void emptiedFieldHidesTheList()
    {
        SuggestField field(BIRDS);
        openWith(field, "ro", 4);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Both keys are sent to the popup and must be passed on: "ro" becomes "r", then empty.
        QTest::keyClick(field.popup, Qt::Key_Backspace);
        QTest::keyClick(field.popup, Qt::Key_Backspace);
        QCOMPARE(field.edit->text(), QString());
        QTRY_VERIFY(!field.popup->isVisible());
        QCOMPARE(field.popup->suggestCount(), 0);
    }

    void textSetByCodeStartsNoSearch()
    {
        SuggestField field(BIRDS);
        QVERIFY(QTest::qWaitForWindowExposed(&field.window));
        // QLineEdit emits textChanged but not textEdited for setText(), and only user edits may
        // start a search.
        field.edit->setText("ro");
        QTest::qWait(300);
        QCOMPARE(field.searches, 0);
        QVERIFY(!field.popup->isVisible());
    }

    void replacedSearchNeverReachesTheList()
    {
        SuggestField field({ "alpha", "beta" });
        QVERIFY(QTest::qWaitForWindowExposed(&field.window));
        // Calling the two slots by name skips the typing pause, so the test itself decides when
        // each search starts.
        QMetaObject::invokeMethod(
            field.suggest, "onTextEdited", Qt::DirectConnection, Q_ARG(QString, "al"));
        QMetaObject::invokeMethod(field.suggest, "onTimeout", Qt::DirectConnection);
        // The first search ends on its thread; its results wait in this thread's queue.
        QThread::msleep(200);
        QMetaObject::invokeMethod(
            field.suggest, "onTextEdited", Qt::DirectConnection, Q_ARG(QString, "be"));
        QMetaObject::invokeMethod(field.suggest, "onTimeout", Qt::DirectConnection);

        QTRY_COMPARE(field.items(), QStringList({ "beta" }));
        QTest::qWait(300);
        // Without this check the next one would also pass if no item had been recorded at all.
        QVERIFY(!field.inserted.isEmpty());
        QVERIFY2(!field.inserted.contains("alpha"), qPrintable(field.inserted.join(", ")));
        QCOMPARE(field.items(), QStringList({ "beta" }));
    }

    void interruptedSearchStopsWithinItsPasses()
    {
        QLineEdit edit;
        auto* suggest = new LineEditAutoSuggest(&edit);
        QMetaObject::invokeMethod(
            suggest, "onTextEdited", Qt::DirectConnection, Q_ARG(QString, "needle"));
        // One long text shared a million times: the inner-match pass alone lasts seconds.
        const QString hay(2000, QChar('h'));
        QStringList haystack;
        haystack.reserve(1000000);
        for (int i = 0; i < 1000000; ++i) {
            haystack.append(hay);
        }
        auto* search = new LineEditAutoSuggestThread;
        search->setPredefinedSuggests(haystack);
        QSignalSpy started(search, &LineEditAutoSuggestThread::searchStarted);
        QSignalSpy finished(search, &LineEditAutoSuggestThread::searchFinished);
        search->start(suggest);
        // The thread may emit before a wait() would begin, and wait() counts only later signals.
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 2000);

        QElapsedTimer sinceRequest;
        sinceRequest.start();
        search->requestInterruption();
        QVERIFY(search->wait(10000));
        // The bound is far below the length of a full pass, so it holds only if the search looks
        // for the interruption inside its passes and not just between them.
        QVERIFY2(sinceRequest.elapsed() < 250, qPrintable(QString::number(sinceRequest.elapsed())));
        // An interrupted search must not report an end, or its partial result could be taken for a
        // whole one.
        QCOMPARE(finished.count(), 0);
    }
};

// Supplies a main() with the QApplication that widgets need. It runs the private slots as tests,
// and a slot ending in _data provides the rows for the test of the same name.
QTEST_MAIN(TestAutoSuggest)
#include "tst_autosuggest.moc"
