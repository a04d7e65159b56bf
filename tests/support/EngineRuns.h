#pragma once

// Header-only, like LogCapture.h: only tests that link the engine library include it, so the
// support library keeps depending on Qt alone.

#include "InputFileEntryData.h"
#include "TrFilesTranslatorEngine.h"

#include <QStringList>
#include <QTest>

#include <functional>

namespace TestSupport {

// A project with one input file, reference language "en" and the given output languages;
// relative paths start from folder.
inline TrConfigProject oneFileProject(const QString& folder, const QString& type,
    const QString& source, const QString& pattern, const QStringList& languages)
{
    TrConfigProject config;
    config.setProjectFolder(folder);
    config.setTypeProject(type);
    LangReferenceData reference;
    reference.setLangIsoCode(QStringLiteral("en"));
    config.setLangRefItem(reference);
    for (const QString& code : languages) {
        LangOutputEntryData lang;
        lang.setLangIsoCode(code);
        config.langRefSettings().insertItem(lang);
    }
    InputFileEntryData entry;
    entry.setSourceInputFile(source);
    entry.setCustomPatternOutputFile(pattern);
    config.inputFilesData().insertItem(&entry);
    return config;
}

// What one engine run reported.
struct EngineRun {
    QStringList logs;
    QList<TrCheckupInformation> checkups;
    int finished = 0;
    bool busyAfter = true;
};

// Runs the engine to its end; started is called right after run().
inline EngineRun runToTheEnd(TrFilesTranslatorEngine& engine,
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
    QTest::qWaitFor([&result]() { return result.finished > 0; }, timeoutMs);
    // Anything queued after finished() would show here as a second emission.
    QTest::qWait(20);
    result.busyAfter = engine.isBusy();
    return result;
}

} // namespace TestSupport
