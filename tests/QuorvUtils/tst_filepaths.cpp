/*
 * Checks the path, file name and size helpers of FileUtils, mostly by comparing returned strings
 * with exact expected ones. The two data-driven tests take their rows from the matching _data()
 * function, and one row feeds several helpers, so their answers for the same input stay
 * consistent. The last test runs against a real temporary file and puts a recording backend into
 * FileSystemGuiService, so nothing is opened on the desktop and the requested URL can be read
 * back.
 */
#include "FileSystemGuiService.h"
#include "FileUtils.h"

#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class RecordingDesktop : public FileSystemGuiService::Backend {
public:
    // Flat list over all calls: a call with two URLs adds two entries, so a size of 1 means one
    // URL in total.
    QStringList shown;
    bool showItems(const QStringList& fileUrls) override
    {
        shown += fileUrls;
        return true;
    }
    // Refuses, so a reveal that fell back to opening a folder would leave shown empty and fail the
    // size check.
    bool openUrl(const QUrl&) override { return false; }
};

} // namespace

class TestFilePaths : public QObject {
    Q_OBJECT

private slots:
    void pathParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::newRow("/a/b/c/") << "/a/b/c/"
                                 << "c/"
                                 << "c"
                                 << "/a/b/";
        QTest::newRow("/a/b/c") << "/a/b/c"
                                << "c"
                                << "c"
                                << "/a/b/";
        // Without any slash there is no parent to cut off, and parentFolder() hands the input back
        // unchanged.
        QTest::newRow("c") << "c"
                           << "c"
                           << "c"
                           << "c";
        // The only slash is the trailing one, so the parent is again the input itself, while the
        // name loses the slash.
        QTest::newRow("a/") << "a/"
                            << "a/"
                            << "a"
                            << "a/";
        QTest::newRow("/") << "/"
                           << ""
                           << ""
                           << "/";
    }
    void pathParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, last);
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QCOMPARE(FileUtils::lastPartOfFolder(path), last);
        QCOMPARE(FileUtils::nameOfLastPartFolder(path), name);
        QCOMPARE(FileUtils::parentFolder(path), parent);
    }

    void elisionNeverShowsACutFolderName()
    {
        const QFontMetrics metrics(QFont("Open Sans", 10));
        const QString path = "/home/someone/projects/verdanto/translations/app_fr.ts";
        QCOMPARE(FileUtils::elidedFolder(metrics, path, 10000), path);
        // Even with ample width a relative path loses its first part: "rel/path/x" becomes
        // ".../path/x".
        QCOMPARE(FileUtils::elidedFolder(metrics, "rel/path/x", 10000), QString(".../path/x"));
        const QString narrow
            = FileUtils::elidedFolder(metrics, path, metrics.horizontalAdvance(path) / 2);
        QVERIFY2(narrow.startsWith(".../"), qPrintable(narrow));
        // mid(3) drops the dots but keeps the slash, so the rest must be a tail of the path that
        // starts at a folder boundary: ".../app_fr.ts" leaves "/app_fr.ts".
        QVERIFY(path.endsWith(narrow.mid(3)));
        // When nothing but a cut last name would be left, the metrics' own elision stays.
        const QString onlyName = "/aaaaaaaaaaaaaaaaaaaaaaaa/";
        // Room for the ellipsis, four letters and the slash, far less than the 24 letters of the
        // name, so the cut must fall inside it.
        const int width = metrics.horizontalAdvance(QString::fromUtf8("…aaaa/"));
        const QString plain = metrics.elidedText(onlyName, Qt::ElideLeft, width);
        // Confirms that the font's own elision really cut the name before it serves as the
        // expected value.
        QVERIFY(plain.endsWith("/") && !plain.startsWith("/"));
        QCOMPARE(FileUtils::elidedFolder(metrics, onlyName, width), plain);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("fixed");
        QTest::newRow("accents") << QString::fromUtf8("Été 2020 (copie)!.txt")
                                 << "Ete 2020 (copie).txt" << true
                                 << QString::fromUtf8("Été 2020 (copie)!.txt");
        // Dropping the "!" leaves the blanks on both sides of it, which are not merged afterwards.
        QTest::newRow("two blanks") << "a ! b"
                                    << "a  b" << true << "a ! b";
        // The two helpers differ here: normalizing deletes the colon, fixing puts an underscore in
        // its place.
        QTest::newRow("colon") << "a:b.ts"
                               << "ab.ts" << false << "a_b.ts";
        QTest::newRow("all nine") << "/\\|?<>\":*"
                                  << "" << false << "_________";
        // The letters go after the blanks were simplified, so the blank before x stays.
        QTest::newRow("other script")
            << QString::fromUtf8("日本 x.po") << " x.po" << true << QString::fromUtf8("日本 x.po");
    }
    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, normalized);
        QFETCH(bool, valid);
        QFETCH(QString, fixed);
        QCOMPARE(FileUtils::normalizeFilename(name), normalized);
        QCOMPARE(FileUtils::checkNameFileValidity(name), valid);
        QCOMPARE(FileUtils::fixNameFileValidity(name), fixed);
    }

    void fileNamePattern()
    {
        // The pattern comes without anchors; they are added here so that one illegal character,
        // such as the dot in "a.b", fails the whole name.
        const QRegularExpression rx("^" + FileUtils::regExpFilename() + "$");
        QVERIFY(rx.match("My file (2)-a_b").hasMatch());
        QVERIFY(!rx.match("a.b").hasMatch());
    }

    void sizes()
    {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QCOMPARE(FileUtils::fileSizeToString(512, &english),
            english.formattedDataSize(512, 2, QLocale::DataSizeTraditionalFormat));
        QCOMPARE(FileUtils::fileSizeToString(512, &english), QString("512 bytes"));
        // The traditional format divides by 1024 but still writes kB: 1536 / 1024 = 1.50.
        QCOMPARE(FileUtils::fileSizeToString(1536, &english), QString("1.50 kB"));
        // Without a locale argument the default one applies, which shows in the decimal comma and
        // the unit "ko".
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QCOMPARE(FileUtils::fileSizeToString(1536), QString("1,50 ko"));
        // The default locale holds for the whole process, so French must not reach the tests that
        // run later.
        QLocale::setDefault(QLocale::c());
    }

    void showInFolderRevealsThatVeryFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a \"quoted\" name.ts");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        RecordingDesktop desktop;
        FileSystemGuiService::setBackend(&desktop);
        FileUtils::showFileInFolder(path);
        // Detached before the checks, because a failing QCOMPARE returns at once and desktop is a
        // local object.
        FileSystemGuiService::setBackend(nullptr);
        QCOMPARE(desktop.shown.size(), 1);
        QCOMPARE(QUrl(desktop.shown.first()).toLocalFile(), path);
    }
};

QTEST_MAIN(TestFilePaths)
#include "tst_filepaths.moc"
