/*
 * Checks how a path is recognised as a project folder, which depends on a marker file inside it.
 * The static checks take a record built from the input path and write their findings into it: the
 * folder flag, the corrected path, the name and the origin. A small folder tree is created once
 * and only read afterwards. The marker's name is a static variable of the checking class, so it is
 * replaced before each test and put back after it.
 */
#include "FileFixtures.h"
#include "ProjectFolderCheck/CheckingDunmarkProjectManager.h"
#include "ProjectFolderCheck/SonnevaldProjectCheckingInfos.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A name chosen for the tests, since the built-in one is empty and would match no folder.
const QString MARKER = QStringLiteral("project.marker");
// Put into a record before a check, so that a name left alone can be told from one that was
// cleared or replaced.
const QString EARLIER_NAME = QStringLiteral("earlier name");

} // namespace

class TestProjectFolderCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recordStartsEmptyAndOnlyTheCorrectedPathMarksItValid();
    void applicationKeys();
    void withoutMarkerNameNoFolderIsAProject();
    void inputThatIsNoFolderLeavesTheRecordAlone_data();
    void inputThatIsNoFolderLeavesTheRecordAlone();
    void folderWithoutMarkerIsAFolderButNoProject();
    void projectFolderPathForms_data();
    void projectFolderPathForms();
    void relativeInputs_data();
    void relativeInputs();
    void folderTestAloneSetsNeitherFolderFlagNorOrigin();

private:
    // Paths from the temporary folder carry no trailing slash, so the parts appended to it start
    // with one.
    QString root() const { return mDir.path(); }

    // Lives as long as the test object, and the tree is deleted with it.
    QTemporaryDir mDir;
    QString mDefaultMarker;
};

// Qt Test calls this before the first init(), so the built-in marker name is saved before it is
// replaced. The tree has "proj" with the marker and another file, "plain" with a file but no
// marker, and a file directly under "a" for the input that is not a folder.
void TestProjectFolderCheck::initTestCase()
{
    QVERIFY(mDir.isValid());
    mDefaultMarker = CheckingDunmarkProjectManager::PROJECT_MARKER_FILE;
    TestSupport::createFile(root() + "/a/b/proj/" + MARKER);
    TestSupport::createFile(root() + "/a/b/proj/settings.xml");
    TestSupport::createFile(root() + "/a/b/plain/settings.xml");
    TestSupport::createFile(root() + "/a/file.txt");
}

void TestProjectFolderCheck::init()
{
    CheckingDunmarkProjectManager::PROJECT_MARKER_FILE = MARKER;
}

void TestProjectFolderCheck::cleanup()
{
    // Runs after failed tests too, so a changed marker name never reaches the next one.
    CheckingDunmarkProjectManager::PROJECT_MARKER_FILE = mDefaultMarker;
}

// Flag, name, origin and error text leave the record invalid; setting the corrected path is what
// turns it valid. Validity can still be withdrawn afterwards with setIsValid(false), and a copy
// carries all the values along.
void TestProjectFolderCheck::recordStartsEmptyAndOnlyTheCorrectedPathMarksItValid()
{
    const SonnevaldProjectCheckingInfos empty;
    QVERIFY(empty.input().isEmpty());
    QVERIFY(!empty.isValid());
    QVERIFY(!empty.isFolder());
    QVERIFY(empty.correctInput().isEmpty());
    QVERIFY(empty.errorString().isEmpty());
    QVERIFY(empty.projectName().isEmpty());
    QVERIFY(empty.originApplication().isEmpty());

    SonnevaldProjectCheckingInfos infos("/some/path");
    QCOMPARE(infos.input(), QString("/some/path"));
    QVERIFY(!infos.isValid());
    infos.setIsFolder(true);
    infos.setProjectName("name");
    infos.setOriginApplication("origin");
    infos.setErrorString("error");
    QVERIFY(!infos.isValid());
    infos.setCorrectInput("/some/path/");
    QVERIFY(infos.isValid());
    QCOMPARE(infos.correctInput(), QString("/some/path/"));
    infos.setIsValid(false);
    QVERIFY(!infos.isValid());

    const SonnevaldProjectCheckingInfos copy = infos;
    QCOMPARE(copy.projectName(), QString("name"));
    QCOMPARE(copy.originApplication(), QString("origin"));
    QCOMPARE(copy.errorString(), QString("error"));
    QVERIFY(copy.isFolder());
}

