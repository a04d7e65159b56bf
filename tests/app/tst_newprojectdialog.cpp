/*
 * Checks the dialogs that create and rename a project by driving their widgets and then looking at
 * the result code, the getters and the files on disk. Before each test a fresh temporary projects
 * folder is made, and the service's language list and the stored reference language, both shared
 * by the whole process, are cleared. A test that needs files, languages or a reference sets them
 * up before it constructs the dialog, because the constructor already fills the name field and the
 * language box from them. Message boxes open inside accept(), so their capture is armed before
 * that call.
 */
#include "ProjectManager/EditProjectNameDialog.h"
#include "ProjectManager/NewProjectDialog.h"

#include "Apis/Deepl/TrApi_Deepl.h"
#include "AppSettings.h"
#include "FileFixtures.h"
#include "ModalDialogs.h"
#include "ProjectData.h"
#include "Screenshots.h"
#include "ShellFixtures.h"
#include "VerdantoIdentity.h"
#include "WorkingProjectFolderHelper.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The lookup goes by object name, and findChild gives null when nothing matches, so this string
// must stay equal to the name set on the dialog's field. The same holds for the two helpers below.
QLineEdit* nameField(QDialog* dialog)
{
    return dialog->findChild<QLineEdit*>("edit_project_filename");
}

QListWidget* typeList(QDialog* dialog)
{
    return dialog->findChild<QListWidget*>("listWidget");
}

QComboBox* refLangBox(QDialog* dialog)
{
    return dialog->findChild<QComboBox*>("cb_ref_lang");
}

// Types as the user does: the name field reports textEdited.
void typeName(QDialog* dialog, const QString& name)
{
    QLineEdit* edit = nameField(dialog);
    // With the whole text selected, the first key replaces the proposed name; without this the
    // keys would be inserted into it.
    edit->selectAll();
    QTest::keyClicks(edit, name);
}

} // namespace

class TestNewProjectDialog : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture: made in init() and deleted in cleanup(), so folder() may be called
    // only in between.
    TempProjectsFolder* mFolder = nullptr;
    QString folder() const { return mFolder->path(); }

