#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QtTest>

namespace {

const char* const CHILD_VARIABLE = "VERDANTO_MODAL_GUARD_CHILD";

// Longer than CTest's time-out: without the guard, the child would wait on its box for good.
constexpr int PATIENT_WATCHER_MS = 600000;

// How a child process leaves a modal box unanswered.
enum class UnansweredBox {
    OpenedByTheTest,
    OpenedInsideAWatchersAction,
    AwaitedByAWatcherOfAnotherType,
};

void addUnansweredBoxes()
{
    QTest::addColumn<UnansweredBox>("how");
    QTest::addColumn<QString>("text");
    QTest::newRow("opened by the test")
        << UnansweredBox::OpenedByTheTest << QString("Nobody answers this box.");
    QTest::newRow("opened inside a watcher's action")
        << UnansweredBox::OpenedInsideAWatchersAction
        << QString("The watcher's click opened this box.");
    QTest::newRow("awaited by a watcher of another type")
        << UnansweredBox::AwaitedByAWatcherOfAnotherType
        << QString("Only a file dialog is awaited.");
}

} // namespace

Q_DECLARE_METATYPE(UnansweredBox)

// The guard of the widget tests' support: a test whose code opens a modal window that nothing
// answers fails at once, naming the window, instead of hanging until CTest's time-out.
class TestModalGuard : public QObject {
    Q_OBJECT

private slots:
    void unansweredBoxFailsTheTestAndNamesIt_data() { addUnansweredBoxes(); }

    void unansweredBoxFailsTheTestAndNamesIt()
    {
        QFETCH(QString, text);
        const QString childCase
            = QStringLiteral("childOpensAnUnansweredBox(%1)").arg(QTest::currentDataTag());
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(CHILD_VARIABLE, "1");
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("childOpensAnUnansweredBox:%1").arg(QTest::currentDataTag()) });
        // Bounded, so that a child the guard missed fails this test instead of hanging it.
        const bool finished = child.waitForFinished(30000);
        if (!finished) {
            child.kill();
            child.waitForFinished();
        }
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(finished, qPrintable("The child still waited on its box:\n" + output));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains("FAIL!") && output.contains(childCase), qPrintable(output));
        QVERIFY2(
            output.contains(QStringLiteral("message box \"%1\"").arg(text)), qPrintable(output));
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

    void childOpensAnUnansweredBox_data() { addUnansweredBoxes(); }

    void childOpensAnUnansweredBox()
    {
        if (!qEnvironmentVariableIsSet(CHILD_VARIABLE))
            QSKIP("run by unansweredBoxFailsTheTestAndNamesIt in a process of its own");
        QFETCH(UnansweredBox, how);
        QFETCH(QString, text);
        switch (how) {
        case UnansweredBox::OpenedByTheTest:
            QMessageBox::warning(nullptr, QString(), text);
            break;
        case UnansweredBox::OpenedInsideAWatchersAction: {
            // The watcher answers the dialog it expects, but its click opens one more box.
            QDialog dialog;
            auto* button = new QPushButton("Go on", &dialog);
            connect(button, &QPushButton::clicked, &dialog, [&dialog, text]() {
                QMessageBox::warning(&dialog, QString(), text);
                dialog.accept();
            });
            ModalDialogs::onNextModal(
                [](QWidget* modal) { modal->findChild<QPushButton*>()->click(); });
            dialog.exec();
            break;
        }
        case UnansweredBox::AwaitedByAWatcherOfAnotherType:
            ModalDialogs::onVisible<QFileDialog>(
                [](QFileDialog* chooser) { chooser->reject(); }, PATIENT_WATCHER_MS);
            QMessageBox::warning(nullptr, QString(), text);
            break;
        }
        qInfo("after the box");
    }
};

QTEST_MAIN(TestModalGuard)
#include "tst_modalguard.moc"