void TestProjectFolderCheck::applicationKeys()
{
    // The values are written out so that a change to one of the constants fails here; elsewhere
    // the tests use the constant itself and would not notice.
    QCOMPARE(SonnevaldProjectCheckingInfos::APP_KEY_V1, QString("verdanto_v1"));
    QCOMPARE(SonnevaldProjectCheckingInfos::APP_KEY_SONNEVALD4, QString("sonnevald4"));
    QCOMPARE(SonnevaldProjectCheckingInfos::APP_KEY_SONNEVALDGRID, QString("celvar"));
}

// The other product's marker name is not known to this program: with the built-in (empty)
// name even a folder holding files is no project, and the folder itself is never the marker.
void TestProjectFolderCheck::withoutMarkerNameNoFolderIsAProject()
{
    QVERIFY(mDefaultMarker.isEmpty());
    // Undoes what init() has just done, so the checks run with the built-in name.
    CheckingDunmarkProjectManager::PROJECT_MARKER_FILE = mDefaultMarker;
    // Covers a folder with files and the test marker, one with another file only, and one holding
    // just a subfolder.
    for (const QString& folder : { root() + "/a/b/proj", root() + "/a/b/plain", root() }) {
        SonnevaldProjectCheckingInfos infos(folder);
        QVERIFY(!CheckingDunmarkProjectManager::checkProjectValidity(&infos));
        // The input is still recognised as a folder; only the project part of the check fails.
        QVERIFY(infos.isFolder());
        QVERIFY(!infos.isValid());
        QVERIFY(infos.correctInput().isEmpty());
        QVERIFY(infos.originApplication().isEmpty());
        // The narrower check has to refuse as well when it is called directly.
        QVERIFY(!CheckingDunmarkProjectManager::checkProjectFolderValidity(&infos));
    }
}

// "%1" stands for the temporary folder and is filled in by the test. The last row names the marker
// file itself: being inside a project is not enough, the input must be the folder.
void TestProjectFolderCheck::inputThatIsNoFolderLeavesTheRecordAlone_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QString("   ");
    QTest::newRow("missing folder") << QString("%1/a/none");
    QTest::newRow("file") << QString("%1/a/file.txt");
    QTest::newRow("the marker itself") << QString("%1/a/b/proj/") + MARKER;
}

void TestProjectFolderCheck::inputThatIsNoFolderLeavesTheRecordAlone()
{
    QFETCH(QString, input);
    input.replace("%1", root());
    SonnevaldProjectCheckingInfos infos(input);
    infos.setProjectName(EARLIER_NAME);

    QVERIFY(!CheckingDunmarkProjectManager::checkProjectValidity(&infos));
    QCOMPARE(infos.input(), input);
    QVERIFY(!infos.isFolder());
    QVERIFY(!infos.isValid());
    QVERIFY(infos.correctInput().isEmpty());
    // A refusal neither clears the earlier name nor sets an error text, so callers learn of it
    // from the return value and the flags only.
    QCOMPARE(infos.projectName(), EARLIER_NAME);
    QVERIFY(infos.originApplication().isEmpty());
    QVERIFY(infos.errorString().isEmpty());
}

// Differs from the case above in one point: the folder flag is set, although the check returns
// false. The flag alone therefore does not mean that a project was found.
void TestProjectFolderCheck::folderWithoutMarkerIsAFolderButNoProject()
{
    SonnevaldProjectCheckingInfos infos(root() + "/a/b/plain");
    infos.setProjectName(EARLIER_NAME);
    QVERIFY(!CheckingDunmarkProjectManager::checkProjectValidity(&infos));
    QVERIFY(infos.isFolder());
    QVERIFY(!infos.isValid());
    QVERIFY(infos.correctInput().isEmpty());
    QCOMPARE(infos.projectName(), EARLIER_NAME);
    QVERIFY(infos.originApplication().isEmpty());
}

// Every spelling leads to the same folder. For example "a/b/plain/../proj" is reduced to
// "a/b/proj" and then gets its closing slash.
void TestProjectFolderCheck::projectFolderPathForms_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("plain") << QString("%1/a/b/proj");
    QTest::newRow("trailing slash") << QString("%1/a/b/proj/");
    QTest::newRow("double slash") << QString("%1/a/b//proj");
    QTest::newRow("dot") << QString("%1/a/./b/proj");
    QTest::newRow("dot dot") << QString("%1/a/b/plain/../proj");
}

