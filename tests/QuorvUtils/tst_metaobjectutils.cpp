/*
 * Exercises helpers that work on objects through Qt's meta-object and event systems: calling
 * signals and slots named by text, filtering and replacing key events, spotting a typed sequence,
 * recognising the delete key and setting flags. Small classes record what happens to them: Editor
 * counts calls, while CustomEventCounter and KeyRecorder note the events that reach them. Failed
 * invocations are followed through the logger, whose developer warnings collect in mWarnings and
 * are cleared before a test or data row. Events sent directly arrive at once, whereas posted ones
 * and calls into another thread need an event loop.
 */
#include "EventUtils.h"
#include "FlagsUtils.h"
#include "KeyPressCheatCodeDetection.h"
#include "LogUtils.h"
#include "MetaObjectUtils.h"
#include "QObjectEventFilter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

// An editor with the kinds of methods the bindings reach by text.
class Editor : public QObject {
    Q_OBJECT

public:
    int closed = 0;
    QThread* closedIn = nullptr;
    bool ready = true;

signals:
    void modified();

public slots:
    void close()
    {
        ++closed;
        closedIn = QThread::currentThread();
    }
    void onCheckChange(bool) { }
    bool isReady() { return ready; }
};

// Sees just what a filter lets through. QObject::event() hands events from QEvent::User upwards to
// customEvent(), so the test sends those types.
class CustomEventCounter : public QObject {
public:
    QList<QEvent::Type> received;

protected:
    void customEvent(QEvent* event) override { received << event->type(); }
};

// Records the key events that get past the filters installed after it.
class KeyRecorder : public QObject {
public:
    struct Key {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    QList<Key> keys;

    // Qt asks the filter installed last first, so this one must be installed before the filter
    // under test. It returns false to let the widget handle the key as well.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            keys.append(
                { event->type(), keyEvent->key(), keyEvent->modifiers(), keyEvent->text() });
        }
        return false;
    }
};

class TestMetaObjectUtils : public QObject {
    Q_OBJECT

private:
    QStringList mWarnings;

private slots:
    void initTestCase()
    {
        connect(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log, this,
            [this](LogUtils::LogType type, const QString& text, const QString& location) {
                // Stored as location, '|' and text, so a test can check the call site with
                // startsWith.
                if (type == LogUtils::LogWarnDev) {
                    mWarnings << location + QLatin1Char('|') + text;
                }
            });
    }

    void init() { mWarnings.clear(); }

    void signalTextEmitsSignal_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("invoked");

