/*
 * Checks the end of a translation run, when the engine replaces its target files while something
 * interferes: a changed timestamp, a save by someone else, a failing sync or a folder that cannot
 * be created. Each test works on its own copy of the sample project, with a local server answering
 * as DeepL. It runs the engine to the end, then compares the files on disk with the engine's
 * outcome and its log. init() has to start the server and copy the sample before sample() and
 * path() are of use.
 */
#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "AppSettings.h"
#include "CommitFaults.h"
#include "DeepLStandIn.h"
#include "EngineRuns.h"
#include "FakeDeepLServer.h"
#include "FileFixtures.h"
#include "ProjectBuilder.h"
#include "SampleProject.h"
#include "TrFilesTranslatorEngine.h"
#include "Translator.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cerrno>

namespace {

const QString SOURCE = QStringLiteral("translations/notes_en.ts");
const QString FRENCH = QStringLiteral("translations/notes_fr.ts");

// Returns the translation of the first message with this source text, whatever its context. A
// failure gives a text in angle brackets instead of an empty string, so the QCOMPARE that receives
// it prints the cause.
QString translationOf(const QString& file, const QString& source)
{
    Translator catalogue;
    ConversionData data;
    if (!catalogue.load(file, data, QStringLiteral("auto"))) {
        return QStringLiteral("<cannot load %1: %2>").arg(file, data.error());
    }
    for (int i = 0; i < catalogue.messageCount(); ++i) {
        if (catalogue.message(i).sourceText() == source) {
            return catalogue.message(i).translation();
        }
    }
    return QStringLiteral("<no message %1>").arg(source);
}

} // namespace

// The sample translated through the DeepL module against the loopback stand-in, while the
// write of its targets, the run's last step, meets a touch, a save or a failing disk.
class TestEngineWrites : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void touchedTargetIsWrittenAndCounted();
    void lastStepOfTheWriteKeepsTheTarget_data();
    void lastStepOfTheWriteKeepsTheTarget();
    void folderThatCannotBeMadeSaysWhy();

private:
    QString path(const QString& relative) const
    {
        return mDir->path() + QLatin1Char('/') + relative;
    }
    TrConfigProject sample() const
    {
        return TestSupport::ProjectBuilder()
            .folder(mDir->path())
            .languages({ "fr", "de" })
            .inputFile(SOURCE, QStringLiteral("notes_{{lang}}.ts"))
            .config();
    }

    QScopedPointer<FakeDeepLServer> mServer;
    QScopedPointer<QTemporaryDir> mDir;
    TrApiSettings_Deepl* mSettings = nullptr;
};

void TestEngineWrites::initTestCase()
{
    mSettings = TestSupport::deeplSettingsTriedOnce();
    QVERIFY(mSettings);
}

void TestEngineWrites::init()
{
    mServer.reset(new FakeDeepLServer());
    QString error;
    QVERIFY2(TestSupport::startDeepLStandIn(*mServer, *mSettings, &error), qPrintable(error));
    TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
    QVERIFY(FactoryModuleApiTranslate::checkCurrentService(QStringLiteral("deepl"), mSettings));
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    // The tests overwrite and touch these files, so each one, and each data row, starts from a new
    // copy.
    TestSupport::copySampleProject(mDir->path());
}

void TestEngineWrites::cleanup()
{
    mServer.reset();
}

// Build tools, checkouts and editors touch files they leave as they are.
void TestEngineWrites::touchedTargetIsWrittenAndCounted()
{
    const QString fr = path(FRENCH);
    const QByteArray before = TestSupport::contentOf(fr);
    TrFilesTranslatorEngine engine(sample());
    engine.setModeProcess(TrApiProcessor::MODE_TRANSLATE);
    bool touched = false;
    // The targets are read; they are touched before the service has answered.
    connect(&engine, &TrFilesTranslatorEngine::checkup, &engine, [&]() {
        // A whole hour ahead, so the new time differs from the old one even on a file system with
        // coarse timestamps.
        const QDateTime later = QFileInfo(fr).lastModified().addSecs(3600);
        QFile file(fr);
        // setFileTime() needs an open file. ReadWrite is used because WriteOnly alone would empty
        // it, and the test is about a file whose content stays the same.
        touched = file.open(QIODevice::ReadWrite)
            && file.setFileTime(later, QFileDevice::FileModificationTime);
        file.close();
        touched = touched && QFileInfo(fr).lastModified() == later
            && TestSupport::contentOf(fr) == before;
    });
    const TestSupport::EngineRun run = TestSupport::runToTheEnd(engine);
    VERIFY_RUN_ENDED(run);
    // Also fails if checkup was never emitted, in which case the run would have proved nothing
    // about touched files.
    QVERIFY(touched);

    QVERIFY(engine.outcome().mUnwritableFiles.isEmpty());
    // 6 German and 2 French messages. The French file already holds some translations, such as the
    // one for "Save the note" checked below, and these are neither replaced nor counted.
    QCOMPARE(engine.outcome().mTranslated, 8);
    QCOMPARE(run.logs.last(), QStringLiteral("8 messages ont été traduits !"));
    QCOMPARE(translationOf(fr, "Deleted %1 notes"), QStringLiteral("[FR] Deleted %1 notes"));
    QCOMPARE(translationOf(fr, "Save the note"), QStringLiteral("Enregistrer la note"));
}

