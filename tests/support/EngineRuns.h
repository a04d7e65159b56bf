#pragma once

// Header-only, like LogCapture.h: only tests that link the engine library include it, so the
// support library keeps depending on Qt alone.

#include "TrFilesTranslatorEngine.h"
#include "TrMessageModelHelper.h"

#include <QStringList>
#include <QTest>

#include <functional>

namespace TestSupport {

// What one engine run reported.
struct EngineRun {
    QStringList logs;
    QList<TrCheckupInformation> checkups;
    int finished = 0;
    bool busyAfter = true;
    // Empty when the run ended; else what the helper waited for in vain.
    QString failure;
};

// Runs the engine to its end; started is called right after run(). Check the result with
// VERIFY_RUN_ENDED: a run that does not end in time says so there instead of as an odd
// count later.
[[nodiscard]] inline EngineRun runToTheEnd(TrFilesTranslatorEngine& engine,
    const std::function<void()>& started = {}, int timeoutMs = 30000)
{
    EngineRun result;
    QObject::connect(&engine, &TrFilesTranslatorEngine::log,
        [&result](const QString& text) { result.logs.append(text); });
    QObject::connect(&engine, &TrFilesTranslatorEngine::checkup,
        [&result](TrCheckupInformation info) { result.checkups.append(info); });
    QObject::connect(
        &engine, &TrFilesTranslatorEngine::finished, [&result]() { ++result.finished; });
    engine.run();
    if (started) {
        started();
    }
    if (!QTest::qWaitFor([&result]() { return result.finished > 0; }, timeoutMs)) {
        result.failure
            = QStringLiteral("the engine did not emit finished() within %1 ms; %2")
                  .arg(timeoutMs)
                  .arg(result.logs.isEmpty()
                          ? QStringLiteral("it logged nothing")
                          : QStringLiteral("its last log: \"%1\"").arg(result.logs.last()));
    }
    // Anything queued after finished() would show here as a second emission.
    QTest::qWait(20);
    result.busyAfter = engine.isBusy();
    return result;
}

// The marker that a machine translation of the text carries in its translator comment.
inline QString machineMarker(const QString& text)
{
    return "#AUTO_TR_@" + TrMessageModelHelper::digestOf(text) + "@";
}

} // namespace TestSupport

// Fails the calling test when the run did not end, naming what it waited for.
#define VERIFY_RUN_ENDED(run)                                                                      \
    do {                                                                                           \
        const TestSupport::EngineRun& checkedRun_ = (run);                                         \
        QVERIFY2(checkedRun_.failure.isEmpty(), qPrintable(checkedRun_.failure));                  \
    } while (false)
