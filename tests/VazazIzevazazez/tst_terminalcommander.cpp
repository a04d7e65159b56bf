/*
 * Drives BasicLocalTerminalCommander with small shell scripts and checks the result, the collected
 * output, the error text and whether the process is gone. Every test gets a temporary folder of
 * its own from init(). Runner opens the protected entry points, and the two Thread subclasses put
 * a run on another thread, so that the test can stop it or bound its wait. Scripts and tests keep
 * step through files: the test makes "go" to release a waiting script, and a script writes "pid"
 * to say that it has started. Scripts that use these names without a path need the runner's
 * working directory set before the run.
 */
#include "ExternalPrograms/BasicLocalTerminalCommander.h"
#include "Thread.h"

#include "LogCapture.h"
#include "ModalDialogs.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <signal.h>

namespace {

// The runner with its protected run and check opened for the test; it also keeps the blocks
// its output hook saw.
class Runner : public BasicLocalTerminalCommander {
public:
    using BasicLocalTerminalCommander::BasicLocalTerminalCommander;
    using BasicLocalTerminalCommander::internalRunCommand;
    using BasicLocalTerminalCommander::setBinaryPermission;

    bool run(const QString& program, const QStringList& environment = {})
    {
        return internalRunCommand(program, {}, environment);
    }

    // Nothing clears this list between runs, so a test that compares it needs a fresh runner.
    QList<QByteArray> blocks;

protected:
    // The base hook is not called from here; currentResponse() and the noise signal are expected
    // to work all the same.
    void processReadStandardOutput(const QByteArray& block) override { blocks.append(block); }
};

// A job thread whose run() runs one program with a runner of its own, as a worker does.
class JobThread : public Thread {
public:
    explicit JobThread(const QString& program)
        : mProgram(program)
    {
    }
    // Starts as true, so a test that expects a failure passes only after run() has stored false.
    // Nothing guards it: read it only once wait() has returned true.
    bool result = true;

protected:
    void run() override
    {
        // Created inside run(), so the runner belongs to the job thread and its events are handled
        // there. Passing this gives it the job whose cancel flag or interruption request must end
        // the run.
        Runner runner(nullptr, this);
        result = runner.run(mProgram);
    }

private:
    const QString mProgram;
};

// A job thread whose runner is deleted by a listener of its noise, directly or later, while
// its program runs. On a thread of its own, a run that never returns stays a bounded wait.
class RunnerDeletedDuringItsRun : public Thread {
public:
    RunnerDeletedDuringItsRun(const QString& program, const QString& folder, bool directly)
        : mProgram(program)
        , mFolder(folder)
        , mDirectly(directly)
    {
    }
    bool result = true;

protected:
    void run() override
    {
        // On the heap because the listener deletes it in the middle of the run; a runner on the
        // stack would be destroyed a second time when run() ends.
        auto* runner = new Runner(nullptr, nullptr);
        runner->setWorkingDirectory(mFolder);
        runner->setEnabledNoise(true);
        // The runner is its own context object and lives in this thread, so the listener is called
        // directly and the immediate delete happens while the signal is still being emitted.
        QObject::connect(runner, &BasicLocalTerminalCommander::noiseSended, runner,
            [runner, directly = mDirectly] {
                if (directly)
                    delete runner;
                else
                    runner->deleteLater();
            });
        // The runner may be gone when this returns, so only the returned value is used and the
        // pointer is not touched again.
        result = runner->run(mProgram);
    }

private:
    const QString mProgram;
    const QString mFolder;
    const bool mDirectly;
};

// Waits for a program that the test may leave running: a bounded loop, never a hang.
const char* kWaitForGo
    = "i=0; while [ ! -e go ] && [ $i -lt 500 ]; do sleep 0.02; i=$((i+1)); done\n";

// Runs `step` every 10 ms while the current run's loop turns; stops once it returns true.
void repeatUntil(QObject* context, const std::function<bool()>& step)
{
    // As a child of the context, the timer goes away with it even if the step never returns true.
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    // The function is copied into the lambda, but whatever it captured by reference must outlive
    // the timer.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (step())
            timer->stop();
    });
    timer->start();
}

