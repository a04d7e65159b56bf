/*
 * Tests the settings of a project: input entries are added, edited, moved and removed, languages
 * are moved, and the whole dialog is saved or cancelled. Most tests build a ProjectData in memory
 * and let one widget edit it directly. Tests of the whole dialog open a project from disk, because
 * the dialog edits a working copy that reaches the project and its file only on OK. File choosers
 * and message boxes are answered by handlers queued before the call that opens them, nested where
 * one modal leads to another. One temporary folder serves the whole run, so files of earlier tests
 * stay in it.
 */
#include "AppSettings.h"
#include "GuiEditorSignalConnector.h"
#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "LocalisationTools.h"
#include "Project.h"
#include "ProjectProxyGlobal.h"
#include "ProjectSettings/InputFileItemDialog.h"
#include "ProjectSettings/InputFilesProjectSheet.h"
#include "ProjectSettings/InputFilesTableWidget.h"
#include "ProjectSettings/InputFolderItemDialog.h"
#include "ProjectSettings/MultiLangTableWidget.h"
#include "ProjectSettings/OutputLanguagesProjectSheet.h"
#include "ProjectSettings/SettingsProjectDialog.h"
#include "ProjectSettings/WidgetInputFilesEdition.h"
#include "SettingsCategorized/MenuSettingsPanelWidget.h"
#include "SettingsCategorized/SettingsSheetCheckInfos.h"
#include "SettingsCategorized/SettingsSheetValidationStatus.h"
#include "ShellFixtures.h"
#include "TrInputFileInfos.h"
#include "TrValidation.h"

#include "FileDrops.h"
#include "FileFixtures.h"
#include "ModalDialogs.h"
#include "ProjectBuilder.h"
#include "Screenshots.h"
#include "ShownSheet.h"
#include "TableWidgetTexts.h"
#include "TestSupport.h"
#include "VerdantoIdentity.h"
#include "WrappedLines.h"
#include "widgets/WrappingLabel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

using TestSupport::ProjectBuilder;

// The project document as the dialog's sheets see it, with its file in folder: English to
// French.
ProjectBuilder projectIn(const QString& folder, const QString& type = QStringLiteral("qt_ts"))
{
    // Returns the builder and not the document, so a caller can add entries or languages before it
    // ends the chain with data() for memory or save() for a file.
    return ProjectBuilder().type(type).language(QStringLiteral("fr")).folder(folder);
}

// Lists the value by which entries are told apart. As the tests below show, it is the stored
// source path, relative for sources inside the project folder, and a folder has no slash at its
// end: "tree", not "tree/".
QStringList sources(const ProjectData& data)
{
    return TestSupport::textsOf(
        data.trConfig().inputFilesData().entries(), &InputAbstractEntryData::unicityPropertyHash);
}

// Finds a widget by its object name, so the names in the forms are part of what these tests rely
// on. The result is null when no child has both the name and the type.
template <typename T> T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

