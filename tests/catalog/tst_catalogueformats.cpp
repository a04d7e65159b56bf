#include "PoFormat.h"
#include "TSFormat.h"
#include "Translator.h"
#include "WriteFaults.h"

#include <QtTest>

namespace {

// A line-per-message format, enough to drive the registry.
bool loadLines(Translator& tor, QIODevice& dev, ConversionData&)
{
    while (!dev.atEnd()) {
        const QString line = QString::fromUtf8(dev.readLine()).trimmed();
        tor.append(TranslatorMessage(QString(), line, QString(), QString(), QString(), -1));
    }
    return true;
}

bool saveLines(const Translator& tor, QIODevice& dev, ConversionData&)
{
    for (int i = 0; i < tor.messageCount(); ++i) {
        if (dev.write(tor.message(i).sourceText().toUtf8() + '\n') < 0)
            return false;
    }
    return true;
}

bool saveHalfThenFail(const Translator&, QIODevice& dev, ConversionData& cd)
{
    dev.write("partial");
    cd.appendError(QStringLiteral("broken"));
    return false;
}

Translator::FileFormat format(const QString& extension, int priority,
    Translator::FileFormat::LoadFunction loader = loadLines,
    Translator::FileFormat::SaveFunction saver = saveLines)
{
    Translator::FileFormat f;
    f.extension = extension;
    f.description = extension + QStringLiteral(" test format");
    f.loader = loader;
    f.saver = saver;
    f.fileType = Translator::FileFormat::TranslationSource;
    f.priority = priority;
    return f;
}

QStringList registeredExtensions(const QStringList& among)
{
    QStringList result;
    for (const Translator::FileFormat& f : qAsConst(Translator::registeredFileFormats())) {
        if (among.contains(f.extension))
            result.append(f.extension);
    }
    return result;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), qint64(data.size()));
}

} // namespace