void TestProjectFolderCheck::projectFolderPathForms()
{
    QFETCH(QString, input);
    input.replace("%1", root());
    SonnevaldProjectCheckingInfos infos(input);
    infos.setProjectName(EARLIER_NAME);

    QVERIFY(CheckingDunmarkProjectManager::checkProjectValidity(&infos));
    // The input is kept exactly as given; the cleaned form goes into correctInput() only.
    QCOMPARE(infos.input(), input);
    QVERIFY(infos.isFolder());
    QVERIFY(infos.isValid());
    QCOMPARE(infos.correctInput(), root() + "/a/b/proj/");
    // The name is the last level of the cleaned path, without the slash, and replaces the earlier
    // one.
    QCOMPARE(infos.projectName(), QString("proj"));
    QCOMPARE(infos.originApplication(), SonnevaldProjectCheckingInfos::APP_KEY_V1);
    QVERIFY(infos.errorString().isEmpty());
}

void TestProjectFolderCheck::relativeInputs_data()
{
    QTest::addColumn<QString>("workingFolder");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<QString>("name");
    // A single level has no "/" before its own: the earlier name stays.
    QTest::newRow("single level") << "/a/b"
                                  << "proj"
                                  << "proj/" << EARLIER_NAME;
    QTest::newRow("single level, slash") << "/a/b"
                                         << "proj/"
                                         << "proj/" << EARLIER_NAME;
    // Here a "/" stands before the last level, so the name can be taken from the path: "b/proj"
    // gives "proj".
    QTest::newRow("two levels") << "/a"
                                << "b/proj"
                                << "b/proj/"
                                << "proj";
    QTest::newRow("dot first") << "/a"
                               << "./b/proj"
                               << "b/proj/"
                               << "proj";
}

void TestProjectFolderCheck::relativeInputs()
{
    QFETCH(QString, workingFolder);
    QFETCH(QString, input);
    QFETCH(QString, corrected);
    QFETCH(QString, name);
    // Changes the working folder for this scope only; its destructor runs even when a failed check
    // returns early.
    const TestSupport::ScopedWorkingFolder here(root() + workingFolder);
    // Without this check a failed change would let the relative inputs resolve against some other
    // folder and give misleading failures.
    QVERIFY(here.entered());
    SonnevaldProjectCheckingInfos infos(input);
    infos.setProjectName(EARLIER_NAME);

    QVERIFY(CheckingDunmarkProjectManager::checkProjectValidity(&infos));
    // The corrected path stays relative: "./b/proj" loses its dot and gains a slash, but is not
    // made absolute.
    QCOMPARE(infos.correctInput(), corrected);
    QCOMPARE(infos.projectName(), name);
    QVERIFY(infos.isFolder());
    QCOMPARE(infos.originApplication(), SonnevaldProjectCheckingInfos::APP_KEY_V1);
}

// checkProjectFolderValidity() fills in the corrected path, validity and name. The folder flag and
// the origin come from checkProjectValidity(), so code that needs them has to call that one.
void TestProjectFolderCheck::folderTestAloneSetsNeitherFolderFlagNorOrigin()
{
    SonnevaldProjectCheckingInfos infos(root() + "/a/b/proj");
    QVERIFY(CheckingDunmarkProjectManager::checkProjectFolderValidity(&infos));
    QVERIFY(infos.isValid());
    QCOMPARE(infos.correctInput(), root() + "/a/b/proj/");
    QCOMPARE(infos.projectName(), QString("proj"));
    QVERIFY(!infos.isFolder());
    QVERIFY(infos.originApplication().isEmpty());

    // Without the marker the narrower check leaves a fresh record without name or validity.
    SonnevaldProjectCheckingInfos plain(root() + "/a/b/plain");
    QVERIFY(!CheckingDunmarkProjectManager::checkProjectFolderValidity(&plain));
    QVERIFY(!plain.isValid());
    QVERIFY(plain.projectName().isEmpty());
}

// Only paths and files are involved, so a QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestProjectFolderCheck)
#include "tst_projectfoldercheck.moc"