// Presses the real button, so the way from the button to accept() is tested too; tests that call
// accept() themselves skip it.
void clickOk(QWidget* dialog)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class TestProjectSettings : public QObject {
    Q_OBJECT

private:
    // Created with the test object and removed with it, so all tests share it and choose their own
    // subfolders to keep apart.
    QTemporaryDir mDir;
    QString path(const QString& name) const { return mDir.filePath(name); }

    // An open project of the type whose file lies in the test folder.
    Project* openProject(const QString& type = QStringLiteral("qt_ts"))
    {
        // Each call writes the same file again, which works because cleanup() has closed the
        // project of the test before.
        const QString file = path("demo.rsl");
        const QString source = path("src/app.ts");
        // The source has to exist, or the input sheet would start with an error about a missing
        // file.
        TestSupport::createFile(source);
        if (!projectIn(mDir.path(), type)
                 .inputFile(source, QStringLiteral("app_{{lang}}.ts"))
                 .save(file)) {
            // Null tells the caller that there is no project; the tests check for it before they
            // go on.
            return nullptr;
        }
        QString error;
        if (!ProjectProxyGlobal::instance()->openProjectFromConsole(file, &error)) {
            // The caller learns only that the opening failed, so the reason is printed here.
            qWarning() << error;
            return nullptr;
        }
        return ProjectProxyGlobal::instance()->project();
    }

private slots:
    void initTestCase()
    {
        TestSupport::setVerdantoIdentity();
        QVERIFY(mDir.isValid());
    }

    void cleanup()
    {
        closeOpenProject();
        // One test switches to French while others compare English texts, so the language is put
        // back after each test, even one that has failed.
        LocalisationTools::changeApplicationLanguage(QString());
    }

    void patternReplacesATrailingLanguageCode_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("pattern");
        // Language and country are replaced as one code, and the folder part "/x/" does not get
        // into the pattern.
        QTest::newRow("language and country") << "/x/app-pt_BR.ts"
                                              << "app-{{lang}}.ts";
        QTest::newRow("whole name") << "/x/de.po"
                                    << "{{lang}}.po";
        QTest::newRow("after underscore") << "/x/app_fr.ts"
                                          << "app_{{lang}}.ts";
        QTest::newRow("after a dot") << "/x/app.fr.po"
                                     << "app.{{lang}}.po";
        // The word ends in "es", which is a language code, but no separator stands before it. It
        // is therefore kept as part of the name, and the placeholder goes in front of the suffix.
        QTest::newRow("letters of a word") << "/x/messages.pot"
                                           << "messages{{lang}}.pot";
        QTest::newRow("no code") << "/x/file01.ts"
                                 << "file01{{lang}}.ts";
    }

    void patternReplacesATrailingLanguageCode()
    {
        QFETCH(QString, source);
        QFETCH(QString, pattern);
        InputFileEntryData entry;
        entry.setSourceInputFile(source);
        // No such files exist, so the pattern is worked out from the name alone.
        QCOMPARE(InputFileItemDialog::possiblePatterns(&entry), pattern);
    }

    void droppedPathsAreCheckedAgainstTypeAndList()
    {
        ProjectData data = projectIn(mDir.path(), QStringLiteral("web_generic_po")).data();
        WidgetInputFilesEdition editor(nullptr, &data);
        QSignalSpy modified(&editor, &WidgetInputFilesEdition::modified);
        TestSupport::createFile(path("drop/app-pt_BR.PO"));
        TestSupport::createFile(path("drop/notes.txt"));
        TestSupport::createFile(path("tree/deep/x.pot"));
        TestSupport::createFile(path("plain/readme.ts"));

        // Four paths, two accepted: notes.txt has the wrong suffix, the .PO file passes whatever
        // its case, "tree" passes because x.pot lies deeper inside it, and "plain" holds nothing
        // but a .ts file. The drop as a whole still counts as taken.
        QVERIFY(drop(&editor,
            localUrls({ path("drop/notes.txt"), path("drop/app-pt_BR.PO"), path("tree"),
                path("plain") })));
        QCOMPARE(sources(data), QStringList({ "drop/app-pt_BR.PO", "tree" }));
        auto* file = dynamic_cast<InputFileEntryData*>(data.inputFilesData().entries().first());
        QVERIFY(file);
        // "pt_BR" has become the placeholder, and the suffix keeps its capitals.
        QCOMPARE(file->customPatternOutputFile(), QStringLiteral("app-{{lang}}.PO"));
        // The first entry added is made current, not the last.
        QCOMPARE(editor.table()->currentRow(), 0);
        // One signal for the whole drop, although two entries came in.
        QCOMPARE(modified.count(), 1);

        // The same file in other letters is a duplicate; the list is refreshed anyway.
        QVERIFY(drop(&editor, localUrls({ path("DROP/app-pt_br.po") })));
        QCOMPARE(data.inputFilesData().count(), 2);
        QCOMPARE(modified.count(), 2);
        // Nothing was added, so there is no new row to select.
        QVERIFY(editor.table()->selectedItems().isEmpty());

        // An address that is not a local file makes the editor turn the whole drop down: no entry,
        // and no further signal.
        QVERIFY(!drop(&editor, { QUrl(QStringLiteral("https://example.org/app-fr.po")) }));
        QCOMPARE(modified.count(), 2);
    }

    void refusedPathsCarryTheirReason()
    {
        ProjectData data = projectIn(mDir.path()).data();
        WidgetInputFilesEdition editor(nullptr, &data);
        TestSupport::createFile(path("why/a.po"));
        TestSupport::createFile(path("why/b.ts"));
        // Not const, because addItems() writes an error or the key of the new entry back into each
        // element.
        QList<TrInputFileInfos> infos { TrInputFileInfos(path("why/a.po"), false),
            TrInputFileInfos(path("why"), true), TrInputFileInfos(path("why/b.ts"), false),
            TrInputFileInfos(path("why/B.ts"), false) };
        editor.addItems(&data, infos);
        QVERIFY(infos[0].errorOccured());
        // The texts are compared letter by letter, the line break at the end included.
        QCOMPARE(infos[0].errorString(), QStringLiteral("File must have specifix suffix : (ts)\n"));
        // The folder is accepted because it contains b.ts.
        QVERIFY(!infos[1].errorOccured());
        QVERIFY(!infos[2].errorOccured());
        // a.po was refused and takes no place, so the folder is entry 0 and b.ts entry 1.
        QCOMPARE(infos[2].keyEntry(), data.inputFilesData().entries().at(1)->key());
        // "B.ts" differs from "b.ts" only in case and counts as the same item, even though that
        // one was added in this very call.
        QCOMPARE(infos[3].errorString(), QStringLiteral("Item already exists : B.ts\n"));
    }

    void editingAFileEntryGoesThroughItsDialog()
    {
        ProjectData data = projectIn(mDir.path()).data();
        TestSupport::createFile(path("edit/app-de.ts"));
        WidgetInputFilesEdition editor(nullptr, &data);
        QList<TrInputFileInfos> infos { TrInputFileInfos(path("edit/app-de.ts"), false) };
        editor.addItemFromInfos(infos);
        // Created after the entry was added, so that the signal of the adding is not counted.
        QSignalSpy modified(&editor, &WidgetInputFilesEdition::modified);

        bool refused = false;
        // Two tries in one dialog: a pattern without the placeholder is refused and the dialog
        // stays open, then a correct one is accepted.
        ModalDialogs::onNextModal([&refused](QWidget* dialog) {
            auto* pattern = child<QLineEdit>(dialog, "edit_filename_pattern");
            QCOMPARE(pattern->text(), QStringLiteral("app-{{lang}}.ts"));
            pattern->setText(QStringLiteral("app .ts"));
            // Queued while the entry dialog is up and before OK is pressed, since the click
            // returns only once the message box has been closed.
            ModalDialogs::onNextModal([&refused](QWidget* box) {
                refused = qobject_cast<QMessageBox*>(box)->text()
                    == QStringLiteral("Your motif file must contains '{{lang}}'");
                box->close();
            });
            clickOk(dialog);
            // The refusal must not close the dialog, or the second try below would have nothing to
            // work on.
            QVERIFY(dialog->isVisible());
            // Blanks at both ends are dropped and the one inside is kept, so the stored pattern is
            // "my app_{{lang}}.ts".
            pattern->setText(QStringLiteral("  my app_{{lang}}.ts "));
            clickOk(dialog);
        });
        // Returns when the dialog has been closed, so both tries are over by the next line.
        editor.editCurrentItem();
        QVERIFY(refused);
        auto* file = dynamic_cast<InputFileEntryData*>(data.inputFilesData().entries().first());
        QCOMPARE(file->customPatternOutputFile(), QStringLiteral("my app_{{lang}}.ts"));
        // The refused try signals nothing; only the accepted one does.
        QCOMPARE(modified.count(), 1);
        QCOMPARE(editor.table()->item(0, 1)->text(), QStringLiteral("my app_{{lang}}.ts"));
    }

    void fileDialogRefuses_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing source")
            << "gone/app-de.ts"
            << "app-{{lang}}.ts" << 0 << "File no exists ! : " + path("gone/app-de.ts");
        // This output type needs the project's output folder, which projectIn() leaves empty.
        QTest::newRow("no global folder")
            << "ok/app-de.ts"
            << "app-{{lang}}.ts" << 2 << "Please check the output folder (empty)";
        // French is the only target language, so the pattern turns into "app-fr.ts" in the
        // source's own folder, which is the source itself.
        QTest::newRow("target is the source") << "ok/app-fr.ts"
                                              << "app-{{lang}}.ts" << 0
                                              << "Target " + path("ok/app-fr.ts")
                + " is its own source file, it is not written (language fr) !";
    }

    void fileDialogRefuses()
    {
        QFETCH(QString, source);
        QFETCH(QString, pattern);
        QFETCH(int, type);
        QFETCH(QString, error);
        // Both sources exist, so only the row that names "gone/" can fail on a missing file.
        TestSupport::createFile(path("ok/app-de.ts"));
        TestSupport::createFile(path("ok/app-fr.ts"));
        ProjectData data = projectIn(mDir.path()).data();
        InputFileEntryData entry;
        entry.setSourceInputFile(path(source));
        entry.setCustomPatternOutputFile(pattern);
        entry.setTypeOutput(type);
        InputFileItemDialog dialog(nullptr, &data, &entry);
        // refusal() works out the message without showing it; accept() further down must show the
        // same text in a box.
        QCOMPARE(dialog.refusal(), error);
        QString shown;
        ModalDialogs::onNextModal([&shown](QWidget* box) {
            shown = qobject_cast<QMessageBox*>(box)->text();
            box->close();
        });
        dialog.accept();
        QCOMPARE(shown, error);
        // Rejected is also the value a QDialog starts with, so this shows that accept() did not go
        // through.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void fileDialogTakesARelativeSourceFromTheProjectFolder()
    {
        ProjectData data = projectIn(mDir.path()).data();
        TestSupport::createFile(path("rel/app_de.ts"));
        InputFileEntryData entry;
        entry.setSourceInputFile(QStringLiteral("rel/app_de.ts"));
        entry.setCustomPatternOutputFile(QStringLiteral("app_{{lang}}.ts"));
        InputFileItemDialog dialog(nullptr, &data, &entry);
        // The relative path is resolved against the folder of the project, so the edit shows the
        // full path.
        QCOMPARE(child<QLineEdit>(&dialog, "edit_source_folder")->text(), path("rel"));
        // An empty text means that there is nothing to refuse; the relative source was found.
        QCOMPARE(dialog.refusal(), QString());
    }

    void folderDialogKeepsTheTargetEditForItsOwnFolder()
    {
        ProjectData data = projectIn(mDir.path()).data();
        InputFolderEntryData entry;
        entry.setSourceFolder(path("my tree"));
        entry.setTypeOutput(InputFolderEntryData::OUTPUT_CUSTOM_FOLDER);
        entry.setCustomOutPutFolder(QStringLiteral("out/{{lang}}"));
        InputFolderItemDialog dialog(nullptr, &data, &entry);
        // Needed for the isVisible() checks, which are false for any child of a hidden dialog.
        dialog.show();
        auto* combo = child<QComboBox>(&dialog, "cb_type_output");
        auto* target = child<QLineEdit>(&dialog, "edit_folder_target");
        QCOMPARE(child<QLineEdit>(&dialog, "edit_folder")->text(), path("my tree") + "/");
        QVERIFY(target->isVisible());
        combo->setCurrentIndex(combo->findData(InputFolderEntryData::OUTPUT_CUSTOM_GLOBAL_FOLDER));
        // setCurrentIndex() does not emit activated(), which Qt sends only for a choice made by
        // the user, so the test sends it itself.
        emit combo->activated(combo->currentIndex());
        QVERIFY(!target->isVisible());
        combo->setCurrentIndex(combo->findData(InputFolderEntryData::OUTPUT_CUSTOM_FOLDER));
        emit combo->activated(combo->currentIndex());
        QVERIFY(target->isVisible());
        // The text has outlived the time the edit was hidden, so trying another output type does
        // not cost the user the target.
        QCOMPARE(target->text(), QStringLiteral("out/{{lang}}"));
        // Again only the outer blanks go; the two blanks inside are part of the folder name.
        target->setText(QStringLiteral(" my  out/{{lang}} "));
        dialog.accept();
        // The dialog adds the slash at the end when it fills its edit, and accept() writes that
        // form back to the entry.
        QCOMPARE(entry.sourceFolder(), path("my tree") + "/");
        QCOMPARE(entry.outputFolder(), QStringLiteral("my  out/{{lang}}"));
    }

    void addMenuNamesTheAcceptedSuffixes()
    {
        ProjectData data = projectIn(mDir.path(), QStringLiteral("web_generic_po")).data();
        WidgetInputFilesEdition editor(nullptr, &data);
        // Builds the menu and pops it up without blocking, so its actions can be read right after.
        editor.addItem();
        QStringList texts;
        for (const QAction* action : editor.addMenu()->actions()) {
            texts << action->text();
        }
        // The menu is closed again so that it does not stay up during later tests.
        editor.addMenu()->close();
        const QString suffixes = QStringLiteral(" (*.pot, *.po)");
        // The expected texts go through the same translation context as the widget, so they hold
        // in whatever language is active.
        QCOMPARE(texts,
            QStringList({ QCoreApplication::translate(
                              "WidgetInputFilesEdition", "Add translations files")
                    + suffixes,
                QCoreApplication::translate("WidgetInputFilesEdition", "Add translations folder")
                    + suffixes }));
    }

    void chosenFilesOpenTheDialogOnTheFirstOneAdded()
    {
        ProjectData data = projectIn(mDir.path()).data();
        TestSupport::createFile(path("pick/one_de.ts"));
        TestSupport::createFile(path("pick/two.ts"));
        WidgetInputFilesEdition editor(nullptr, &data);
        QString editedSource;
        // The whole exchange is set up here: the handler for the chooser queues a second one for
        // the entry dialog, which opens only after the chooser has been accepted.
        ModalDialogs::onNextModal([this, &editedSource](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            QVERIFY(chooser);
            chooser->setDirectory(path("pick"));
            // Quoted names separated by a blank are how a Qt file dialog takes several files in
            // its name field.
            chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("\"one_de.ts\" \"two.ts\""));
            ModalDialogs::onNextModal([&editedSource](QWidget* dialog) {
                editedSource = child<QLineEdit>(dialog, "edit_source_file")->text();
                // Rejecting the entry dialog gives up only the changes made in it; both files stay
                // in the list, as the check below shows.
                qobject_cast<QDialog*>(dialog)->reject();
            });
            // Called by name because accept() is protected in QFileDialog.
            QMetaObject::invokeMethod(chooser, "accept");
        });
        editor.addFileItem();
        QCOMPARE(sources(data), QStringList({ "pick/one_de.ts", "pick/two.ts" }));
        // The dialog opens on the first file of the selection, not on the last.
        QCOMPARE(editedSource, QStringLiteral("one_de.ts"));
        QCOMPARE(AppSettings::instance()->mLastFolderAddFiles, path("pick"));
    }

    void aChosenFolderIsAddedEachTime()
    {
        ProjectData data = projectIn(mDir.path()).data();
        // Nothing lies in this folder. Unlike a dropped folder, a chosen one does not have to
        // contain a file with an accepted suffix.
        QVERIFY(QDir(mDir.path()).mkpath(QStringLiteral("empty tree")));
        WidgetInputFilesEdition editor(nullptr, &data);
        // The same folder twice: the second choice is not turned down as a duplicate and gives an
        // entry of its own.
        for (int time = 0; time < 2; ++time) {
            ModalDialogs::onNextModal([this](QWidget* modal) {
                auto* chooser = qobject_cast<QFileDialog*>(modal);
                QVERIFY(chooser);
                chooser->setDirectory(path("empty tree"));
                QMetaObject::invokeMethod(chooser, "accept");
            });
            editor.addFolderItem();
        }
        QCOMPARE(sources(data), QStringList({ "empty tree", "empty tree" }));
        QCOMPARE(AppSettings::instance()->mLastFolderAddFolder, path("empty tree"));
        auto* folder = dynamic_cast<InputFolderEntryData*>(data.inputFilesData().entries().last());
        // A chosen folder starts with the output folder of the project as its target.
        QCOMPARE(folder->typeOutput(), int(InputFolderEntryData::OUTPUT_CUSTOM_GLOBAL_FOLDER));
        // The current row moves to the new entry, which is row 1 after the second round.
        QCOMPARE(editor.table()->currentRow(), 1);
    }

    void pathsInsideTheProjectAreStoredRelativeSoItCanMove()
    {
        // Both are separate from the shared folder, because the first one is renamed into the
        // second to play a project that moves.
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(first.isValid() && second.isValid());
        ProjectData data
            = projectIn(first.path()).outputFolder(QStringLiteral("./out/{{lang}}/")).data();
        TestSupport::createFile(first.filePath("src/app_de.ts"));
        TestSupport::createFile(first.filePath("tr/deep/x.ts"));
        // Outside the project folder, so its path has to stay absolute. It still exists there
        // after the move.
        TestSupport::createFile(path("elsewhere/app_it.ts"));
        WidgetInputFilesEdition editor(nullptr, &data);
        QList<TrInputFileInfos> infos { TrInputFileInfos(first.filePath("src/app_de.ts"), false),
            TrInputFileInfos(first.filePath("tr"), true),
            TrInputFileInfos(path("elsewhere/app_it.ts"), false) };
        editor.addItemFromInfos(infos);
        QCOMPARE(
            sources(data), QStringList({ "src/app_de.ts", "tr", path("elsewhere/app_it.ts") }));
        // The table shows a folder with a slash at its end, though the stored path has none.
        QCOMPARE(editor.table()->item(1, 0)->text(), QStringLiteral("tr/"));
        QVERIFY(data.save(first.filePath("demo.rsl")));

        // A name that does not exist yet, as QDir::rename() needs a free target.
        const QString moved = second.filePath("moved");
        // From here on the old folder is gone, so an absolute path to a file inside it would no
        // longer be found.
        QVERIFY(QDir().rename(first.path(), moved));
        // Read into a fresh document from the new place, so nothing held in memory can help the
        // check that follows.
        ProjectData reread;
        QVERIFY(reread.read(moved + "/demo.rsl"));
        TrValidation validation(&reread.trConfig());
        QVERIFY2(validation.validateCoherenceInputFiles(), qPrintable(validation.errorString()));
    }

    void choosersOpenInTheProjectFolder_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("opened");
        // Each of the two choosers gets the same three cases, six rows in all. An empty last
        // column stands for the project folder itself.
        for (bool folder : { false, true }) {
            const QString kind = folder ? "folder chooser" : "file chooser";
            QTest::newRow(qPrintable(kind + ", nothing chosen yet")) << folder << ""
                                                                     << "";
            QTest::newRow(qPrintable(kind + ", another project's folder last")) << folder << "other"
                                                                                << "";
            QTest::newRow(qPrintable(kind + ", a folder of the project last"))
                << folder << "project/sub"
                << "project/sub";
        }
    }

    void choosersOpenInTheProjectFolder()
    {
        QFETCH(bool, folder);
        QFETCH(QString, last);
        QFETCH(QString, opened);
        QVERIFY(QDir().mkpath(path("project/sub")));
        QVERIFY(QDir().mkpath(path("other")));
        ProjectData data = projectIn(path("project"), QStringLiteral("qt_ts")).data();
        // A reference into the settings object, so the assignment below changes the remembered
        // folder of the chooser under test and not a copy.
        QString& setting = folder ? AppSettings::instance()->mLastFolderAddFolder
                                  : AppSettings::instance()->mLastFolderAddFiles;
        setting = last.isEmpty() ? QString() : path(last);
        WidgetInputFilesEdition editor(nullptr, &data);
        QString shown;
        ModalDialogs::onNextModal([&shown](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            QVERIFY(chooser);
            // Taken before the chooser is rejected; the rejection keeps the choice out of the
            // list.
            shown = chooser->directory().absolutePath();
            chooser->reject();
        });
        if (folder) {
            editor.addFolderItem();
        } else {
            editor.addFileItem();
        }
        // The remembered folder is used only when it lies inside the project. "project/sub" is
        // therefore kept, while "other" gives way to "project".
        QCOMPARE(shown, path(opened.isEmpty() ? "project" : opened));
        QCOMPARE(data.inputFilesData().count(), 0);
    }

    void removeAsksFirst()
    {
        ProjectData data = projectIn(mDir.path()).data();
        TestSupport::createFile(path("rm/a.ts"));
        TestSupport::createFile(path("rm/b.ts"));
        WidgetInputFilesEdition editor(nullptr, &data);
        QList<TrInputFileInfos> infos { TrInputFileInfos(path("rm/a.ts"), false),
            TrInputFileInfos(path("rm/b.ts"), false) };
        editor.addItemFromInfos(infos);
        // Created after the two files were added, so only what the removals signal is counted.
        QSignalSpy modified(&editor, &WidgetInputFilesEdition::modified);

        // With No the entry stays and nothing is signalled.
        ModalDialogs::clickInNextMessageBox(QMessageBox::No);
        editor.removeItem();
        QCOMPARE(data.inputFilesData().count(), 2);
        QCOMPARE(modified.count(), 0);

        // Selects b.ts by its row, so the check can tell that the selected entry went and not
        // simply the first.
        editor.table()->selectRow(1);
        ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
        editor.removeItem();
        QCOMPARE(sources(data), QStringList({ "rm/a.ts" }));
        QCOMPARE(modified.count(), 1);
    }

    void movingRowsKeepsTheBlockTogether_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("moves");
        // Rows 1 and 2 of "abc" go up one place: b passes a, which gives "bac", then c passes a,
        // which gives "bca". That makes two moves, one for each row.
        QTest::newRow("up two") << true << QList<int> { 1, 2 } << "bca" << 2;
        // Rows 0 and 1 go down: b passes c, giving "acb", then a passes c, giving "cab".
        QTest::newRow("down two") << false << QList<int> { 0, 1 } << "cab" << 2;
        // A block that already touches the edge stays as it is. Its rows do not change places with
        // each other, and nothing is signalled.
        QTest::newRow("up at the top") << true << QList<int> { 0, 1 } << "abc" << 0;
        QTest::newRow("down at the bottom") << false << QList<int> { 2 } << "abc" << 0;
    }

    void movingRowsKeepsTheBlockTogether()
    {
        QFETCH(bool, up);
        QFETCH(QList<int>, selected);
        QFETCH(QString, order);
        QFETCH(int, moves);
        ProjectBuilder project = projectIn(mDir.path());
        // Names of one letter, so the joined list of sources reads as the order itself.
        for (const char* name : { "a", "b", "c" }) {
            project.inputFile(QString::fromLatin1(name), QString());
        }
        ProjectData data = project.data();
        InputFilesTableWidget table(nullptr, &data);
        QSignalSpy modified(&table, &InputFilesTableWidget::modified);
        // Selects the whole block from the first to the last row, over both columns.
        table.setRangeSelected(
            QTableWidgetSelectionRange(selected.first(), 0, selected.last(), 1), true);
        up ? table.upItem() : table.downItem();
        QCOMPARE(sources(data).join(QString()), order);
        QCOMPARE(modified.count(), moves);
        // The rows on screen and the entries in the document have to end in the same order, or
        // later actions by row number would reach the wrong entry.
        QCOMPARE(TestSupport::columnTexts(&table, 0), sources(data));
    }

    // Both record tables select whole rows in one block, unsorted, without row numbers.
    void bothRecordTablesShareTheirLook()
    {
        ProjectData data = projectIn(mDir.path(), QStringLiteral("qt_ts")).data();
        InputFilesTableWidget inputs(nullptr, &data);
        MultiLangTableWidget langs(nullptr, &data);
        // The casts give both elements of the braced list the same type, which the loop needs.
        for (const QTableWidget* table :
            { static_cast<QTableWidget*>(&inputs), static_cast<QTableWidget*>(&langs) }) {
            QCOMPARE(table->selectionMode(), QAbstractItemView::ContiguousSelection);
            QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
            QVERIFY(!table->isSortingEnabled());
            QVERIFY(table->alternatingRowColors());
            QVERIFY(table->showGrid());
            QVERIFY(table->verticalHeader()->isHidden());
            QVERIFY(table->horizontalHeader()->stretchLastSection());
            QCOMPARE(
                table->horizontalHeader()->defaultAlignment(), Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    void movingLanguagesReportsEachMove_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("moves");
        // The last language moved ends current.
        QTest::addColumn<QString>("current");
        // The list starts as "fr de it". Moving rows 1 and 2 up takes de and then it past fr, so
        // "it" is moved last and ends current.
        QTest::newRow("up two") << true << 1 << 2 << "de it fr" << 2 << "it";
        // Downwards the lower row goes first: de passes it, then fr passes it. Here "fr" is moved
        // last.
        QTest::newRow("down two") << false << 0 << 1 << "it fr de" << 2 << "fr";
        // Nothing moves, so no row becomes current; codeAt() then gets row -1 and gives an empty
        // text.
        QTest::newRow("down at the bottom") << false << 2 << 2 << "fr de it" << 0 << "";
    }

    void movingLanguagesReportsEachMove()
    {
        QFETCH(bool, up);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, order);
        QFETCH(int, moves);
        QFETCH(QString, current);
        // "fr" comes from projectIn() and so stands first, ahead of the two languages added here.
        ProjectData data = projectIn(mDir.path(), QStringLiteral("qt_ts"))
                               .language(QStringLiteral("de"))
                               .language(QStringLiteral("it"))
                               .data();
        MultiLangTableWidget table(nullptr, &data);
        QSignalSpy modified(&table, &MultiLangTableWidget::modified);
        table.setRangeSelected(QTableWidgetSelectionRange(first, 0, last, 1), true);
        up ? table.upLang() : table.downLang();
        QCOMPARE(data.trConfig().langRefSettings().langIsoCodes().join(QLatin1Char(' ')), order);
        QCOMPARE(modified.count(), moves);
        // Column 1 shows the language codes, which must follow the order in the document.
        QCOMPARE(TestSupport::columnTexts(&table, 1), order.split(QLatin1Char(' ')));
        QCOMPARE(table.codeAt(table.currentRow()), current);
    }

    void longFolderTargetKeepsItsLanguagePartInSight()
    {
        TestSupport::createFile(path("long/tree/app.ts"));
        ProjectData data = projectIn(mDir.path())
                               .inputFolderToOutputFolder(QStringLiteral("long/tree"))
                               .outputFolder(QStringLiteral(
                                   "./translations/for/the/web/site/and/its/many/pages/{{lang}}/"))
                               .data();
        InputFilesProjectSheet sheet(QStringLiteral("Input files"), &data);
        sheet.resize(420, 360);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        InputFilesTableWidget* table = sheet.editor()->table();
        // The item holds the full text whatever the column width; only its painting is shortened,
        // so the way of shortening is checked separately.
        QVERIFY(table->item(0, 1)->text().endsWith(QStringLiteral("{{lang}}/")));
        // Cut at its end the target would hide where each language goes.
        QCOMPARE(table->textElideMode(), Qt::ElideMiddle);
        QVERIFY(!table->wordWrap());
        TestSupport::saveScreenshot(sheet, "input_files_sheet_long_target");
    }

    void customFolderIsNormalisedOnSave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Three steps show here: the outer blanks go, a slash is added at the end, and "./" is put
        // before a relative path.
        QTest::newRow("relative") << " out "
                                  << "./out/";
        // An absolute path gets just the slash at its end.
        QTest::newRow("absolute") << "/tmp/tr"
                                  << "/tmp/tr/";
        QTest::newRow("already dotted") << "./x/"
                                        << "./x/";
        QTest::newRow("inner blanks") << "my  out/{{lang}}"
                                      << "./my  out/{{lang}}/";
        // A text of nothing but blanks stays as typed and is not turned into a path.
        QTest::newRow("blanks only") << "   "
                                     << "   ";
    }

    void customFolderIsNormalisedOnSave()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ProjectData data = projectIn(mDir.path()).data();
        InputFilesProjectSheet sheet(QStringLiteral("Input"), &data);
        child<QLineEdit>(&sheet, "edit_custom_path")->setText(typed);
        // What is typed reaches the document at once and unchanged. It is put in order only on
        // saving, so the text does not change under the user's hands.
        QCOMPARE(data.inputFilesData().customOutputPath(), typed);
        SettingsSheetValidationStatus status;
        QVERIFY(sheet.validAndSave(&status));
        QCOMPARE(data.inputFilesData().customOutputPath(), stored);
    }

    void targetColumnFollowsTheCustomFolder()
    {
        QDir(mDir.path()).mkpath(QStringLiteral("folder"));
        ProjectData data
            = projectIn(mDir.path()).inputFolderToOutputFolder(QStringLiteral("folder")).data();
        InputFilesProjectSheet sheet(QStringLiteral("Input"), &data);
        auto* edit = child<QLineEdit>(&sheet, "edit_custom_path");
        const QTableWidget* table = sheet.editor()->table();
        // Without the placeholder all languages would share one folder, so there is no target to
        // show and the cell stays empty.
        edit->setText(QStringLiteral("out"));
        QCOMPARE(table->item(0, 1)->text(), QString());
        edit->setText(QStringLiteral("out/{{lang}}"));
        // The cell shows the target with its slash before anything has been saved, so it follows
        // each change of the edit.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("out/{{lang}}/"));
    }

    void checkStepShowsTheFirstEntryError()
    {
        ProjectData data = projectIn(mDir.path()).data();
        InputFilesProjectSheet sheet(QStringLiteral("Input"), &data);
        SettingsSheetCheckInfos empty;
        // With no entries there is nothing to report and the result is false; true means that the
        // information passed in has been filled.
        QVERIFY(!sheet.checkInformationSettings(&empty));

        InputFileEntryData missing;
        // The folder does not exist, so this entry fails the check.
        missing.setSourceInputFile(path("nowhere/app-{{lang}}.ts"));
        missing.setCustomPatternOutputFile(QStringLiteral("app-{{lang}}.ts"));
        data.inputFilesData().insertItem(&missing);
        SettingsSheetCheckInfos infos;
        QVERIFY(sheet.checkInformationSettings(&infos));
        QCOMPARE(infos.subTitle(), QStringLiteral("Error settings please check !"));
        QCOMPARE(infos.customColorSubtitle(), QColor("#D8000C"));
        // The line on the sheet joins the short text used as subtitle with the full error, which
        // names the file.
        QCOMPARE(child<WrappingLabel>(&sheet, "label_error_message")->plainText(),
            "Error settings please check ! :\nFile no exists ! : "
                + path("nowhere/app-{{lang}}.ts"));
    }

    void longPathInTheErrorLineKeepsThePageWithinTheDialog_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("French") << "fr";
    }

    void longPathInTheErrorLineKeepsThePageWithinTheDialog()
    {
        QFETCH(QString, language);
        // English is what cleanup() leaves active, so only the other language has to be loaded.
        if (language != QLatin1String("en"))
            QVERIFY(LocalisationTools::changeApplicationLanguage(language));
        // A folder name of 80 letters, with no place to break, in a source that is missing.
        const QString missing = path(QStringLiteral("translationsofthenotesapplicationrelease"
                                                    "candidateversiontwentytwentysixfinalcopy/"
                                                    "app_en.ts"));
        QVERIFY(projectIn(mDir.path())
                    .inputFile(missing, QStringLiteral("app_{{lang}}.ts"))
                    .save(path("long.rsl")));
        // The settings dialog takes its data from the open project, so the file has to be opened
        // before the dialog is created.
        QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(path("long.rsl")));
        SettingsProjectDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The pages lie in scroll areas, so the sheet itself is one level further down.
        auto* page
            = qobject_cast<QScrollArea*>(dialog.categorizedWidget()->panel()->currentWidget());
        QVERIFY(page);
        auto* sheet = qobject_cast<InputFilesProjectSheet*>(page->widget());
        QVERIFY(sheet);
        auto* error = child<QLabel>(sheet, "label_error_message");
        QVERIFY(error->isVisible());
        // The path must be there down to its last letter. A shortened one would fit the page just
        // as well, but it would not tell the user which file is missing.
        QVERIFY2(WrappedLines::ink(error->text()).endsWith(missing), qPrintable(error->text()));
        TestSupport::saveScreenshot(dialog, "project_settings_long_path_" + language);

        // A page wider than its view would bring up this bar.
        QVERIFY(!page->horizontalScrollBar()->isVisible());
        QVERIFY2(sheet->width() <= page->viewport()->width(),
            qPrintable(
                QStringLiteral("%1 > %2").arg(sheet->width()).arg(page->viewport()->width())));
        // Every part of the page keeps to its width, the error line's text painted whole.
        QWidget* viewport = page->viewport();
        // The parts are checked one by one, so a failure names the widget that is too wide.
        const QList<QWidget*> parts { error, child<QWidget>(sheet, "label_description_2"),
            sheet->editor()->table(), child<QWidget>(sheet, "label_description_folder_output"),
            child<QWidget>(sheet, "edit_custom_path") };
        for (QWidget* part : parts) {
            // The parts can have different parents, so each right edge is translated into the
            // coordinates of the view. A part that starts at 20 and is 300 wide ends at 320.
            const int right = part->mapTo(viewport, QPoint(part->width(), 0)).x();
            QVERIFY2(right <= viewport->width(),
                qPrintable(QStringLiteral("%1 ends at %2, the page at %3")
                               .arg(part->objectName())
                               .arg(right)
                               .arg(viewport->width())));
        }
        auto* wrapping = qobject_cast<WrappingLabel*>(error);
        QVERIFY2(wrapping, "the error line is not wrapped");
        const QStringList problems = WrappedLines::problems(wrapping, "the error line");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void dialogOpensOnTheAskedSheet_data()
    {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<int>("sheet");
        // The numbers are positions in the dialog's list of sheets, where the input files come
        // first and the output languages second.
        QTest::newRow("output languages") << "sheet_output_languages" << 1;
        QTest::newRow("input files") << "sheet_input_files" << 0;
        // This name and the missing one both lead to the first sheet.
        QTest::newRow("reference language") << "sheet_ref_lang" << 0;
        QTest::newRow("none") << "" << 0;
    }

    void dialogOpensOnTheAskedSheet()
    {
        QFETCH(QString, shortcut);
        QFETCH(int, sheet);
        QVERIFY(openProject());
        QSignalSpy checkups(
            GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::requestCheckup);
        // No sheet has this number, so the test also fails when the dialog never comes up.
        int shown = -1;
        QString title;
        ModalDialogs::onNextModal([&shown, &title](QWidget* modal) {
            auto* dialog = qobject_cast<SettingsProjectDialog*>(modal);
            shown = dialog->sheets().indexOf(shownSheet(*dialog));
            title = dialog->windowTitle();
            dialog->reject();
        });
        // Blocks until the handler has rejected the dialog, so the values it noted are there on
        // the next line.
        SettingsProjectDialog::openProjectSettings(nullptr, shortcut);
        QCOMPARE(shown, sheet);
        QCOMPARE(title, SettingsProjectDialog::label_ProjectSettings());
        // Opening the settings and leaving them by Cancel must not start a checkup.
        QCOMPARE(checkups.count(), 0);
    }

    void okSavesTheCopyAndAsksForOneCheckup()
    {
        Project* project = openProject();
        QVERIFY(project);
        QSignalSpy checkups(
            GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::requestCheckup);
        ModalDialogs::onNextModal([](QWidget* modal) {
            auto* dialog = qobject_cast<SettingsProjectDialog*>(modal);
            auto* sheet = qobject_cast<InputFilesProjectSheet*>(dialog->sheets().first());
            child<QLineEdit>(sheet, "edit_custom_path")->setText(QStringLiteral("out"));
            dialog->accept();
        });
        SettingsProjectDialog::openProjectSettings(nullptr, QString());
        // One request for the whole dialog, however many sheets it has saved.
        QCOMPARE(checkups.count(), 1);
        // The open project has taken over the values of the working copy, in the tidied form that
        // saving gives them.
        QCOMPARE(
            project->projectData()->inputFilesData().customOutputPath(), QStringLiteral("./out/"));
        // Read back from disk, to show that the change is in the file and not in memory alone.
        ProjectData reread;
        QVERIFY(reread.read(project->projectAbsoluteFilePath()));
        QCOMPARE(reread.inputFilesData().customOutputPath(), QStringLiteral("./out/"));
    }

    void cancelLeavesTheProjectAlone()
    {
        Project* project = openProject();
        QVERIFY(project);
        const QByteArray before = TestSupport::contentOf(project->projectAbsoluteFilePath());
        QSignalSpy checkups(
            GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::requestCheckup);
        ModalDialogs::onNextModal([](QWidget* modal) {
            auto* dialog = qobject_cast<SettingsProjectDialog*>(modal);
            auto* sheet = qobject_cast<InputFilesProjectSheet*>(dialog->sheets().first());
            sheet->editor()->table()->selectRow(0);
            // The removal asks for confirmation, so the answer is queued first. This happens
            // inside the handler of the dialog, which is itself modal.
            ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
            // Takes the entry out of the working copy only; the checks at the end find it still in
            // the project.
            sheet->editor()->removeItem();
            dialog->reject();
        });
        SettingsProjectDialog::openProjectSettings(nullptr, QString());
        QCOMPARE(checkups.count(), 0);
        QCOMPARE(project->projectData()->inputFilesData().count(), 1);
        // The same bytes as before, so Cancel has not written the file either.
        QCOMPARE(TestSupport::contentOf(project->projectAbsoluteFilePath()), before);
    }

    void aFailedSaveKeepsTheDialogOpen()
    {
        Project* project = openProject();
        QVERIFY(project);
        // A file where the project's folder should be: the write cannot succeed, even as root.
        TestSupport::createFile(path("blocker"));
        // The project now points below a plain file. It was opened from the good path, so only the
        // saving meets the obstacle.
        project->setProjectAbsoluteFilePath(path("blocker/demo.rsl"));
        SettingsProjectDialog dialog(nullptr);
        auto* sheet = qobject_cast<InputFilesProjectSheet*>(dialog.sheets().first());
        child<QLineEdit>(sheet, "edit_custom_path")->setText(QStringLiteral("/tmp/out"));
        QString shown;
        // The dialog is not run here, so the message box is the first modal to appear.
        ModalDialogs::onNextModal([&shown](QWidget* box) {
            shown = qobject_cast<QMessageBox*>(box)->text();
            box->close();
        });
        dialog.accept();
        // Only the beginning is compared, which leaves room for a reason after it.
        QVERIFY(shown.startsWith(QCoreApplication::translate(
            "SettingsProjectDialog", "The project could not be saved !")));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The open project must not keep values that never reached its file.
        QCOMPARE(project->projectData()->inputFilesData().customOutputPath(), QString());
        // The working copy keeps what was typed, already with its slash at the end, so the user
        // can try again without losing it.
        QCOMPARE(
            dialog.workingCopy()->inputFilesData().customOutputPath(), QStringLiteral("/tmp/out/"));
    }

    void inputChangesRefreshBothSheets()
    {
        QVERIFY(openProject());
        SettingsProjectDialog dialog(nullptr);
        QSignalSpy relayed(&dialog, &SettingsProjectDialog::oneSheetModified);
        auto* input = qobject_cast<InputFilesProjectSheet*>(dialog.sheets().at(0));
        auto* output = qobject_cast<OutputLanguagesProjectSheet*>(dialog.sheets().at(1));
        // The sheet's signal is sent by hand, so no real change is needed to see what the dialog
        // passes on.
        emit input->modified();
        QCOMPARE(relayed.count(), 1);
        emit output->modified();
        // The count stays at 1: a change in the output sheet is not relayed, only one in the input
        // sheet.
        QCOMPARE(relayed.count(), 1);
    }

    void sheetListFlagsAMissingReferenceLanguageAndOkStillSaves()
    {
        Project* project = openProject();
        QVERIFY(project);
        // An empty reference takes the place of the project's own. This comes before the dialog is
        // created, as the dialog works on a copy taken from the project.
        project->projectData()->trConfig().setLangRefItem(LangReferenceData());
        SettingsProjectDialog dialog(nullptr);
        BaseSettingsSheet* output = dialog.sheets().at(1);
        // The row is looked up by the id of its sheet, so the test does not depend on where the
        // menu puts it.
        QListWidgetItem* row = dialog.categorizedWidget()->menu()->itemById(output->uUid());
        QVERIFY(row);
        // The state is already there before the dialog is shown, so the user sees the warning from
        // the start.
        QCOMPARE(row->data(MenuSettingsPanelWidget::RoleSubTitle).toString(),
            QStringLiteral("Ref lang is not defined !"));
        QVERIFY(row->data(MenuSettingsPanelWidget::RoleHasCustomColor).toBool());
        QCOMPARE(
            row->data(MenuSettingsPanelWidget::RoleCustomColor).value<QColor>(), QColor("#D8000C"));
        dialog.resize(850, 650);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        TestSupport::saveScreenshot(dialog, "settings_missing_reference");
        // The warning does not stand in the way of OK: the dialog saves and closes as accepted.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void noProjectNoDialog()
    {
        bool opened = false;
        // Notes any modal that comes up and closes it, so an unexpected dialog fails the test
        // instead of blocking it.
        ModalDialogs::onNextModal(
            [&opened](QWidget* modal) {
                opened = true;
                modal->close();
            },
            200);
        // No project is open, as cleanup() has closed that of the test before, so the call must
        // return without showing anything.
        SettingsProjectDialog::openProjectSettings(nullptr, QString());
        // Longer than the 200 given to the handler, so a dialog that came up late would still be
        // noted and the handler does not reach beyond this test.
        QTest::qWait(250);
        QVERIFY(!opened);
    }
};

QTEST_MAIN(TestProjectSettings)
#include "tst_projectsettings.moc"
