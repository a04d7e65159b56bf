#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

const char* const CHILD_VARIABLE = "VERDANTO_MODAL_GUARD_CHILD";

} // namespace

// The guard of the widget tests' support: a test whose code opens a modal window that nothing
// answers fails at once, naming the window, instead of hanging until CTest's time-out.
class TestModalGuard : public QObject {
    Q_OBJECT

private slots:
    void unansweredBoxFailsTheTestAndNamesIt()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(CHILD_VARIABLE, "1");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), { "childOpensAnUnansweredBox" });
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains("FAIL!") && output.contains("childOpensAnUnansweredBox"),
            qPrintable(output));
        QVERIFY2(output.contains("message box \"Nobody answers this box.\""), qPrintable(output));
        // What follows the box never ran.
        QVERIFY2(!output.contains("after the box"), qPrintable(output));
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    }

    void answeredBoxIsLeftToItsWatcher()
    {
        // A box held open longer than the guard's patience, by a watcher that answers it late.
        bool answered = false;
        ModalDialogs::onNextModal(
            [&answered](QWidget* modal) {
                QTest::qWait(3500);
                answered = true;
                static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
            },
            5000);
        QCOMPARE(QMessageBox::question(nullptr, QString(), "Answered late."), QMessageBox::Yes);
        QVERIFY(answered);
    }

    void childOpensAnUnansweredBox()
    {
        if (!qEnvironmentVariableIsSet(CHILD_VARIABLE))
            QSKIP("run by unansweredBoxFailsTheTestAndNamesIt in a process of its own");
        QMessageBox::warning(nullptr, QString(), "Nobody answers this box.");
        qInfo("after the box");
    }
};

QTEST_MAIN(TestModalGuard)
#include "tst_modalguard.moc"
