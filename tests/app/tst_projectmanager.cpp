/*
 * Runs the project manager dialog against real project files in a temporary folder and checks what
 * it lists, opens, renames, exports and forgets. init() builds a new folder and parent window
 * before each test, and cleanup() closes the open project before both are deleted; the settings
 * and the project proxy are process-wide and carry over between tests. A modal dialog blocks the
 * call that opens it, so a test first queues its answer through ModalDialogs and then triggers the
 * action. runManager() does the same for the manager's own run, and its result tells whether the
 * action ended that run.
 */
#include "ProjectManager/EditProjectNameDialog.h"
#include "ProjectManager/ListProjectWidget.h"
#include "ProjectManager/ListWidgetRemovableItem.h"
#include "ProjectManager/NewProjectDialog.h"
#include "ProjectManager/ProjectManagerDialog.h"
#include "ProjectManager/WidgetWelcomeMiddle.h"

#include "AppSettings.h"
#include "FileFixtures.h"
#include "LockHolder.h"
#include "ModalDialogs.h"
#include "Project.h"
#include "ProjectBuilder.h"
#include "ProjectData.h"
#include "ProjectProxyGlobal.h"
#include "ShellFixtures.h"
#include "VerdantoIdentity.h"
#include "Widgets/Button/Button.h"
#include "WorkingProjectFolderHelper.h"
#include "widgets/ImageDisplayWidget.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A failed save marks the running test as failed, but QVERIFY returns from this helper alone, so
// the caller carries on with its next line.
void writeProject(const QString& path, const QString& type = "qt_ts")
{
    QVERIFY(TestSupport::ProjectBuilder().type(type).noReference().save(path));
}

// The lock lies beside the project and keeps its full name: "/p/a.rsl" gives "/p/a.rsl.locked".
QString lockOf(const QString& path)
{
    return path + ".locked";
}

// Reads the names from the item data in row order, so one comparison with an expected list checks
// content, order and number of rows together.
QStringList rowNames(const ListProjectWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i) {
        names << list->item(i)->data(ListWithRemovableItemWidget::ROLE_NAME).toString();
    }
    return names;
}

// Compares whole names with regard to case. The result is -1 when no row has the name, and
// list->item(-1) is null, so callers ask only for names they have put in the folder.
int rowOf(const ListProjectWidget* list, const QString& name)
{
    return rowNames(list).indexOf(name);
}

// Null when the row has no widget or one of another class.
ListWidgetRemovableItem* rowWidget(ListProjectWidget* list, int row)
{
    return qobject_cast<ListWidgetRemovableItem*>(list->itemWidget(list->item(row)));
}

// Answers the next rename dialog with the name.
void renameNextTo(const QString& name)
{
    // The name is captured by value because the handler runs later, after this function has
    // returned.
    ModalDialogs::onNextModal([name](QWidget* modal) {
        auto* dialog = qobject_cast<EditProjectNameDialog*>(modal);
        // Any other modal is closed unanswered. The blocked caller then returns and the test fails
        // on its own checks instead of waiting for ever.
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->findChild<QLineEdit*>("lineEdit")->setText(name);
        dialog->accept();
    });
}

// Runs the action once the manager runs, then ends the run with Cancel when the action did
// not end it.
int runManager(ProjectManagerDialog& dialog, const std::function<void()>& action)
{
    // The zero timer fires once exec() below has its event loop turning, so the action meets a
    // running manager. With the dialog as context object the call is dropped if the dialog is gone
    // by then.
    QTimer::singleShot(0, &dialog, [&dialog, action]() {
        action();
        // The run is recognised by an event loop that is a child of the dialog. If the action has
        // already ended the run, the loop is gone or stopped and reject() is left out, so the
        // result of exec() stays that of the action.
        auto* loop = dialog.findChild<QEventLoop*>();
        if (loop && loop->isRunning()) {
            dialog.reject();
        }
    });
    // The tests expect 1 when a project was opened and 0 when the Cancel above had to end the run.
    return dialog.exec();
}

// Fixes the executable and its mode, so a test gives only the project path. Tests check outcome()
// for "locked" before they rely on the lock, because without it their later checks would prove
// nothing.
class Holder : public TestSupport::LockHolder {
public:
    explicit Holder(const QString& path)
        : LockHolder(QStringLiteral(LOCK_HOLDER_EXECUTABLE), "file", path)
    {
    }
};

} // namespace