// Opening for writing already creates the file, and the destructor closes it. The waiting scripts
// test only for existence, so it can stay empty.
bool touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The process number a script wrote into "pid", 0 when it wrote none.
qint64 writtenPid(const QDir& folder)
{
    QFile file(folder.filePath("pid"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Text that is no number also gives 0, so a file which the shell has created but not yet
    // filled reads as "not started" and a polling caller tries again.
    return file.readAll().trimmed().toLongLong();
}

// Relies on /proc, where Linux keeps an entry per process. An ended child keeps its entry until
// its parent collects it, so false also means that this has been done.
bool processAlive(qint64 pid)
{
    return QFileInfo::exists(QString("/proc/%1").arg(pid));
}

} // namespace

class TestTerminalCommander : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init() can replace it; the old folder is then destroyed and its
    // files are removed with it.
    std::unique_ptr<QTemporaryDir> mFolder;

    QDir folder() const { return QDir(mFolder->path()); }

    // A /bin/sh script of ours in the test's folder, executable unless told otherwise.
    QString script(const QString& name, const QByteArray& body, bool executable = true)
    {
        const QString path = folder().filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
            return QString();
        // Closed before anyone runs the script: the content must have reached the file, and Linux
        // can refuse to execute a file that is still open for writing.
        file.close();
        // The permissions are set as a whole, not added, so a script made with executable = false
        // has no execute bit for anybody.
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executable)
            permissions |= QFileDevice::ExeOwner;
        if (!QFile::setPermissions(path, permissions))
            return QString();
        return path;
    }

