/*
 * Runs small jobs through ThreadWorkerDialog::exec(), which blocks until the job is over, and
 * checks the result map, the timing and what the dialog shows meanwhile. A job gets its input from
 * the map and writes its results into the same map, which the test reads after exec() returns.
 * Since the test function is stuck in exec(), timers started beforehand do the looking and
 * clicking from inside the dialog's event loop. Their delays are chosen around the 250 ms after
 * which the panel appears.
 */
#include "Label.h"
#include "LoaderWidget.h"
#include "ThreadWorkerDialog.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QtTest>

namespace {

using Params = QMap<QString, QVariant>;

// Sleeps "sleep_ms", then writes "done"; with "wait_interrupt" it runs until the
// interruption request instead.
void job(Params& map, ThreadWorker* worker)
{
    // Sent as soon as the job starts, well before the panel exists, so the dialog has to keep the
    // text until it can show it.
    if (map.value("report").toBool()) {
        worker->emitThreadProgress("Reading the project", "detail");
    }
    if (map.value("wait_interrupt").toBool()) {
        // Interruption is cooperative: the request just sets a flag, and the job ends because it
        // polls that flag every 5 ms.
        while (!worker->isInterruptionRequested()) {
            QThread::msleep(5);
        }
        map["interrupted"] = true;
    }
    // A missing "sleep_ms" reads as 0, so a job that waited for the interruption goes straight on.
    QThread::msleep(map.value("sleep_ms").toInt());
    map["done"] = true;
    // True when the job ran outside the GUI thread, which is the thread qApp lives in.
    map["thread"] = QThread::currentThread() != qApp->thread();
}

void plainJob(Params& map)
{
    map["sum"] = map.value("a").toInt() + map.value("b").toInt();
}

// What lookAt() found. The defaults also stand for a timer that never fired, so a test that
// expects the panel fails in that case too.
struct Seen {
    bool panel = false;
    QString text;
    bool bar = false;
    bool cancel = false;
    int width = 0;
};

// Looks at the dialog once, `atMs` after the call.
void lookAt(ThreadWorkerDialog* d, int atMs, Seen* seen)
{
    // With d as context, the timer is dropped if the dialog is destroyed first. It fires while
    // exec() runs its event loop, so the dialog must last longer than atMs, and seen must still be
    // valid then.
    QTimer::singleShot(atMs, d, [d, seen]() {
        auto* label = d->findChild<Label*>();
        seen->panel = label && d->findChild<LoaderWidget*>();
        seen->text = label ? label->text() : QString();
        seen->bar = d->findChild<QProgressBar*>() != nullptr;
        seen->cancel = d->findChild<QPushButton*>() != nullptr;
        seen->width = d->width();
    });
}

} // namespace

class TestThreadWorkerDialog : public QObject {
    Q_OBJECT

private slots:
    void quickJobNeverShowsThePanel()
    {
        ThreadWorkerDialog d(nullptr, QString());
        QCOMPARE(d.windowFlags() & Qt::WindowType_Mask, Qt::SplashScreen);
        QCOMPARE(d.size(), QSize(1, 1));
        Params map { { "sleep_ms", 0 } };
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(d.exec(map, &job), int(QDialog::Accepted));
        // Below the 250 ms limit the panel is not even built, which is why no Label is found
        // afterwards.
        QVERIFY(clock.elapsed() < 250);
        QCOMPARE(map.value("done").toBool(), true);
        QCOMPARE(map.value("thread").toBool(), true);
        QCOMPARE(map.value("sleep_ms").toInt(), 0);
        QVERIFY(!d.findChild<Label*>());
    }

    void mapOnlyJob()
    {
        ThreadWorkerDialog d(nullptr, "Sum");
        Params map { { "a", 2 }, { "b", 3 } };
        QCOMPARE(d.exec(map, &plainJob), int(QDialog::Accepted));
        QCOMPARE(map.value("sum").toInt(), 5);
    }

    // Between 250 ms and 1,250 ms the dialog ends 1,000 ms after the panel came up;
    // a longer job ends it when it ends.
    void panelTimings_data()
    {
        QTest::addColumn<int>("sleepMs");
        QTest::addColumn<int>("atLeast");
        QTest::addColumn<int>("atMost");
        // The panel comes up at 250 ms and stays 1,000 ms, so the 500 ms job returns at about
        // 1,250 ms. The 1500 ms job is past that point and returns when it ends. The upper bounds
        // leave room for a slow machine.
        QTest::newRow("500 ms job") << 500 << 1150 << 2200;
        QTest::newRow("1500 ms job") << 1500 << 1480 << 2700;
    }

