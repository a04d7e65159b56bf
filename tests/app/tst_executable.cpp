#include <QProcess>
#include <QtTest>

// Drives the real verdanto executable, as a user starts it.
class TestExecutable : public QObject {
    Q_OBJECT

private slots:
    void startsAndReportsItsVersion()
    {
        QProcess process;
        process.start(QStringLiteral(VERDANTO_EXECUTABLE), QStringList());
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains("Verdanto 1.0.8"));
    }
};

QTEST_GUILESS_MAIN(TestExecutable)
#include "tst_executable.moc"