private slots:
    void initTestCase() { TestSupport::setVerdantoIdentity(); }

    void init()
    {
        mFolder = new TempProjectsFolder;
        QVERIFY(mFolder->isValid());
        // Both values outlive a test. Left over from an earlier one, they would fill the language
        // box and preselect an entry where a test expects none.
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES.clear();
        AppSettings::instance()->mTrSettings.mKeyLangReference.clear();
    }

    void cleanup()
    {
        // Qt Test also runs cleanup() after a failed check, so the folder goes away even when a
        // test returns early.
        delete mFolder;
        mFolder = nullptr;
    }

    // In the third row the plain name is taken by the .rsl file and suffix 1 by a .txt file in
    // another case, so the result is suffix 2. In the last row a .txt file bearing the plain name
    // does not block it.
    void defaultNameIsMadeUnique_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty folder") << QStringList() << "My Qt project";
        QTest::newRow("default taken")
            << QStringList { "My Qt project.rsl" } << "My Qt project_(1)";
        QTest::newRow("first suffix taken in another case")
            << QStringList { "My Qt project.rsl", "my qt PROJECT_(1).txt" } << "My Qt project_(2)";
        QTest::newRow("other files do not count")
            << QStringList { "My Qt project.txt" } << "My Qt project";
    }

    void defaultNameIsMadeUnique()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        for (const QString& file : files) {
            // The files must exist before the dialog is constructed, since the proposed name is
            // read right after construction.
            TestSupport::createFile(folder() + file);
        }
        NewProjectDialog dialog(nullptr);
        QCOMPARE(dialog.location(), folder());
        QCOMPARE(typeList(&dialog)->count(), 3);
        // The type key is stored one role above Qt::UserRole; row 0 is the default type and
        // matches the "My Qt project" proposal.
        QCOMPARE(typeList(&dialog)->item(0)->data(Qt::UserRole + 1).toString(), QString("qt_ts"));
        QCOMPARE(nameField(&dialog)->text(), name);
    }

    // Until the user types, a change of type replaces the proposed name; afterwards the typed name
    // is kept. Row 1 gives "My Sphinx project", then "Mine" stays when row 2 is selected.
    void typedNameSurvivesATypeChange()
    {
        NewProjectDialog dialog(nullptr);
        typeList(&dialog)->setCurrentRow(1);
        QCOMPARE(nameField(&dialog)->text(), QString("My Sphinx project"));
        typeName(&dialog, "Mine");
        typeList(&dialog)->setCurrentRow(2);
        QCOMPARE(nameField(&dialog)->text(), QString("Mine"));
        QCOMPARE(dialog.projectName(), QString("Mine"));
    }

    void acceptWritesAMinimalProject()
    {
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES = QStringList { "EN-GB", "FR", "DE" };
        AppSettings::instance()->mTrSettings.mKeyLangReference = "fr";
        NewProjectDialog dialog(nullptr);
        QCOMPARE(refLangBox(&dialog)->count(), 3);
        // Service codes are turned into locale form for the item data: "EN-GB" becomes "en_GB",
        // and "FR" becomes "fr", which is what the stored reference "fr" is matched against.
        QCOMPARE(refLangBox(&dialog)->itemData(0).toString(), QString("en_GB"));
        QCOMPARE(refLangBox(&dialog)->currentData().toString(), QString("fr"));
        typeList(&dialog)->setCurrentRow(2);
        typeName(&dialog, "Site");
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.newProjectFilePath(), folder() + "Site.rsl");
        QCOMPARE(dialog.langRef(), QString("fr"));

        // Reading the file back with a new object proves what was written to disk, not just what
        // the dialog holds in memory.
        ProjectData data;
        QVERIFY(data.read(dialog.newProjectFilePath()));
        QCOMPARE(data.trConfig().typeProject(), QString("web_generic_po"));
        QCOMPARE(data.trConfig().langRefItem().langIsoCode(), QString("fr"));
        QVERIFY(data.inputFilesData().isEmpty());
    }

    void languagesTheLocaleDatabaseDoesNotKnowShowTheirCode()
    {
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES = QStringList { "AY", "DE", "HT" };
        NewProjectDialog dialog(nullptr);
        QComboBox* box = refLangBox(&dialog);
        QStringList shown;
        for (int i = 0; i < box->count(); ++i) {
            shown << box->itemText(i);
        }
        // "DE" gets its native name, while "AY" and "HT" fall back to the code in lower case, so
        // no entry is left blank.
        QCOMPARE(shown, QStringList({ "ay", "Deutsch", "ht" }));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TestSupport::saveScreenshot(dialog, "new_project_dialog");
        box->showPopup();
        // The popup list lives in a top-level window of its own, so a picture of the dialog would
        // not contain it.
        TestSupport::saveScreenshot(*box->view()->window(), "new_project_dialog_languages");
        box->hidePopup();
    }

    // The comparison with the item data respects case: the stored "FR" does not match "fr", so the
    // first entry, "en", stays current.
    void referenceLanguageMatchesExactly()
    {
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES = QStringList { "EN", "FR" };
        AppSettings::instance()->mTrSettings.mKeyLangReference = "FR";
        NewProjectDialog dialog(nullptr);
        QCOMPARE(refLangBox(&dialog)->currentData().toString(), QString("en"));
    }

    // init() has emptied the language list, so the box has no entry and no current data. Accepting
    // must still work and write the default name and type with an empty reference code.
    void noLanguageListWritesAnEmptyReference()
    {
        NewProjectDialog dialog(nullptr);
        QCOMPARE(refLangBox(&dialog)->count(), 0);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        ProjectData data;
        QVERIFY(data.read(folder() + "My Qt project.rsl"));
        QCOMPARE(data.trConfig().typeProject(), QString("qt_ts"));
        QVERIFY(data.trConfig().langRefItem().langIsoCode().isEmpty());
    }

    // Each refusal keeps the dialog open, writes nothing and says why.
    void refusedNames_data()
    {
        // The message column holds a text that the box must contain, so a fragment such as "cannot
        // contain" is enough.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank") << "   "
                               << "This value don't be empty !";
        QTest::newRow("existing project") << "Taken"
                                          << "The folder Taken already exists !";
        QTest::newRow("path") << "sub/p"
                              << "cannot contain";
        // Two dots are refused even when other characters follow and there is no slash.
        QTest::newRow("parent folder") << "..x"
                                       << "cannot contain";
    }

    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // The file makes the name "Taken" collide, and its content "keep" shows later that the
        // refused dialog did not overwrite it.
        TestSupport::createFile(folder() + "Taken.rsl", "keep");
        NewProjectDialog dialog(nullptr);
        typeName(&dialog, name);
        // Armed first because the box is shown and answered while accept() is still running; the
        // text is filled in by the time it returns.
        const auto shown = ModalDialogs::captureNextMessageBox();
        dialog.accept();
        QVERIFY2(shown->contains(message), qPrintable(*shown));
        QVERIFY(dialog.newProjectFilePath().isEmpty());
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::NoDotAndDotDot),
            QStringList { "Taken.rsl" });
        QCOMPARE(TestSupport::contentOf(folder() + "Taken.rsl"), QByteArray("keep"));
    }

    void doubleClickOnATypeCreates()
    {
        NewProjectDialog dialog(nullptr);
        QListWidget* list = typeList(&dialog);
        list->setCurrentRow(1);
        // The signal is emitted directly, so no mouse event or visible list is needed. The name
        // field still holds the proposal for row 1, which gives the file name checked below.
        emit list->itemDoubleClicked(list->item(1));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(QFileInfo::exists(folder() + "My Sphinx project.rsl"));
    }

    // The name column is what newName() returns even after a refusal: blanks come back trimmed to
    // an empty text, while "a/b" and ".." come back unchanged.
    void renameDialogTrimsAndRefuses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("name");
        QTest::newRow("trimmed") << "  demo  " << true << "demo";
        QTest::newRow("blanks") << "   " << false << "";
        QTest::newRow("slash") << "a/b" << false << "a/b";
        QTest::newRow("dots") << ".." << false << "..";
    }

    void renameDialogTrimsAndRefuses()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, name);
        EditProjectNameDialog dialog(nullptr, "old");
        auto* edit = dialog.findChild<QLineEdit*>("lineEdit");
        QCOMPARE(edit->text(), QString("old"));
        // The old name is preselected, so typing replaces it at once.
        QCOMPARE(edit->selectedText(), QString("old"));
        QCOMPARE(dialog.size(), QSize(350, 130));
        edit->setText(typed);
        // When no refusal is expected, no capture is armed, as it would wait for a box that never
        // comes; the empty string then stands for "nothing shown".
        const auto shown
            = accepted ? std::make_shared<QString>() : ModalDialogs::captureNextMessageBox();
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(shown->isEmpty(), accepted);
        QCOMPARE(dialog.newName(), name);
    }
};

// The dialogs are widgets and need the QApplication that this macro creates. The .moc include must
// follow the class, because Q_OBJECT is used in a source file.
QTEST_MAIN(TestNewProjectDialog)
#include "tst_newprojectdialog.moc"