    void panelTimings()
    {
        QFETCH(int, sleepMs);
        QFETCH(int, atLeast);
        QFETCH(int, atMost);
        ThreadWorkerDialog d(nullptr, QString());
        Seen seen;
        // 400 ms falls after the panel appears at 250 ms and before the shorter job ends at 500
        // ms.
        lookAt(&d, 400, &seen);
        Params map { { "sleep_ms", sleepMs } };
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(d.exec(map, &job), int(QDialog::Accepted));
        const qint64 took = clock.elapsed();
        QVERIFY2(took >= atLeast && took <= atMost, qPrintable(QString::number(took)));
        QVERIFY(seen.panel);
        QCOMPARE(seen.text, QString("Process in progress"));
        QCOMPARE(seen.width, 350);
        QVERIFY(!seen.bar);
        QVERIFY(!seen.cancel);
        QCOMPARE(d.findChild<Label*>()->width(), 260);
        QCOMPARE(map.value("done").toBool(), true);
    }

    void optionsCancelAndEarlyText()
    {
        QWidget parent;
        ThreadWorkerDialog d(&parent, "Loading");
        d.setWorkerOptions(
            ThreadWorkerDialog::OptionCancelButton | ThreadWorkerDialog::OptionProgressBar);
        Seen before;
        Seen after;
        lookAt(&d, 350, &before);
        QTimer::singleShot(400, &d, [&d]() {
            QPushButton* cancel = d.findChild<QPushButton*>();
            if (cancel) {
                cancel->click();
            }
        });
        // The job ends within a few milliseconds of the click at 400 ms, but the panel stays until
        // about 1,250 ms, so the new text can still be read at 450 ms. Cancelling does not change
        // the result: exec() still returns Accepted.
        lookAt(&d, 450, &after);
        Params map { { "wait_interrupt", true }, { "report", true } };
        QCOMPARE(d.exec(map, &job), int(QDialog::Accepted));
        QVERIFY(before.panel);
        QVERIFY(before.bar);
        QVERIFY(before.cancel);
        // The text that came before the panel is the one it shows.
        QCOMPARE(before.text, QString("Reading the project"));
        QCOMPARE(after.text, QString("Interruption in progress"));
        QCOMPARE(map.value("interrupted").toBool(), true);
    }

    void progressReachesTheBar()
    {
        ThreadWorkerDialog d(nullptr, QString());
        d.setWorkerOptions(ThreadWorkerDialog::OptionProgressBar);
        QTimer::singleShot(300, &d, [&d]() {
            d.onProgressThread(3, 8);
            d.onProgressThreadTitle("Step two");
        });
        // -1 left over means the timer never fired, while -2 means it fired but found no bar.
        int value = -1;
        int maximum = -1;
        QString text;
        QTimer::singleShot(350, &d, [&]() {
            auto* bar = d.findChild<QProgressBar*>();
            value = bar ? bar->value() : -2;
            maximum = bar ? bar->maximum() : -2;
            text = d.findChild<Label*>()->text();
        });
        Params map { { "sleep_ms", 400 } };
        d.exec(map, &job);
        QCOMPARE(value, 3);
        QCOMPARE(maximum, 8);
        QCOMPARE(text, QString("Step two"));
    }

    // Callers free what the job uses once exec() returns: neither Escape nor closing
    // may end the dialog early.
    void cannotBeDismissedWhileTheJobRuns()
    {
        ThreadWorkerDialog d(nullptr, QString());
        bool visibleAfter = false;
        // At 100 ms the 200 ms job is still running. Visibility is read right after the three
        // attempts, and the Accepted result below shows that reject() did not set its own.
        QTimer::singleShot(100, &d, [&]() {
            QTest::keyClick(&d, Qt::Key_Escape);
            d.close();
            d.reject();
            visibleAfter = d.isVisible();
        });
        Params map { { "sleep_ms", 200 } };
        QCOMPARE(d.exec(map, &job), int(QDialog::Accepted));
        QVERIFY(visibleAfter);
        QCOMPARE(map.value("done").toBool(), true);
    }
};

QTEST_MAIN(TestThreadWorkerDialog)
#include "tst_threadworkerdialog.moc"
