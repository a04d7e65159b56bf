/*
 * Checks the sample project as it lies on disk: the project file can be read, its relative paths
 * lead to the expected catalogs, and those catalogs compile. Compiled output goes to a temporary
 * folder, so the sample itself stays as it was.
 */
#include "FileTranslationInf.h"
#include "GettextTools.h"
#include "InputAbstractEntryData.h"
#include "ProjectData.h"
#include "SampleProject.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The sample project that the README's first command checks up.
class TestSampleProject : public QObject {
    Q_OBJECT

private:
    const QString mFolder = TestSupport::sampleFolder();

private slots:
    void projectNamesItsRelativeFiles()
    {
        ProjectData data;
        QString error;
        QVERIFY2(data.read(mFolder + "/notes.rsl", &error), qPrintable(error));
        const TrConfigProject& config = data.trConfig();
        QCOMPARE(config.typeProject(), QString("qt_ts"));
        QCOMPARE(config.langIsoCodeReference(), QString("en"));
        QCOMPARE(config.inputFilesData().entries().size(), 1);

        // The single input entry yields one file per target language, French before German; the
        // indexes used below rely on that order.
        const QList<FileTranslationInf> files
            = config.inputFilesData().entries().first()->filesToGenerate(&config);
        QCOMPARE(files.size(), 2);
        QStringList targets;
        for (const FileTranslationInf& f : files) {
            QVERIFY2(
                QFileInfo::exists(config.absolutePath(f.sourceFile())), qPrintable(f.sourceFile()));
            // Folds "." and ".." parts so that the paths can be compared as text.
            targets << QDir::cleanPath(config.absolutePath(f.targetFile()));
        }
        QCOMPARE(targets,
            (QStringList {
                mFolder + "/translations/notes_fr.ts", mFolder + "/translations/notes_de.ts" }));
        // French was partly translated by an earlier run; German not at all yet.
        QVERIFY(QFileInfo::exists(targets.at(0)));
        // Translating the sample in place would create this file and make the test fail.
        QVERIFY(!QFileInfo::exists(targets.at(1)));
    }

    void catalogsAreValid_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("source") << "notes_en.ts";
        QTest::newRow("french") << "notes_fr.ts";
    }

    void catalogsAreValid()
    {
        QFETCH(QString, file);
        QTemporaryDir out;
        QString output;
        // The tool's own output becomes the failure message, which tells why a catalog was
        // refused.
        QVERIFY2(GettextTools::runTool("lrelease",
                     { mFolder + "/translations/" + file, "-qm", out.filePath("x.qm") }, &output),
            qPrintable(output));
    }
};

QTEST_MAIN(TestSampleProject)
#include "tst_sampleproject.moc"
