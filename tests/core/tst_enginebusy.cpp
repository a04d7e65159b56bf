#include "FileFixtures.h"
#include "ProjectBuilder.h"
#include "TrFilesTranslatorEngine.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The shell decides from isBusy() whether another run may start or the window may close, so
// an engine must count as busy for the whole run, also between a pool's end and its handling.
class TestEngineBusy : public QObject {
    Q_OBJECT
private slots:
    void busyFromRunToFinished_data();
    void busyFromRunToFinished();
};

void TestEngineBusy::busyFromRunToFinished_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("type");
    QTest::newRow("check-up") << int(TrApiProcessor::MODE_CHECKUP) << "qt_ts";
    QTest::newRow("pseudo-translation") << int(TrApiProcessor::MODE_PSEUDO_TRANSLATE) << "qt_ts";
    QTest::newRow("unknown project type") << int(TrApiProcessor::MODE_CHECKUP) << "no_such_type";
}

void TestEngineBusy::busyFromRunToFinished()
{
    QFETCH(int, mode);
    QFETCH(QString, type);
    QTemporaryDir dir;
    TestSupport::createFile(dir.filePath("app.ts"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
        "language=\"en\">\n<context>\n    <name>Main</name>\n    <message>\n"
        "        <source>Open</source>\n        <translation type=\"unfinished\"></translation>\n"
        "    </message>\n</context>\n</TS>\n");
    const TrConfigProject config = TestSupport::ProjectBuilder()
                                       .folder(dir.path())
                                       .type(type)
                                       .language("fr")
                                       .inputFile("app.ts", "app_{{lang}}.ts")
                                       .config();

    TrFilesTranslatorEngine engine(config);
    engine.setModeProcess(static_cast<TrApiProcessor::ModeProcess>(mode));
    QVERIFY(!engine.isBusy());
    bool finished = false;
    int idleBeforeFinished = 0;
    connect(&engine, &TrFilesTranslatorEngine::finished, this, [&] { finished = true; });
    // Sampled as often as the event loop turns, between every signal the engine handles.
    QTimer sampler;
    sampler.setInterval(0);
    connect(&sampler, &QTimer::timeout, this, [&] {
        if (!finished && !engine.isBusy())
            ++idleBeforeFinished;
    });
    sampler.start();
    engine.run();
    QVERIFY(engine.isBusy());
    QVERIFY(QTest::qWaitFor([&] { return finished; }, 10000));
    QCOMPARE(idleBeforeFinished, 0);
    QVERIFY(!engine.isBusy());
}

QTEST_MAIN(TestEngineBusy)
#include "tst_enginebusy.moc"