// init() and cleanup() run around each row of a data-driven test as well, so rows do not see each
// other's files.
class TestProjectManager : public QObject {
    Q_OBJECT

private:
    // Created in init() and deleted in cleanup(), so both pointers are valid only while a test
    // function runs.
    TempProjectsFolder* mFolder = nullptr;
    QMainWindow* mWindow = nullptr;
    QString folder() const { return mFolder->path(); }
    // Joins without a separator, which works because folder() ends in a slash.
    QString path(const QString& name) const { return folder() + name; }
    AppSettings* settings() const { return AppSettings::instance(); }

private slots:
    // Runs once before the first init(), which already uses the settings, so the identity is set
    // by then.
    void initTestCase() { TestSupport::setVerdantoIdentity(); }

    void init()
    {
        mFolder = new TempProjectsFolder;
        QVERIFY(mFolder->isValid());
        // The settings object outlives each test. The project remembered by the previous test is
        // dropped here, since a remembered project can become the current row and several tests
        // start from no current row.
        settings()->removeFromOpenedProjects(settings()->lastOpenedProject());
        // The start-up tests turn this off, so it is turned on again for whichever test follows.
        settings()->mOpenProjectsDialog = true;
        mWindow = new QMainWindow;
        mWindow->resize(610, 550);
    }

    void cleanup()
    {
        // The open project and its lock file usually lie in the folder, so the project has to be
        // closed while the folder still exists.
        closeOpenProject();
        delete mWindow;
        delete mFolder;
    }

    void listsProjectFilesInNameOrder()
    {
        writeProject(path("alpha.rsl"));
        writeProject(path("Beta.rsl"));
        writeProject(path("my.app.rsl"));
        // No extension test: a project document is a project whatever its name.
        writeProject(path("notes.txt"));
        writeProject(path(".hidden.rsl"));
        writeProject(path("sub/inner.rsl"));
        TestSupport::createFile(path("readme.txt"), "plain text");
        TestSupport::createFile(path("other.xml"), "<?xml version=\"1.0\"?><Other/>");

        // The order goes by character code, in which capitals come before small letters, so "Beta"
        // precedes "alpha". The hidden file, the one in a subfolder, the plain text and the XML
        // with another root element are all left out.
        const QStringList expected { path("Beta.rsl"), path("alpha.rsl"), path("my.app.rsl"),
            path("notes.txt") };
        QCOMPARE(ProjectManagerDialog::listValidOpenedProjects(), expected);

        ProjectManagerDialog dialog(mWindow);
        ListProjectWidget* list = dialog.listProjects();
        // Only the last suffix is cut from a name: "my.app.rsl" becomes "my.app", and "notes.txt"
        // becomes "notes".
        QCOMPARE(rowNames(list), (QStringList { "Beta", "alpha", "my.app", "notes" }));
        QCOMPARE(list->item(0)->toolTip(), path("Beta.rsl"));
        QCOMPARE(dialog.folderLabel()->text(), folder());
        // Nothing is remembered as last opened, so the manager starts without a current row.
        QVERIFY(dialog.currentSelectedProject().isEmpty());

        list->setCurrentRow(1);
        QCOMPARE(dialog.currentSelectedProject(), path("alpha.rsl"));
        // isVisibleTo() tells whether the button would show if the list were shown, which is what
        // counts here as the dialog itself stays hidden. Only the current row, 1, offers its open
        // button.
        for (int row = 0; row < list->count(); ++row) {
            QCOMPARE(rowWidget(list, row)->openButton()->isVisibleTo(list), row == 1);
        }
    }

    void damagedProjectFilesAreListedAsDamaged()
    {
        writeProject(path("good.rsl"));
        TestSupport::createFile(path("broken.rsl"), "<ProjectDa");
        TestSupport::createFile(path("foreign.rsl"), "<?xml version=\"1.0\"?><Other/>");
        // The static listing leaves damaged files out, while the dialog below still gives each of
        // them a row.
        QCOMPARE(ProjectManagerDialog::listValidOpenedProjects(), QStringList { path("good.rsl") });

        ProjectManagerDialog dialog(mWindow);
        ListProjectWidget* list = dialog.listProjects();
        // By name, "broken" is row 0, "foreign" row 1 and "good" row 2; the row numbers below rest
        // on this order.
        QCOMPARE(rowNames(list), (QStringList { "broken", "foreign", "good" }));
        QCOMPARE(list->item(0)->data(ListWithRemovableItemWidget::ROLE_DAMAGED).toBool(), true);
        QCOMPARE(list->item(2)->data(ListWithRemovableItemWidget::ROLE_DAMAGED).toBool(), false);

        // Opening one says so and leaves the file as it was.
        list->setCurrentRow(1);
        // Queued before the run because the message box blocks inside accept(). The text arrives
        // in the shared string once the box has come up.
        const auto shown = ModalDialogs::captureNextMessageBox();
        // A damaged row does not end the run, so it takes the Cancel of runManager() and the
        // result is 0.
        QCOMPARE(runManager(dialog, [&dialog]() { dialog.accept(); }), 0);
        QVERIFY2(shown->contains("cannot be read as a project"), qPrintable(*shown));
        QCOMPARE(ProjectProxyGlobal::project(), nullptr);
        QCOMPARE(TestSupport::contentOf(path("foreign.rsl")),
            QByteArray("<?xml version=\"1.0\"?><Other/>"));
    }