private slots:
    void init()
    {
        mFolder = std::make_unique<QTemporaryDir>();
        QVERIFY(mFolder->isValid());
    }

    void outputBlocksArriveInOrderAndAsNoise()
    {
        // Waiting for "go" between the two prints keeps them from arriving as one block. The
        // QByteArray around the first literal is what makes the + possible, as two plain literals
        // cannot be added.
        const QString program = script("blocks.sh",
            QByteArray("printf 'first'\n") + kWaitForGo + "printf 'second\\0hidden'\n");
        QVERIFY(!program.isEmpty());
        Runner runner(nullptr, nullptr);
        runner.setWorkingDirectory(folder().path());
        runner.setEnabledNoise(true);
        QStringList noise;
        connect(&runner, &BasicLocalTerminalCommander::noiseSended, this, [&](const QString& text) {
            noise.append(text);
            // The second block is written only once the first has been read.
            touch(folder().filePath("go"));
        });

        QVERIFY(runner.run(program));
        // The length is given because a plain literal would end at its zero byte: 5 for "first", 6
        // for "second", 1 for the zero and 6 for "hidden" make 18.
        QCOMPARE(runner.currentResponse(), QByteArray("firstsecond\0hidden", 18));
        QCOMPARE(runner.blocks, QList<QByteArray>({ "first", QByteArray("second\0hidden", 13) }));
        // As text a block ends at its first zero byte.
        QCOMPARE(noise, QStringList({ "first", "second" }));
        QCOMPARE(runner.errorString(), QString());
    }

    void quietRunnerEmitsNoNoise()
    {
        const QString program = script("quiet.sh", "printf 'out'\n");
        Runner runner(nullptr, nullptr);
        // Noise is left at its default here, so the output must show up in currentResponse()
        // alone.
        QSignalSpy noise(&runner, &BasicLocalTerminalCommander::noiseSended);
        QVERIFY(runner.run(program));
        QCOMPARE(runner.currentResponse(), QByteArray("out"));
        QCOMPARE(noise.count(), 0);
    }

    void workingFolderAndEnvironment_data()
    {
        QTest::addColumn<bool>("ownFolder");
        QTest::newRow("caller's working folder") << false;
        QTest::newRow("runner's working folder") << true;
    }

    void workingFolderAndEnvironment()
    {
        QFETCH(bool, ownFolder);
        // pwd -P prints the path with symbolic links resolved, which is why the expected folder
        // goes through canonicalPath().
        const QString program = script("where.sh", "pwd -P\nprintf '%s' \"$GREETING\"\n");
        QVERIFY(folder().mkdir("caller") && folder().mkdir("own"));
        const TestSupport::ScopedWorkingFolder caller(folder().filePath("caller"));
        QVERIFY(caller.entered());
        Runner runner(nullptr, nullptr);
        if (ownFolder)
            runner.setWorkingDirectory(folder().filePath("own"));

        QVERIFY(runner.run(program, { "GREETING=hello", "PATH=/usr/bin:/bin" }));
        const QString expected
            = QDir(folder().filePath(ownFolder ? "own" : "caller")).canonicalPath();
        QCOMPARE(QString::fromUtf8(runner.currentResponse()), expected + "\nhello");
    }

    void endOfARun_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("errorPattern");
        // The result tells whether the program came to a normal end, not whether it succeeded, so
        // exit code 3 still gives true and no error text.
        QTest::newRow("exit code 3 is a normal end")
            << QByteArray("printf done\nexit 3\n") << true << "^$";
        QTest::newRow("a crash") << QByteArray("kill -KILL $$\n") << false
                                 << "^Error : .+  code=1$";
        // An empty body tells the test to write no script and to run a path that does not exist.
        // The code in the text tells the failures apart: 0 here, 1 for the killed script.
        QTest::newRow("missing program") << QByteArray() << false << "^Error : .+  code=0$";
        // With its input closed, a program that reads it ends instead of waiting for ever.
        QTest::newRow("program that reads its input") << QByteArray("cat\n") << true << "^$";
    }

    void endOfARun()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, expected);
        QFETCH(QString, errorPattern);
        const QString program
            = body.isEmpty() ? folder().filePath("absent.sh") : script("end.sh", body);
        // A run that would wait for ever is cancelled, and so fails, instead of hanging.
        Thread job;
        // The job is never started and only carries the cancel flag. As the timer's context it
        // also drops the call when the test ends before the 10 seconds are over.
        QTimer::singleShot(10000, &job, [&job] { job.setCancelFlag(true); });
        Runner runner(nullptr, &job);

        QCOMPARE(runner.run(program), expected);
        QVERIFY2(QRegularExpression(errorPattern).match(runner.errorString()).hasMatch(),
            qPrintable(runner.errorString()));
        // A flag that is still unset proves that the program ended by itself and was not stopped
        // by the timer.
        QCOMPARE(job.isCancelRequested(), false);
    }

    void standardErrorKeepsItsLastBlock()
    {
        const QString program = script("errors.sh",
            QByteArray("printf 'one' >&2\n") + kWaitForGo + "printf 'two' >&2\nprintf out\n");
        Runner runner(nullptr, nullptr);
        runner.setWorkingDirectory(folder().path());
        // The order in the condition matters: "go" is made only after "one" has been read.
        // Otherwise both words could come in one block and lastRawError() would hold "onetwo".
        repeatUntil(&runner,
            [&] { return runner.lastRawError() == "one" && touch(folder().filePath("go")); });

        QVERIFY(runner.run(program));
        QCOMPARE(runner.lastRawError(), QByteArray("two"));
        // Writing to standard error does not fail the run; it only leaves this fixed text.
        QCOMPARE(runner.errorString(), QString("Standard error"));
        QCOMPARE(runner.currentResponse(), QByteArray("out"));
    }

    void secondRunAfterAFailedOne()
    {
        const QString program = script("ok.sh", "printf ok\n");
        Runner runner(nullptr, nullptr);
        // The same runner is used for both runs, so the second must replace the error left by the
        // first.
        QVERIFY(!runner.run(folder().filePath("absent.sh")));
        QVERIFY(runner.errorString().startsWith("Error : "));

        QVERIFY(runner.run(program));
        QCOMPARE(runner.errorString(), QString());
        QCOMPARE(runner.currentResponse(), QByteArray("ok"));
    }

    void runIsRefusedWhileTheProgramStillRuns()
    {
        const QString program
            = script("outer.sh", QByteArray("printf first\n") + kWaitForGo + "printf last\n");
        const QString inner = script("inner.sh", "touch inner-ran\n");
        Runner runner(nullptr, nullptr);
        runner.setWorkingDirectory(folder().path());
        runner.setEnabledNoise(true);
        QList<bool> innerResults;
        connect(&runner, &BasicLocalTerminalCommander::noiseSended, this, [&] {
            // Only the first noise tries the inner run; the noise for "last" finds the list filled
            // and does nothing.
            if (innerResults.isEmpty()) {
                innerResults.append(runner.run(inner));
                // Made after the inner call has returned, so the outer program was surely still
                // waiting when that call was refused.
                touch(folder().filePath("go"));
            }
        });

        QVERIFY(runner.run(program));
        QCOMPARE(innerResults, QList<bool>({ false }));
        // The inner script would have left this file, so its absence shows that nothing was
        // started behind the false result.
        QVERIFY(!folder().exists("inner-ran"));
        // The refusal leaves the run in progress as it was.
        QCOMPARE(runner.currentResponse(), QByteArray("firstlast"));
        QCOMPARE(runner.errorString(), QString());
    }

    void cancellationStopsTheProgram_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("when");
        // exec puts sleep in the place of the shell under the same process number, so the number
        // in "pid" is that of the program to be stopped.
        const QByteArray silent = "echo $$ > pid\nexec sleep 30\n";
        QTest::newRow("cancel before the run") << silent << "before";
        QTest::newRow("cancel while it is silent") << silent << "running";
        // The shell ignores the terminate signal, so the run has to go beyond a polite request to
        // end it.
        QTest::newRow("cancel when it ignores terminate")
            << QByteArray("trap '' TERM\necho $$ > pid\nwhile :; do sleep 0.1; done\n")
            << "running";
        QTest::newRow("cancel as it prints")
            << QByteArray("echo $$ > pid\nwhile :; do echo tick; sleep 0.05; done\n") << "running";
    }

    void cancellationStopsTheProgram()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, when);
        const QString program = script("long.sh", body);
        Thread job;
        Runner runner(nullptr, &job);
        runner.setWorkingDirectory(folder().path());
        if (when == "before")
            job.setCancelFlag(true);
        else
            repeatUntil(&runner, [&] {
                // Cancelling waits for the written number, so the flag is set while the program is
                // really running.
                if (writtenPid(folder()) == 0)
                    return false;
                job.setCancelFlag(true);
                return true;
            });

        QElapsedTimer clock;
        clock.start();
        QVERIFY(!runner.run(program));
        // Well below the 30 seconds of the sleep, so a run that merely waited for its program
        // could not pass.
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
        const qint64 pid = writtenPid(folder());
        if (when == "running")
            QVERIFY(pid != 0);
        // A job cancelled beforehand may never start its program, and then there is no number to
        // check.
        if (pid != 0)
            QVERIFY(!processAlive(pid));
    }

    void jobThreadStopsItsRun_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancel flag") << true;
        QTest::newRow("interruption request") << false;
    }

    // The runner's own thread runs the loop; the request comes from another thread.
    void jobThreadStopsItsRun()
    {
        QFETCH(bool, cancel);
        // JobThread sets no working directory, so the script gets the full path of "pid".
        const QString program = script("long.sh",
            QString("echo $$ > '%1/pid'\nexec sleep 30\n").arg(folder().path()).toUtf8());
        JobThread job(program);
        job.start();
        // Stopping the job before its program has started would test another case, so the request
        // waits for the number.
        QTRY_VERIFY_WITH_TIMEOUT(writtenPid(folder()) != 0, 10000);
        if (cancel)
            job.setCancelFlag(true);
        else
            job.requestInterruption();

        QVERIFY(job.wait(8000));
        QVERIFY(!job.result);
        QVERIFY(!processAlive(writtenPid(folder())));
    }

    void runnerDeletedDuringItsRunEndsTheRun_data()
    {
        QTest::addColumn<bool>("directly");
        QTest::newRow("deleted later") << false;
        QTest::newRow("deleted at once") << true;
    }

    void runnerDeletedDuringItsRunEndsTheRun()
    {
        QFETCH(bool, directly);
        // The number is written before "x" is printed, so it is known by the time the noise
        // deletes the runner.
        const QString program = script("long.sh", "echo $$ > pid\necho x\nexec sleep 30\n");
        RunnerDeletedDuringItsRun job(program, folder().path(), directly);
        // A run that did not return leaves its program behind: it does not outlive the test.
        const auto killProgram = qScopeGuard([&] {
            const qint64 pid = writtenPid(folder());
            // The guard is declared after the job and so runs before the job is destroyed. Once
            // the run has returned, the number could already belong to another process, hence the
            // check that the thread still runs.
            if (job.isRunning() && pid != 0)
                ::kill(static_cast<pid_t>(pid), SIGKILL);
        });
        job.start();

        // The run returns once its runner is gone, without waiting for the program.
        QVERIFY(job.wait(8000));
        QVERIFY(!job.result);
        const qint64 pid = writtenPid(folder());
        QVERIFY(pid != 0);
        QVERIFY(!processAlive(pid));
    }

    void binaryPermissionOfThisProductPasses() { QVERIFY(Runner::setBinaryPermission()); }

    void binaryPermissionMakesProgramsExecutable()
    {
        const QString first = script("first.sh", "exit 1\n", false);
        const QString second = script("second.sh", "exit 1\n", false);
        QVERIFY(Runner::setBinaryPermission(QStringList { first, second }));
        // script() gave these files only read and write for the owner, so both execute bits must
        // come from the call.
        for (const QString& path : { first, second }) {
            const QFileDevice::Permissions granted = QFile::permissions(path);
            QVERIFY(granted.testFlag(QFileDevice::ExeOwner));
            QVERIFY(granted.testFlag(QFileDevice::ExeOther));
        }
    }

    void binaryPermissionReportsAProgramThatCannotRun_data()
    {
        QTest::addColumn<bool>("graphicalThread");
        QTest::newRow("graphical thread: a message box") << true;
        QTest::newRow("worker thread: a log record") << false;
    }

    void binaryPermissionReportsAProgramThatCannotRun()
    {
        QFETCH(bool, graphicalThread);
        const QString absent = folder().filePath("absent-tool");
        const QString later = script("later.sh", "exit 0\n", false);
        const QString text = "#1 Cant exec a ssh component 'absent-tool'";
        LogCapture log;
        bool result = true;
        if (graphicalThread) {
            // Set up before the call because the box opens inside it; its text is read through the
            // pointer afterwards.
            const auto box = ModalDialogs::captureNextMessageBox();
            result = Runner::setBinaryPermission(QStringList { absent, later });
            QCOMPARE(*box, text);
            QCOMPARE(log.count(LogUtils::LogError, text), 0);
        } else {
            // QThread::create() leaves the thread to its caller, so the unique_ptr frees it. The
            // lambda writes result by reference, which is read only after wait() has succeeded.
            std::unique_ptr<QThread> worker(QThread::create([&] {
                result = Runner::setBinaryPermission(QStringList { absent, later });
            }));
            worker->start();
            QVERIFY(worker->wait(30000));
            QCOMPARE(log.count(LogUtils::LogError, text), 1);
            QVERIFY(!QApplication::activeModalWidget());
        }
        QVERIFY(!result);
        // The programs after the first failure are not looked at.
        QVERIFY(!QFile::permissions(later).testFlag(QFileDevice::ExeOwner));
    }
};

QTEST_MAIN(TestTerminalCommander)
#include "tst_terminalcommander.moc"