        // SIGNAL() puts a 2 in front of the signature and SLOT() a 1. With such a prefix the
        // parentheses are removed to get the name to invoke; "modified()" has none, keeps its
        // parentheses and so matches no method, while the bare name works.
        QTest::newRow("signal macro text") << "2modified()" << true;
        QTest::newRow("blanks around and inside") << "  2 modified ( ) \t" << true;
        QTest::newRow("bare name") << "modified" << true;
        QTest::newRow("prefixless text keeps parentheses") << "modified()" << false;
        QTest::newRow("unknown method") << "2missing()" << false;
    }

    void signalTextEmitsSignal()
    {
        QFETCH(QString, method);
        QFETCH(bool, invoked);
        Editor editor;
        QSignalSpy spy(&editor, &Editor::modified);
        QCOMPARE(MetaObjectUtils::invokeSignalOrSlot(&editor, method), invoked);
        QCOMPARE(spy.count(), invoked ? 1 : 0);
        QCOMPARE(mWarnings.size(), invoked ? 0 : 1);
    }

    void failedInvokeLogsWarningWithTextAndAddress()
    {
        Editor editor;
        QVERIFY(!MetaObjectUtils::invokeSignalOrSlot(&editor, "modified()"));
        QCOMPARE(mWarnings.size(), 1);
        // The logger prints addresses as signed decimal numbers, so the expected text is built
        // from qintptr.
        const QString address = QString::number(reinterpret_cast<qintptr>(&editor));
        QVERIFY2(mWarnings[0].startsWith("MetaObjectUtils.cpp:"), qPrintable(mWarnings[0]));
        QVERIFY2(mWarnings[0].contains("] Impossible dinvoquer  modified()  sur  " + address + " "),
            qPrintable(mWarnings[0]));
    }

    void slotWithParametersCannotBeInvoked()
    {
        Editor editor;
        // The method exists by its full signature, but the invocation passes no arguments and so
        // finds no match.
        QVERIFY(MetaObjectUtils::hasMethod(&editor, "1onCheckChange(bool)"));
        QVERIFY(!MetaObjectUtils::invokeSignalOrSlot(&editor, "1onCheckChange(bool)"));
        QCOMPARE(mWarnings.size(), 1);
    }

    void slotTextRunsSlot()
    {
        Editor editor;
        QVERIFY(MetaObjectUtils::invokeSignalOrSlot(&editor, SLOT(close())));
        QCOMPARE(editor.closed, 1);
    }

    void objectInOtherThreadGetsQueuedCall()
    {
        QThread thread;
        Editor editor;
        editor.moveToThread(&thread);
        thread.start();
        // The result is true as soon as the call is queued; the slot runs later in the other
        // thread's event loop, which is why the count is polled.
        QVERIFY(MetaObjectUtils::invokeSignalOrSlot(&editor, QStringLiteral("1close()")));
        QTRY_COMPARE(editor.closed, 1);
        QCOMPARE(editor.closedIn, &thread);
        thread.quit();
        thread.wait();
    }

    void hasMethodComparesFullSignature_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("found");

        // Unlike invocation, the lookup keeps parentheses and parameter types, so "2modified"
        // isn't found. The digit prefix is optional, inherited methods count, and a missing method
        // logs no warning.
        QTest::newRow("signal text") << QByteArray("2modified()") << true;
        QTest::newRow("signal without parentheses") << QByteArray("2modified") << false;
        QTest::newRow("inherited signal") << QByteArray("destroyed()") << true;
        QTest::newRow("inherited slot") << QByteArray("1deleteLater()") << true;
        QTest::newRow("slot with parameter") << QByteArray(SLOT(onCheckChange(bool))) << true;
        QTest::newRow("blanks dropped") << QByteArray(" 1 close ( ) ") << true;
        QTest::newRow("case matters") << QByteArray("2Modified()") << false;
        QTest::newRow("missing") << QByteArray("2missing()") << false;
    }

    void hasMethodComparesFullSignature()
    {
        QFETCH(QByteArray, method);
        QFETCH(bool, found);
        Editor editor;
        QCOMPARE(MetaObjectUtils::hasMethod(&editor, method.constData()), found);
        QVERIFY(mWarnings.isEmpty());
    }

    void slotReturningBooleanGivesItsResult()
    {
        Editor editor;
        // Starts as the opposite of the expected value, so the check proves that the slot's result
        // was written.
        bool result = false;
        QVERIFY(MetaObjectUtils::invokeSlotReturningBoolean(&editor, "1isReady()", result));
        QCOMPARE(result, true);
        editor.ready = false;
        QVERIFY(MetaObjectUtils::invokeSlotReturningBoolean(&editor, "isReady", result));
        QCOMPARE(result, false);
    }

    void slotReturningBooleanFailureKeepsResult_data()
    {
        QTest::addColumn<QString>("method");

        QTest::newRow("signal prefix is not removed") << "2modified()";
        QTest::newRow("slot returning nothing") << "1close()";
        QTest::newRow("unknown slot") << "1missing()";
    }

    void slotReturningBooleanFailureKeepsResult()
    {
        QFETCH(QString, method);
        Editor editor;
        // A failing call must leave this alone; starting with true exposes a reset to false.
        bool result = true;
        QVERIFY(!MetaObjectUtils::invokeSlotReturningBoolean(&editor, method, result));
        QCOMPARE(result, true);
        QCOMPARE(mWarnings.size(), 1);
    }

    void filterUsesDecisionFunctionAndDiesWithObject()
    {
        auto* watched = new CustomEventCounter;
        QList<QEvent::Type> seen;
        // Returning true stops an event. QEvent::User is swallowed and User + 1 passes, so seen
        // holds both while watched->received holds just the second.
        QObjectEventFilter::filter(watched, [&](QObject* object, QEvent* event) {
            seen << event->type();
            return object == watched && event->type() == QEvent::User;
        });
        QCOMPARE(watched->findChildren<QObjectEventFilter*>().size(), 1);
        QEvent swallowed(QEvent::User);
        QEvent passed(QEvent::Type(QEvent::User + 1));
        QCoreApplication::sendEvent(watched, &swallowed);
        QCoreApplication::sendEvent(watched, &passed);
        QCOMPARE(seen, QList<QEvent::Type>({ QEvent::User, QEvent::Type(QEvent::User + 1) }));
        QCOMPARE(watched->received, QList<QEvent::Type>({ QEvent::Type(QEvent::User + 1) }));
        // QPointer turns null when its object is destroyed, which shows that deleting the watched
        // object takes the filter along.
        QPointer<QObjectEventFilter> filter = watched->findChild<QObjectEventFilter*>();
        delete watched;
        QVERIFY(filter.isNull());
    }

    void filterWithoutFunctionLetsEventsPass()
    {
        QObject watched;
        QObjectEventFilter filter(&watched);
        QEvent event(QEvent::User);
        QVERIFY(!filter.eventFilter(&watched, &event));
    }

    void commaKeyBecomesPeriodKey()
    {
        QLineEdit edit;
        KeyRecorder recorder;
        edit.installEventFilter(&recorder);
        QObjectEventFilter::filter(&edit, QObjectEventFilter::inputKeyReplacement(",", "."));

        QTest::keyClick(&edit, ',', Qt::KeypadModifier);
        // The typed comma is swallowed at once, but its replacement arrives through the event
        // queue, so the recorder stays empty until processEvents().
        QVERIFY(recorder.keys.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(recorder.keys.size(), 2);
        QCOMPARE(recorder.keys[0].type, QEvent::KeyPress);
        QCOMPARE(recorder.keys[1].type, QEvent::KeyRelease);
        for (const KeyRecorder::Key& key : qAsConst(recorder.keys)) {
            QCOMPARE(key.key, int(Qt::Key_Period));
            QCOMPARE(key.modifiers, Qt::KeyboardModifiers(Qt::KeypadModifier));
            QCOMPARE(key.text, QStringLiteral("."));
        }

        for (char typed : { '1', ',', '5', 'a' }) {
            QTest::keyClick(&edit, typed);
            // Delivering the queued period before the next key keeps the order; otherwise 5 would
            // come in ahead of it. The leading period of ".1.5a" stems from the keypad click
            // above.
            QCoreApplication::processEvents();
        }
        QCOMPARE(edit.text(), QStringLiteral(".1.5a"));
    }

    void typedSequenceIsDetected_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("detections");

        QTest::newRow("in a row") << QStringList({ "a", "b", "c" }) << 1;
        QTest::newRow("mixed case") << QStringList({ "A", "b", "C" }) << 1;
        QTest::newRow("twice") << QStringList({ "a", "b", "c", "a", "b", "c" }) << 2;
        QTest::newRow("wrong character between") << QStringList({ "a", "x", "b", "c" }) << 0;
        // The second a breaks the sequence without starting a new one, so b and c then find no
        // match.
        QTest::newRow("first letter twice") << QStringList({ "a", "a", "b", "c" }) << 0;
        QTest::newRow("keys without text change nothing")
            << QStringList({ "a", "", "b", "c" }) << 1;
        // "bx" holds two characters and is ignored like an empty text, leaving the progress made
        // with a in place.
        QTest::newRow("composed input changes nothing")
            << QStringList({ "a", "bx", "b", "c" }) << 1;
    }

    void typedSequenceIsDetected()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, detections);
        QObject watched;
        // Constructing the detector with the watched object is enough for it to receive the
        // events; the test installs no filter itself.
        auto* detector = new KeyPressCheatCodeDetection(&watched);
        detector->setKey(QStringLiteral("abc"));
        QSignalSpy spy(detector, &KeyPressCheatCodeDetection::keyDetected);
        for (const QString& text : qAsConst(typed)) {
            const int key = text.isEmpty() ? Qt::Key_Shift : Qt::Key_A;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
            // The release carries the same text and must not count. If it did, a would arrive
            // twice and break the sequence, as in the row with the first letter twice.
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(&watched, &press);
            QCoreApplication::sendEvent(&watched, &release);
        }
        QCOMPARE(spy.count(), detections);
    }

    void detectorWithoutKeyNeverSignals()
    {
        QObject watched;
        auto* detector = new KeyPressCheatCodeDetection(&watched);
        QSignalSpy spy(detector, &KeyPressCheatCodeDetection::keyDetected);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        QCoreApplication::sendEvent(&watched, &press);
        QCOMPARE(spy.count(), 0);
    }

    void deleteKeyIsRecognised_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("isDelete");

        QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << true;
        QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << true;
        // Whether Alt+Backspace deletes depends on the platform's key bindings, so Qt is asked for
        // the expected value. Plain backspace counts as delete whatever the bindings say.
        QTest::newRow("backspace with alt")
            << int(Qt::Key_Backspace) << int(Qt::AltModifier)
            << QKeySequence::keyBindings(QKeySequence::Delete)
                   .contains(QKeySequence(Qt::Key_Backspace | Qt::AltModifier));
        QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
    }

    void deleteKeyIsRecognised()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, isDelete);
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(EventUtils::match_KeyDelete(&event), isDelete);
    }

    void itemFlagIsSetAndCleared()
    {
        // setFlag() changes its first argument in place and leaves other bits alone: 32 becomes 32
        // | 2 = 34, then 34 without 32 is 2.
        Qt::ItemFlags flags = Qt::ItemIsEnabled;
        FlagsUtils::setFlag(flags, Qt::ItemIsEditable, true);
        QCOMPARE(flags, Qt::ItemIsEnabled | Qt::ItemIsEditable);
        FlagsUtils::setFlag(flags, Qt::ItemIsEnabled, false);
        QCOMPARE(flags, Qt::ItemFlags(Qt::ItemIsEditable));
    }
};

// Unlike the guiless variant, this creates the application object that QLineEdit and the platform
// key bindings need.
QTEST_MAIN(TestMetaObjectUtils)
#include "tst_metaobjectutils.moc"