    // The start of the file is only the quick look: what is listed as a project reads whole
    // as one, with a type.
    void filesThatDoNotReadInFullAsAProjectAreDamaged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no type") << "no type";
        QTest::newRow("cut in half") << "cut in half";
    }

    void filesThatDoNotReadInFullAsAProjectAreDamaged()
    {
        QFETCH(QString, kind);
        writeProject(path("good.rsl"));
        if (kind == "no type") {
            // The empty type gives a document that is complete as a file but says nothing of its
            // kind.
            writeProject(path("odd.rsl"), QString());
        } else {
            writeProject(path("odd.rsl"));
            const QByteArray whole = TestSupport::contentOf(path("odd.rsl"));
            // Makes sure that the half kept below is at least 50 bytes long and still has the
            // start of the document, so that a look at the start alone would take it for a
            // project.
            QVERIFY(whole.size() > 100);
            TestSupport::createFile(path("odd.rsl"), whole.left(whole.size() / 2));
        }
        // Taken after the file has its final form, to show at the end that the failed opening did
        // not write to it.
        const QByteArray before = TestSupport::contentOf(path("odd.rsl"));
        QCOMPARE(ProjectManagerDialog::listValidOpenedProjects(), QStringList { path("good.rsl") });

        ProjectManagerDialog dialog(mWindow);
        ListProjectWidget* list = dialog.listProjects();
        // "good" is row 0 and "odd" row 1, in both data rows.
        QCOMPARE(rowNames(list), (QStringList { "good", "odd" }));
        QCOMPARE(list->item(0)->data(ListWithRemovableItemWidget::ROLE_DAMAGED).toBool(), false);
        QCOMPARE(list->item(1)->data(ListWithRemovableItemWidget::ROLE_DAMAGED).toBool(), true);

        list->setCurrentRow(1);
        const auto shown = ModalDialogs::captureNextMessageBox();
        QCOMPARE(runManager(dialog, [&dialog]() { dialog.accept(); }), 0);
        QVERIFY2(shown->contains("cannot be read as a project"), qPrintable(*shown));
        QCOMPARE(ProjectProxyGlobal::project(), nullptr);
        QCOMPARE(TestSupport::contentOf(path("odd.rsl")), before);
    }

    void panelFollowsWhetherThereAreProjects_data()
    {
        QTest::addColumn<bool>("withProject");
        QTest::newRow("empty folder") << false;
        QTest::newRow("one project") << true;
    }

    void panelFollowsWhetherThereAreProjects()
    {
        QFETCH(bool, withProject);
        if (withProject) {
            writeProject(path("one.rsl"));
        }
        ProjectManagerDialog dialog(mWindow);
        // isVisible() is true only for a widget whose parents are shown too, so the checks below
        // need the dialog on screen.
        dialog.show();
        QCOMPARE(dialog.hasRecentProjects(), withProject);
        QCOMPARE(dialog.listPanel()->isVisible(), withProject);
        QCOMPARE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isVisible(), withProject);
        QVERIFY(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->isVisible());
        QVERIFY(dialog.preferencesButton()->isVisible());
        QVERIFY(dialog.newProjectButton()->isVisible());
        QVERIFY(dialog.openProjectButton()->isVisible());
        const QSize natural = QImageReader(":/welcome_dialog/diriziradav_logo.png").size();
        // The logo is fitted into a smaller box when there is a list to make room for, and it
        // keeps its proportions. An image of 400 by 100, for example, would become 200 by 50 in
        // the first box and 340 by 85 in the second.
        const QSize bounds = withProject ? QSize(200, 100) : QSize(340, 170);
        QCOMPARE(dialog.logo()->size(), natural.scaled(bounds, Qt::KeepAspectRatio));
        QVERIFY(dialog.minimumSize() == QSize(700, 600));
        dialog.hide();
    }

    // The product name is painted only while the folder holds no project; the version always.
    void welcomeBandShowsTheNameWithoutProjects_data()
    {
        // Borrows the rows of the other test, so a row added there runs here as well and has to
        // make sense for both.
        panelFollowsWhetherThereAreProjects_data();
    }

    void welcomeBandShowsTheNameWithoutProjects()
    {
        QFETCH(bool, withProject);
        if (withProject) {
            writeProject(path("one.rsl"));
        }
        ProjectManagerDialog dialog(mWindow);
        WidgetWelcomeMiddle band(&dialog);
        // The rectangles sampled below are fixed pixel positions, so they hold only for this size.
        band.resize(700, 200);
        // grab() paints the widget into a pixmap without it being shown.
        const QImage painted = band.grab().toImage();
        // Counts the pixels with a grey value above 200 on the scale of 0 to 255. bottom() and
        // right() of a QRect are the last pixels inside it, hence the <= in both loops: QRect(0,
        // 45, 700, 40) covers x from 0 to 699 and y from 45 to 84.
        const auto lightPixels = [&painted](const QRect& area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    count += qGray(painted.pixel(x, y)) > 200 ? 1 : 0;
                }
            }
            return count;
        };
        // The strip across the middle has to be free of light pixels when there is a project, so
        // the background there must stay darker than the threshold. The second area, x from 490 to
        // 689 and y from 10 to 29, is where the version is painted.
        QCOMPARE(lightPixels(QRect(0, 45, 700, 40)) > 0, !withProject);
        QVERIFY(lightPixels(QRect(490, 10, 200, 20)) > 0);
        // The version is written out in full, so a new version number has to be entered here too.
        QCOMPARE(WidgetWelcomeMiddle::versionText(), QString("Verdanto : v1.0.8"));
    }

    // OK, the open button of the row and a double click all open the current row.
    void openingFromTheListEndsTheRun_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("ok") << "ok";
        QTest::newRow("row button") << "row button";
        QTest::newRow("double click") << "double click";
    }

    void openingFromTheListEndsTheRun()
    {
        QFETCH(QString, way);
        writeProject(path("a.rsl"));
        writeProject(path("b.rsl"));
        // This only records the path in the settings. "b" then starts as the current row, and
        // moving to row 0 shows that the manager opens the row chosen and not the project
        // remembered.
        settings()->openProject(path("b.rsl"));
        ProjectManagerDialog dialog(mWindow);
        // The last opened project is the current row.
        QCOMPARE(dialog.currentSelectedProject(), path("b.rsl"));
        ListProjectWidget* list = dialog.listProjects();
        list->setCurrentRow(0);
        const auto open = [&dialog, list, way]() {
            if (way == "ok") {
                dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
            } else if (way == "row button") {
                rowWidget(list, 0)->openButton()->click();
            } else {
                // The signal is emitted directly, so this way covers the dialog's reaction and not
                // the handling of the mouse.
                emit list->itemDoubleClicked(list->item(0));
            }
        };
        // A result of 1 means that the action itself ended the run, since the Cancel of
        // runManager() would give 0.
        QCOMPARE(runManager(dialog, open), 1);
        QVERIFY(ProjectProxyGlobal::project());
        QCOMPARE(ProjectProxyGlobal::project()->projectAbsoluteFilePath(), path("a.rsl"));
        QVERIFY(QFileInfo::exists(lockOf(path("a.rsl"))));
        QCOMPARE(settings()->lastOpenedProject(), path("a.rsl"));
    }

    void okWithoutACurrentRowDoesNothing()
    {
        writeProject(path("a.rsl"));
        ProjectManagerDialog dialog(mWindow);
        // Without a current row accept() has no path to open and leaves the run going until
        // runManager() cancels it.
        QCOMPARE(runManager(dialog, [&dialog]() { dialog.accept(); }), 0);
        QCOMPARE(ProjectProxyGlobal::project(), nullptr);
    }

    void returnInTheListOpensOnce()
    {
        writeProject(path("a.rsl"));
        ProjectManagerDialog dialog(mWindow);
        ListProjectWidget* list = dialog.listProjects();
        list->setCurrentRow(0);
        // Both spies are needed: a Return that the list handled and then also passed on to the
        // dialog would open the project twice, while the result of the run would still be 1.
        QSignalSpy closed(ProjectProxyGlobal::instance(), &ProjectProxyGlobal::closed);
        QSignalSpy selected(list, &ListWithRemovableItemWidget::itemSelected);
        QCOMPARE(runManager(dialog, [list]() { QTest::keyClick(list, Qt::Key_Return); }), 1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), path("a.rsl"));
        // A second open would have closed the first.
        QCOMPARE(closed.count(), 0);
    }

    void createdProjectIsOpened()
    {
        ProjectManagerDialog dialog(mWindow);
        ModalDialogs::onNextModal([](QWidget* modal) {
            if (auto* creator = qobject_cast<NewProjectDialog*>(modal)) {
                // Accepted with the values it starts with, so the name "My Qt project" and the
                // type checked below are the dialog's own defaults.
                creator->accept();
            } else {
                modal->close();
            }
        });
        QCOMPARE(runManager(dialog, [&dialog]() { dialog.newProjectButton()->click(); }), 1);
        const QString created = path("My Qt project.rsl");
        QVERIFY(ProjectProxyGlobal::project());
        QCOMPARE(ProjectProxyGlobal::project()->projectAbsoluteFilePath(), created);
        QCOMPARE(ProjectProxyGlobal::project()->projectData()->trConfig().typeProject(),
            QString("qt_ts"));
        QVERIFY(QFileInfo::exists(lockOf(created)));
    }

    void lockHeldElsewhereKeepsTheManagerOpen()
    {
        writeProject(path("held.rsl"));
        writeProject(path("mine.rsl"));
        // One project is opened first, to show that a refused opening of another leaves it in
        // place.
        QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(path("mine.rsl")));
        Holder other(path("held.rsl"));
        QCOMPARE(other.outcome(), QString("locked"));

        ProjectManagerDialog dialog(mWindow);
        // Row 0 is "held" and row 1 is "mine", by name.
        dialog.listProjects()->setCurrentRow(0);
        const auto shown = ModalDialogs::captureNextMessageBox();
        // The refusal keeps the run going, so the user could pick another row; here the Cancel
        // ends it with 0.
        QCOMPARE(runManager(dialog, [&dialog]() { dialog.accept(); }), 0);
        QVERIFY2(shown->contains("already opened"), qPrintable(*shown));
        QCOMPARE(ProjectProxyGlobal::project()->projectAbsoluteFilePath(), path("mine.rsl"));
        QCOMPARE(dialog.currentSelectedProject(), path("held.rsl"));
    }

    void renameMovesTheFileAndTheLastProject()
    {
        // A type other than the default of writeProject(), so the check below would notice a file
        // written anew instead of moved.
        writeProject(path("my.app.rsl"), "sphinx_po");
        settings()->openProject(path("my.app.rsl"));
        ProjectManagerDialog dialog(mWindow);
        ListProjectWidget* list = dialog.listProjects();
        list->setCurrentRow(0);
        // Has to come before the click, which returns only when the rename dialog has been
        // answered.
        renameNextTo("demo");
        dialog.renameButton()->click();
        QVERIFY(!QFileInfo::exists(path("my.app.rsl")));
        ProjectData data;
        QVERIFY(data.read(path("demo.rsl")));
        QCOMPARE(data.trConfig().typeProject(), QString("sphinx_po"));
        QCOMPARE(rowNames(list), QStringList { "demo" });
        QCOMPARE(list->item(0)->toolTip(), path("demo.rsl"));
        QCOMPARE(list->currentRow(), 0);
        // The remembered path follows the file; with the old one the next start would look for a
        // project that is gone.
        QCOMPARE(settings()->lastOpenedProject(), path("demo.rsl"));
    }

    void renamingTheOpenProjectMovesItsLock()
    {
        writeProject(path("open.rsl"));
        QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(path("open.rsl")));
        ProjectManagerDialog dialog(mWindow);
        dialog.listProjects()->setCurrentRow(0);
        renameNextTo("moved");
        dialog.renameButton()->click();
        // The path of the open project, its file and its lock have to move together. The four file
        // checks make sure that the new pair exists and that nothing stays behind under the old
        // name.
        QCOMPARE(ProjectProxyGlobal::project()->projectAbsoluteFilePath(), path("moved.rsl"));
        QVERIFY(QFileInfo::exists(path("moved.rsl")));
        QVERIFY(!QFileInfo::exists(path("open.rsl")));
        QVERIFY(QFileInfo::exists(lockOf(path("moved.rsl"))));
        QVERIFY(!QFileInfo::exists(lockOf(path("open.rsl"))));
    }

    // A refused rename leaves both files and the row as they were and says why.
    void refusedRenames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<QString>("message");
        // The first row asks for the name of a file that exists. The second asks for a free name,
        // so there the lock on the project itself is the only reason to refuse.
        QTest::newRow("existing file") << "other" << false << "already exists";
        QTest::newRow("opened elsewhere") << "free" << true << "already opened";
    }

    void refusedRenames()
    {
        QFETCH(QString, name);
        QFETCH(bool, heldElsewhere);
        QFETCH(QString, message);
        writeProject(path("first.rsl"));
        // Not a project, just a marker: if the rename wrote over this file, the word "keep" would
        // be lost.
        TestSupport::createFile(path("other.rsl"), "keep");
        const QByteArray before = TestSupport::contentOf(path("first.rsl"));
        // The pointer stays null in the row that needs no lock. The scoped pointer also deletes
        // the holder when a failing check leaves the test early.
        QScopedPointer<Holder> other(heldElsewhere ? new Holder(path("first.rsl")) : nullptr);
        if (other) {
            QCOMPARE(other->outcome(), QString("locked"));
        }
        ProjectManagerDialog dialog(mWindow);
        ListProjectWidget* list = dialog.listProjects();
        list->setCurrentRow(rowOf(list, "first"));
        // Stays null until the rename dialog has come up, so the check after the click also shows
        // that it did.
        std::shared_ptr<QString> shown;
        ModalDialogs::onNextModal([&shown, name](QWidget* modal) {
            if (auto* rename = qobject_cast<EditProjectNameDialog*>(modal)) {
                rename->findChild<QLineEdit*>("lineEdit")->setText(name);
                // The message box appears while accept() is still running, so its answer is queued
                // between the two. Queued together before the click, both handlers would wait for
                // the same next modal.
                shown = ModalDialogs::captureNextMessageBox();
                rename->accept();
            } else {
                modal->close();
            }
        });
        dialog.renameButton()->click();
        QVERIFY(shown);
        QVERIFY2(shown->contains(message), qPrintable(*shown));
        QCOMPARE(TestSupport::contentOf(path("first.rsl")), before);
        QCOMPARE(TestSupport::contentOf(path("other.rsl")), QByteArray("keep"));
        // Holds in both rows: the first never asks for this name, and the second must not get it.
        QVERIFY(!QFileInfo::exists(path("free.rsl")));
        QCOMPARE(list->item(rowOf(list, "first"))->toolTip(), path("first.rsl"));
    }

    void exportCopiesAndReportsFailures()
    {
        writeProject(path("exported.rsl"));
        QTemporaryDir target;
        // Only the path given counts, so the dialog needs no current row here. A success shows no
        // message, and none is queued.
        QVERIFY(ProjectManagerDialog(mWindow).exportProjectTo(path("exported.rsl"), target.path()));
        const QString copy = target.filePath("exported.rsl");
        QCOMPARE(TestSupport::contentOf(copy), TestSupport::contentOf(path("exported.rsl")));
        QCOMPARE(settings()->lastExportPath(), target.path());

        // Never over an existing file.
        TestSupport::createFile(copy, "keep");
        ProjectManagerDialog dialog(mWindow);
        auto shown = ModalDialogs::captureNextMessageBox();
        QVERIFY(!dialog.exportProjectTo(path("exported.rsl"), target.path()));
        QVERIFY2(shown->contains("already exists"), qPrintable(*shown));
        QCOMPARE(TestSupport::contentOf(copy), QByteArray("keep"));

        shown = ModalDialogs::captureNextMessageBox();
        // The folder is not created by the export, so the copy has nowhere to go and fails.
        const QString nowhere = target.filePath("missing/folder");
        QVERIFY(!dialog.exportProjectTo(path("exported.rsl"), nowhere));
        QVERIFY2(shown->contains("could not be copied"), qPrintable(*shown));
        // The chosen folder is remembered all the same.
        QCOMPARE(settings()->lastExportPath(), nowhere);
    }

    void exportWithoutACurrentRowAsksNothing()
    {
        writeProject(path("exported.rsl"));
        QTemporaryDir remembered;
        // A known value, so that any change made by the export would show at the end.
        settings()->setLastExportPath(remembered.path());
        ProjectManagerDialog dialog(mWindow);
        QVERIFY(dialog.currentSelectedProject().isEmpty());
        bool asked = false;
        ModalDialogs::onNextModal(
            [&asked](QWidget* modal) {
                asked = true;
                modal->close();
            },
            500);
        dialog.exportButton()->click();
        // Waits longer than the 500 given to the handler above, so a dialog that came late would
        // still be noticed, and the handler does not reach into the next test.
        QTest::qWait(600);
        QVERIFY(!asked);
        QCOMPARE(settings()->lastExportPath(), remembered.path());
    }

    // The file dialogs: a project anywhere can be opened, and an export remembers its folder.
    void fileDialogsOpenAndExport()
    {
        QTemporaryDir elsewhere;
        // Lies in a second temporary folder, outside the projects folder, so the manager's list
        // cannot offer it.
        const QString outside = elsewhere.filePath("outside.rsl");
        writeProject(outside, "web_generic_po");
        writeProject(path("listed.rsl"));
        ProjectManagerDialog dialog(mWindow);
        dialog.listProjects()->setCurrentRow(0);
        // Answered whatever they show, so that a wrong dialog fails the test instead of hanging.
        bool choseFolder = false;
        ModalDialogs::onNextModal([&elsewhere, &choseFolder](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            if (!chooser) {
                modal->close();
                return;
            }
            // getExistingDirectory() still sets the deprecated folder-only mode.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            choseFolder = chooser->fileMode() == QFileDialog::Directory
                || chooser->fileMode() == QFileDialog::DirectoryOnly;
            QT_WARNING_POP
            chooser->setDirectory(elsewhere.path());
            // Typed as a user would: selectFile() of a folder depends on the dialog's file
            // model having loaded, which it does in its own time.
            auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
            if (name)
                name->setText(elsewhere.path());
            else
                chooser->selectFile(elsewhere.path());
            // QFileDialog::accept() is protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(chooser, "accept");
        });
        dialog.exportButton()->click();
        QVERIFY(choseFolder);
        QVERIFY(QFileInfo::exists(elsewhere.filePath("listed.rsl")));
        // Compared as QDir values, so a trailing slash in the stored path makes no difference.
        QCOMPARE(QDir(settings()->lastExportPath()), QDir(elsewhere.path()));

        QString filters;
        ModalDialogs::onNextModal([outside, &filters](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            if (!chooser) {
                modal->close();
                return;
            }
            // Read before the dialog is accepted, because it does not live beyond its handler's
            // modal call.
            filters = chooser->nameFilters().join(";");
            chooser->selectFile(outside);
            QMetaObject::invokeMethod(chooser, "accept");
        });
        // The opening of a file outside the list ends the run just as a row does.
        QCOMPARE(runManager(dialog, [&dialog]() { dialog.openProjectButton()->click(); }), 1);
        QVERIFY2(filters.contains("(*.rsl)"), qPrintable(filters));
        QCOMPARE(ProjectProxyGlobal::project()->projectAbsoluteFilePath(), outside);
    }

    // A projects folder changed from the preferences closes the open project and refills the
    // list; preferences left as they were change nothing.
    void preferencesMayChangeTheProjectsFolder_data()
    {
        QTest::addColumn<bool>("changeFolder");
        QTest::newRow("folder changed") << true;
        QTest::newRow("nothing changed") << false;
    }

    void preferencesMayChangeTheProjectsFolder()
    {
        QFETCH(bool, changeFolder);
        writeProject(path("here.rsl"));
        QTemporaryDir other;
        writeProject(other.filePath("there.rsl"));
        QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(path("here.rsl")));
        ProjectManagerDialog dialog(mWindow);
        bool preferencesShown = false;
        // The captures by reference are fine here because the handler runs inside the click below,
        // while these variables still exist.
        ModalDialogs::onNextModal([&](QWidget* modal) {
            preferencesShown = true;
            if (changeFolder) {
                // The folder is changed while the preferences are on screen and they are then
                // simply closed, so the manager has to notice the change by itself.
                WorkingProjectFolderHelper::setCustomPathInRegistry(other.path());
            }
            modal->close();
        });
        dialog.preferencesButton()->click();
        // Undone before the first check, because a failing check leaves the test at once and the
        // custom folder would stay set for the tests after it.
        WorkingProjectFolderHelper::setResetDefaultPathInRegistry();
        QVERIFY(preferencesShown);
        // The project has to be closed in exactly the row that changes the folder, and still be
        // open in the other.
        QCOMPARE(ProjectProxyGlobal::project() == nullptr, changeFolder);
        QCOMPARE(rowNames(dialog.listProjects()), QStringList { changeFolder ? "there" : "here" });
        // QTemporaryDir::path() has no slash at its end, while the label shows one.
        QCOMPARE(dialog.folderLabel()->text(), changeFolder ? other.path() + "/" : folder());
        WorkingProjectFolderHelper::updatePathProjectAccordingRegistry();
    }

    void removingARowKeepsTheFile_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    void removingARowKeepsTheFile()
    {
        QFETCH(int, answer);
        writeProject(path("gone.rsl"));
        writeProject(path("kept.rsl"));
        // Remembering the project makes its row current, so the remove button acts on "gone".
        settings()->openProject(path("gone.rsl"));
        ProjectManagerDialog dialog(mWindow);
        ListProjectWidget* list = dialog.listProjects();
        QCOMPARE(dialog.currentSelectedProject(), path("gone.rsl"));
        QSignalSpy changed(list, &ListWithRemovableItemWidget::listItemsChanged);
        const auto shown = ModalDialogs::captureNextMessageBox(QMessageBox::StandardButton(answer));
        dialog.removeButton()->click();
        QVERIFY2(shown->contains("gone"), qPrintable(*shown));
        const bool removed = answer == QMessageBox::Yes;
        QCOMPARE(
            rowNames(list), removed ? QStringList { "kept" } : (QStringList { "gone", "kept" }));
        // With Yes the project is also forgotten as the last one and one change is signalled; with
        // No nothing changes. The file stays on disk in both cases.
        QCOMPARE(settings()->lastOpenedProject().isEmpty(), removed);
        QCOMPARE(changed.count(), removed ? 1 : 0);
        QVERIFY(QFileInfo::exists(path("gone.rsl")));
    }

    void startUpReopensTheLastProject()
    {
        writeProject(path("last.rsl"));
        settings()->openProject(path("last.rsl"));
        // With this setting off, start-up goes straight to the remembered project. No answer is
        // queued, so a manager that came up here would block the test.
        settings()->mOpenProjectsDialog = false;
        ProjectManagerDialog::openProjectmanagerIfNeeded(mWindow);
        QVERIFY(ProjectProxyGlobal::project());
        QCOMPARE(ProjectProxyGlobal::project()->projectAbsoluteFilePath(), path("last.rsl"));
        // The flag is never cleared here, so this holds only as long as no earlier test has
        // cancelled a start-up run.
        QVERIFY(!WindowSwitcherDialog::forceQuitApp());
    }

    // Kept last: cancelling a start-up run sets the process-wide force-quit flag.
    void startUpWithAMissingLastProjectShowsTheManager()
    {
        writeProject(path("other.rsl"));
        const QString missing = path("lost.rsl");
        settings()->openProject(missing);
        settings()->mOpenProjectsDialog = false;
        const auto shown = ModalDialogs::captureNextMessageBox();
        bool managerShown = false;
        // Once the notice is answered, the manager is cancelled.
        auto* poll = new QTimer(this);
        // Waits until the notice has been captured and no modal widget is active. The manager is
        // then looked for among the top-level windows, so it must not be modal itself or this
        // check would hold the poll back for good.
        connect(poll, &QTimer::timeout, this, [&managerShown, &shown, poll]() {
            if (shown->isEmpty() || QApplication::activeModalWidget()) {
                return;
            }
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* manager = qobject_cast<ProjectManagerDialog*>(widget)) {
                    // Read before reject(), which ends the run and hides the window.
                    managerShown = manager->isVisible();
                    manager->reject();
                    poll->stop();
                }
            }
        });
        poll->start(10);
        ProjectManagerDialog::openProjectmanagerIfNeeded(mWindow);
        // The timer belongs to the test object and would outlive this function, while its handler
        // holds references to local variables.
        delete poll;
        QVERIFY(managerShown);
        QVERIFY2(shown->contains("no longer exists"), qPrintable(*shown));
        QVERIFY(shown->contains(missing));
        QVERIFY(!QFileInfo::exists(missing));
        QCOMPARE(ProjectProxyGlobal::project(), nullptr);
        QVERIFY(WindowSwitcherDialog::forceQuitApp());
    }
};

// Qt Test runs the slots in the order of their declaration, which is what lets one test count on
// being last.
QTEST_MAIN(TestProjectManager)
#include "tst_projectmanager.moc"