// What the sync of the data finds decides, after the data is on the disk and before the
// rename: a translator's save that landed meanwhile stays, and so does the old file when the
// disk says the data may not be there.
void TestEngineWrites::lastStepOfTheWriteKeepsTheTarget_data()
{
    QTest::addColumn<int>("syncError");
    QTest::addColumn<bool>("savedDuringSync");
    QTest::addColumn<QString>("reason");
    QTest::newRow("saved during the sync")
        << 0 << true << "Target %1 changed during the run, left as it is";
    // The end of the reason is the system's own text for EIO, as glibc words it.
    QTest::newRow("sync fails") << EIO << false
                                << "Cannot write %1 : Cannot write datas (WriteOnly) in %1 : "
                                   "Input/output error";
}

void TestEngineWrites::lastStepOfTheWriteKeepsTheTarget()
{
    QFETCH(int, syncError);
    QFETCH(bool, savedDuringSync);
    QFETCH(QString, reason);
    const QString fr = path(FRENCH);
    const QByteArray asRead = TestSupport::contentOf(fr);
    QByteArray translators = asRead;
    // Differs both from what the engine read and from what it would write, so the comparison of
    // contents can tell whose version is on disk.
    translators.replace("Enregistrer la note", "Sauvegarder la note");
    // The targets are written on the engine's worker thread: no test macro runs there.
    std::atomic<bool> saved { false };
    // Tied to the French path only, so the German target is written normally. The object has to
    // stay alive until the run is over.
    const TestSupport::ScopedCommitSteps faults(TestSupport::syncOf(fr, syncError, [&]() {
        QFile file(fr);
        // The flag is tested first because opening with WriteOnly empties the file. In the row
        // where the sync fails, the target must not be opened at all.
        saved = savedDuringSync && file.open(QIODevice::WriteOnly)
            && file.write(translators) == translators.size();
    }));

    TrFilesTranslatorEngine engine(sample());
    engine.setModeProcess(TrApiProcessor::MODE_TRANSLATE);
    const TestSupport::EngineRun run = TestSupport::runToTheEnd(engine);
    VERIFY_RUN_ENDED(run);

    QCOMPARE(bool(saved), savedDuringSync);
    // The engine's own text must be absent in both rows: either the translator's save is there, or
    // the file is byte for byte as it was read.
    QCOMPARE(TestSupport::contentOf(fr), savedDuringSync ? translators : asRead);
    // arg() replaces each occurrence of %1, so the path lands in both places of the sync error's
    // text.
    const QString expected = reason.arg(fr);
    QCOMPARE(engine.outcome().mUnwritableFiles, QStringList { fr });
    // value(0) gives an empty string if the list is empty, so a missing error shows up as a failed
    // comparison and not as an access out of range.
    QCOMPARE(engine.outcome().mWriteErrors.value(0), expected);
    QVERIFY2(run.logs.contains(expected), qPrintable(run.logs.join(QLatin1Char('\n'))));
    // Only the German target reached the disk, and only its messages count.
    QCOMPARE(engine.outcome().mTranslated, 6);
    QCOMPARE(run.logs.last(), QStringLiteral("1 error(s) , 6 messages traduits !"));
    QCOMPARE(translationOf(path("translations/notes_de.ts"), "Save the note"),
        QStringLiteral("[DE] Save the note"));
    // Hidden files are listed too, so a temporary file left behind by the abandoned write would
    // show up here.
    QCOMPARE(QDir(path("translations")).entryList(QDir::Files | QDir::Hidden),
        (QStringList { "notes_de.ts", "notes_en.ts", "notes_fr.ts" }));
}

void TestEngineWrites::folderThatCannotBeMadeSaysWhy()
{
    // With a plain file named out, creating out/fr or out/de fails with "Not a directory", which
    // is the cause the log has to pass on.
    TestSupport::createFile(path("out"), "a file where the output folders go");
    const TrConfigProject config
        = TestSupport::ProjectBuilder()
              .folder(mDir->path())
              .languages({ "fr", "de" })
              .outputFolder(QStringLiteral("out/{{lang}}"))
              .inputFileToOutputFolder(SOURCE, QStringLiteral("notes_{{lang}}.ts"))
              .config();
    TrFilesTranslatorEngine engine(config);
    engine.setModeProcess(TrApiProcessor::MODE_TRANSLATE);
    const TestSupport::EngineRun run = TestSupport::runToTheEnd(engine);
    VERIFY_RUN_ENDED(run);

    QStringList unwritable;
    for (const char* lang : { "fr", "de" }) {
        // Both %1 take the language: for fr the target is out/fr/notes_fr.ts.
        const QString target = path(QStringLiteral("out/%1/notes_%1.ts").arg(lang));
        unwritable << target;
        const QString error
            = QStringLiteral("Cannot write %1 : (fileMkPath) Cant create folder '%2' ! : "
                             "Not a directory")
                  .arg(target, path(QStringLiteral("out/%1").arg(lang)));
        QVERIFY2(run.logs.contains(error), qPrintable(run.logs.join(QLatin1Char('\n'))));
    }
    // The lists are compared in order, so the failures must be reported in the order of the
    // project's languages, fr before de.
    QCOMPARE(engine.outcome().mUnwritableFiles, unwritable);
    QCOMPARE(engine.outcome().mTranslated, 0);
    QCOMPARE(run.logs.last(), QStringLiteral("2 error(s) , 0 messages traduits !"));
}

QTEST_GUILESS_MAIN(TestEngineWrites)
#include "tst_enginewrites.moc"