class TestCatalogueFormats : public QObject {
    Q_OBJECT

private:
    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        Translator::registerFileFormat(format(QStringLiteral("tpo"), 1));
        Translator::registerFileFormat(format(QStringLiteral("tpot"), -1));
        Translator::registerFileFormat(format(QStringLiteral("tts"), 0));
        Translator::registerFileFormat(format(QStringLiteral("noio"), 5, nullptr, nullptr));
        Translator::registerFileFormat(
            format(QStringLiteral("fail"), 6, loadLines, saveHalfThenFail));
    }

    void newFormatRecordIsEmpty()
    {
        const Translator::FileFormat f;
        QVERIFY(f.extension.isEmpty());
        QVERIFY(f.description.isEmpty());
        QVERIFY(!f.loader);
        QVERIFY(!f.saver);
        QCOMPARE(f.priority, -1);
    }

    void registryKeepsAscendingPriorityAndRepeatsSideBySide()
    {
        const QStringList among { "tpo", "tpot", "tts" };
        QCOMPARE(registeredExtensions(among), (QStringList { "tpot", "tts", "tpo" }));
        Translator::registerFileFormat(format(QStringLiteral("tts"), 0));
        Translator::registerFileFormat(format(QStringLiteral("tpot"), -1));
        Translator::registerFileFormat(format(QStringLiteral("tpo"), 1));
        QCOMPARE(registeredExtensions(among),
            (QStringList { "tpot", "tpot", "tts", "tts", "tpo", "tpo" }));
    }

    void autoChoosesFormatByExtensionIgnoringCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tpo") << "x.tpo"
                             << "tpo";
        QTest::newRow("tpot") << "x.tpot"
                              << "tpot";
        QTest::newRow("upper") << "X.TPOT"
                               << "tpot";
        QTest::newRow("mixed") << "dir.tpo/x.Tts"
                               << "tts";
    }
    void autoChoosesFormatByExtensionIgnoringCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString path = mDir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        Translator tor;
        tor.append(TranslatorMessage(
            QString(), QStringLiteral("hello"), QString(), QString(), QString(), -1));
        ConversionData cd;
        QVERIFY2(tor.save(path, cd, QStringLiteral("auto")), qPrintable(cd.error()));
        Translator back;
        ConversionData lcd;
        QVERIFY(back.load(path, lcd, expected));
        QCOMPARE(back.messageCount(), 1);
        QCOMPARE(lcd.mSourceFileName, path);
        QCOMPARE(cd.mTargetFolder.absolutePath(), QFileInfo(path).absolutePath());
    }

    void unmatchedNamesFallBackToTs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("registerAgain");
        QTest::newRow("ts") << "x.ts" << false;
        QTest::newRow("upper case") << "X.TS" << false;
        QTest::newRow("unknown extension") << "x.xlf" << false;
        QTest::newRow("no extension") << "noextension" << false;
        QTest::newRow("ts registered twice") << "y.ts" << true;
    }
    void unmatchedNamesFallBackToTs()
    {
        QFETCH(QString, name);
        QFETCH(bool, registerAgain);
        if (registerAgain)
            QCOMPARE(initTS(), 1);
        const QString path = mDir.filePath(name);
        Translator tor;
        tor.append(TranslatorMessage(
            QStringLiteral("C"), QStringLiteral("hello"), QString(), QString(), QString(), -1));
        ConversionData cd;
        QVERIFY(tor.save(path, cd, QStringLiteral("auto")));
        QVERIFY(readAll(path).startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"));
        Translator back;
        QVERIFY(back.load(path, cd, QStringLiteral("auto")));
        QCOMPARE(back.message(0).sourceText(), QStringLiteral("hello"));
        QVERIFY(cd.errors().isEmpty());
        int tsRecords = 0;
        for (const Translator::FileFormat& f : qAsConst(Translator::registeredFileFormats())) {
            if (f.extension == QLatin1String("ts")) {
                ++tsRecords;
                QCOMPARE(f.description, QStringLiteral("Qt translation sources"));
                QCOMPARE(f.priority, 0);
                QVERIFY(f.loader == &loadTS && f.saver == &saveTS);
            }
        }
        QCOMPARE(tsRecords, registerAgain ? 2 : 1);
    }

    void unknownFormatsFail_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("expected");
        QTest::newRow("AUTO is a name, load")
            << "AUTO" << false << "Unknown format AUTO for file %1";
        QTest::newRow("AUTO is a name, save")
            << "AUTO" << true << "Unknown format AUTO for file %1";
        QTest::newRow("no loader") << "noio" << false << "No loader for format noio found";
        QTest::newRow("no saver") << "noio" << true << "Cannot save noio files";
    }
    void unknownFormatsFail()
    {
        QFETCH(QString, format);
        QFETCH(bool, saving);
        QFETCH(QString, expected);
        const QString path = mDir.filePath(QStringLiteral("kept.txt"));
        writeFile(path, "previous\n");
        Translator tor;
        ConversionData cd;
        QVERIFY(!(saving ? tor.save(path, cd, format) : tor.load(path, cd, format)));
        QCOMPARE(cd.errors(), QStringList(expected.arg(path)));
        QCOMPARE(readAll(path), QByteArray("previous\n"));
        QCOMPARE(tor.messageCount(), 0);
    }

    void missingFileFailsAndLeavesCatalogue()
    {
        Translator tor;
        tor.append(TranslatorMessage(
            QString(), QStringLiteral("kept"), QString(), QString(), QString(), -1));
        const QString path = mDir.filePath(QStringLiteral("absent.tpo"));
        ConversionData cd;
        QVERIFY(!tor.load(path, cd, QStringLiteral("auto")));
        QFile probe(path);
        probe.open(QIODevice::ReadOnly);
        QCOMPARE(cd.errors(),
            QStringList(QStringLiteral("Cannot open %1: %2").arg(path, probe.errorString())));
        QCOMPARE(tor.messageCount(), 1);
    }

    void loadAddsToTheCatalogue()
    {
        const QString path = mDir.filePath(QStringLiteral("two.tpo"));
        writeFile(path, "a\nb\n");
        Translator tor;
        ConversionData cd;
        QVERIFY(tor.load(path, cd, QStringLiteral("auto")));
        QVERIFY(tor.load(path, cd, QStringLiteral("auto")));
        QCOMPARE(tor.messageCount(), 4);
    }

    void failedSaveKeepsThePreviousFile()
    {
        const QString path = mDir.filePath(QStringLiteral("target.fail"));
        writeFile(path, "previous\n");
        Translator tor;
        ConversionData cd;
        QVERIFY(!tor.save(path, cd, QStringLiteral("auto")));
        QCOMPARE(cd.errors(), QStringList(QStringLiteral("broken")));
        QCOMPARE(readAll(path), QByteArray("previous\n"));
        QCOMPARE(QDir(mDir.path()).entryList(QStringList("target.fail*"), QDir::Files),
            QStringList("target.fail"));
    }

    // A file this small stays in QSaveFile's buffer until the commit, so only a checked
    // commit notices that the disk refused it.
    void smallCatalogueRefusedByTheDiskKeepsThePreviousFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ts") << QStringLiteral("small.ts");
        QTest::newRow("po") << QStringLiteral("small.po");
        QTest::newRow("pot") << QStringLiteral("small.pot");
    }

    void smallCatalogueRefusedByTheDiskKeepsThePreviousFile()
    {
        QFETCH(QString, name);
        initTS();
        initPO();
        Translator tor;
        for (int i = 0; i < 10; ++i) {
            tor.append(TranslatorMessage(QStringLiteral("Dialog"),
                QStringLiteral("Source text %1").arg(i), QString(), QString(), QString(), -1));
        }
        const QString path = mDir.filePath(name);
        const QByteArray previous(300, 'p');
        writeFile(path, previous);
        ConversionData cd;
        bool saved = true;
        {
            TestSupport::ScopedFileSizeLimit limit(200);
            saved = tor.save(path, cd, QStringLiteral("auto"));
        }
        QVERIFY(!saved);
        QCOMPARE(cd.errors().size(), 1);
        QVERIFY2(cd.errors().first().startsWith(QStringLiteral("Cannot save %1: ").arg(path))
                && cd.errors().first().size() > QStringLiteral("Cannot save %1: ").arg(path).size(),
            qPrintable(cd.error()));
        QCOMPARE(readAll(path), previous);
        QCOMPARE(
            QDir(mDir.path()).entryList(QStringList(name + "*"), QDir::Files), QStringList(name));

        ConversionData roomy;
        QVERIFY2(tor.save(path, roomy, QStringLiteral("auto")), qPrintable(roomy.error()));
        QVERIFY(readAll(path).size() > 200);
    }

    void saveIntoMissingFolderFails()
    {
        const QString path = mDir.filePath(QStringLiteral("no/such/folder/x.tpo"));
        Translator tor;
        ConversionData cd;
        QVERIFY(!tor.save(path, cd, QStringLiteral("auto")));
        QCOMPARE(cd.errors().size(), 1);
        QVERIFY(cd.errors().first().startsWith(QStringLiteral("Cannot create %1: ").arg(path)));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueFormats)
#include "tst_catalogueformats.moc"
