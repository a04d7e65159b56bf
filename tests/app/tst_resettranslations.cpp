/*
 * Builds a small translation project on disk, lets the reset dialog delete the translated files of
 * chosen languages, and checks what is gone and what is left. Each test calls makeProject() first
 * and then creates a dialog on mProject. It then either calls applyReset() with language keys,
 * which deletes without a question, or ticks boxes and calls accept(), which asks first. The
 * folder and project sit in two members that cleanup() releases, so each test starts from a fresh
 * tree.
 */
#include "Project.h"
#include "ResetTranslations/ResetTranslationsDialog.h"

#include "FileFixtures.h"
#include "ModalDialogs.h"
#include "ProjectBuilder.h"
#include "VerdantoIdentity.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using TestSupport::ProjectBuilder;

class TestResetTranslations : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<Project> mProject;

    QString path(const QString& name) const { return mDir->filePath(name); }
    bool exists(const QString& name) const { return QFileInfo::exists(path(name)); }

    // A Qt project whose file lies in the test folder: a file next to its source, a file
    // and a folder going to the project's folder out/{{lang}}; languages fr, de and it (off).
    // change, when given, alters the project before it is used.
    void makeProject(const std::function<void(ProjectBuilder&)>& change = {})
    {
        // The folder has to exist before the project is made, because path() resolves names
        // through mDir.
        mDir.reset(new QTemporaryDir);
        QVERIFY(mDir->isValid());
        mProject.reset(new Project(nullptr, path("demo.rsl")));
        ProjectBuilder project;
        project.folder(mDir->path())
            .language(QStringLiteral("fr"))
            .language(QStringLiteral("de"))
            .language(QStringLiteral("it"), ProjectBuilder::Disabled)
            .outputFolder(QStringLiteral("./out/{{lang}}/"))
            .inputFile(QStringLiteral("src/b.ts"), QStringLiteral("b_{{lang}}.ts"))
            .inputFileToOutputFolder(
                QStringLiteral("src/app.ts"), QStringLiteral("app_{{lang}}.ts"))
            .inputFolderToOutputFolder(QStringLiteral("tree"));
        // The change runs after the defaults and before config() is read, so what it adds reaches
        // the project.
        if (change) {
            change(project);
        }
        mProject->projectData()->trConfig() = project.config();

        // The first three are sources and the others lie where targets go, except
        // out/fr/mine/notes.txt, which no source maps to and which stands for a user's own file.
        for (const char* file : { "src/b.ts", "src/app.ts", "tree/sub/a.ts", "src/b_fr.ts",
                 "src/b_de.ts", "out/fr/app_fr.ts", "out/fr/sub/a.ts", "out/fr/mine/notes.txt",
                 "out/de/app_de.ts", "out/it/app_it.ts" }) {
            TestSupport::createFile(path(QString::fromLatin1(file)));
        }
        // This folder is empty before any reset, which tells folders emptied by the reset apart
        // from those that were empty already.
        QVERIFY(QDir(mDir->path()).mkpath(QStringLiteral("out/fr/empty_user")));
        // QFile::link() does not create parent folders, so the folder for the link is made first.
        QVERIFY(QDir(mDir->path()).mkpath(QStringLiteral("out/de/sub")));
        // A link where a target would be: it is not the project's file to delete.
        QVERIFY(QFile::link(path("src/app.ts"), path("out/de/sub/a.ts")));
    }

private slots:
    void initTestCase() { TestSupport::setVerdantoIdentity(); }

    void cleanup()
    {
        // The project goes before the folder its file path points into; destroying the
        // QTemporaryDir deletes the tree.
        mProject.reset();
        mDir.reset();
    }

    void onlyTheChosenTargetsAndTheirEmptiedFoldersGo()
    {
        makeProject();
        ResetTranslationsDialog dialog(nullptr, mProject.get());
        // The key is given in upper case while the project has "fr", so this also checks that keys
        // match whatever their case.
        QVERIFY(dialog.applyReset({ QStringLiteral("FR") }));
        for (const char* gone : { "src/b_fr.ts", "out/fr/app_fr.ts", "out/fr/sub" }) {
            QVERIFY2(!exists(QString::fromLatin1(gone)), gone);
        }
        // notes.txt keeps out/fr/mine, and with it out/fr, from being emptied. The German and
        // Italian files show that other languages are left alone.
        for (const char* kept :
            { "src/b.ts", "src/app.ts", "tree/sub/a.ts", "src/b_de.ts", "out/fr/mine/notes.txt",
                "out/fr/empty_user", "out/de/app_de.ts", "out/it/app_it.ts" }) {
            QVERIFY2(exists(QString::fromLatin1(kept)), kept);
        }
    }

    void linksAndSourcesStay()
    {
        makeProject();
        ResetTranslationsDialog dialog(nullptr, mProject.get());
        QVERIFY(dialog.applyReset({ QStringLiteral("de") }));
        QVERIFY(!exists("out/de/app_de.ts"));
        QVERIFY(!exists("src/b_de.ts"));
        // isSymLink() looks at the link itself, so this proves the link is still there and not
        // merely the file it leads to.
        QVERIFY(QFileInfo(path("out/de/sub/a.ts")).isSymLink());
        QCOMPARE(TestSupport::contentOf(path("src/app.ts")), QByteArray("x"));
    }

    // A language's output folder that links to the sources' own folder: the target it names
    // there is a source, whatever the spelling.
    void aSourceReachedThroughAFolderLinkStays()
    {
        // Making src/app_de.ts an input is what turns it into a source. Once out/de leads to src,
        // the German target out/de/app_de.ts of src/app.ts is that same file.
        makeProject([](ProjectBuilder& project) {
            project.inputFile(
                QStringLiteral("src/app_de.ts"), QStringLiteral("app_de_{{lang}}.ts"));
        });
        // makeProject() has already filled out/de, and a link cannot be created where a folder
        // stands.
        QVERIFY(QDir(path("out/de")).removeRecursively());
        QVERIFY(QFile::link(path("src"), path("out/de")));
        TestSupport::createFile(path("src/app_de.ts"), "source");
        ResetTranslationsDialog dialog(nullptr, mProject.get());
        QVERIFY(dialog.applyReset({ QStringLiteral("de") }));
        QCOMPARE(TestSupport::contentOf(path("src/app_de.ts")), QByteArray("source"));
        // The ordinary German target still goes, so the source was spared by itself and not
        // because the whole reset was skipped.
        QVERIFY(!exists("src/b_de.ts"));
    }

    void anEmptiedLanguageFolderGoesButNotTheOutputFolder()
    {
        makeProject();
        // Without the user's file and the two extra folders, out/fr holds nothing but targets, so
        // the reset leaves it empty.
        QVERIFY(QFile::remove(path("out/fr/mine/notes.txt")));
        QVERIFY(QDir(path("out/fr")).rmdir(QStringLiteral("mine")));
        QVERIFY(QDir(path("out/fr")).rmdir(QStringLiteral("empty_user")));
        ResetTranslationsDialog dialog(nullptr, mProject.get());
        QVERIFY(dialog.applyReset({ QStringLiteral("fr") }));
        QVERIFY(!exists("out/fr"));
        QVERIFY(exists("out"));
    }

    void aFileThatCannotBeRemovedIsReported()
    {
        // A file no process may remove, even as root, stands where a French target would be.
        makeProject([](ProjectBuilder& project) {
            // The third argument of language() takes the place of {{lang}}: "versio{{lang}}" with
            // "n" gives /proc/version, and "b_{{lang}}.ts" gives src/b_n.ts.
            project.outputFolder(QStringLiteral("/proc/"))
                .language(QStringLiteral("fr"), ProjectBuilder::Enabled, QStringLiteral("n"))
                .inputFileToOutputFolder(
                    QStringLiteral("src/b.ts"), QStringLiteral("versio{{lang}}"));
        });
        QVERIFY(QFileInfo(QStringLiteral("/proc/version")).isFile());
        TestSupport::createFile(path("src/b_n.ts"));

        ResetTranslationsDialog dialog(nullptr, mProject.get());
        dialog.languageBoxes().first()->setChecked(true);
        QString shown;
        // accept() blocks while its boxes are open, so the answers are set up beforehand. The
        // handler for the second box is registered inside the first, before the click on Yes that
        // leads to it.
        ModalDialogs::onNextModal([&shown](QWidget* question) {
            ModalDialogs::onNextModal([&shown](QWidget* box) {
                shown = qobject_cast<QMessageBox*>(box)->text();
                box->close();
            });
            qobject_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click();
        });
        dialog.accept();
        QVERIFY(shown.endsWith(QStringLiteral("\n/proc/version")));
        // One failure does not stop the rest: the other French target is deleted and the dialog
        // still ends as accepted.
        QVERIFY(!exists("src/b_n.ts"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void listsTheEnabledLanguages()
    {
        makeProject();
        ResetTranslationsDialog dialog(nullptr, mProject.get());
        QStringList keys;
        for (const QCheckBox* box : dialog.languageBoxes()) {
            keys << box->property("lng_key").toString();
            QVERIFY(!box->isChecked());
        }
        // Italian is disabled in the project and so gets no box; the order is the one in which the
        // languages were added.
        QCOMPARE(keys, QStringList({ "fr", "de" }));
        QVERIFY(dialog.languageBoxes().first()->text().endsWith(QStringLiteral(" (fr)")));
        QCOMPARE(dialog.windowTitle(), ResetTranslationsDialog::title_ResetTr());
    }

    void selectAllFollowsTheBoxes()
    {
        makeProject();
        ResetTranslationsDialog dialog(nullptr, mProject.get());
        auto* all = dialog.findChild<QCheckBox*>(QStringLiteral("cb_select_all"));
        // isVisible() is false for children of a window that was not shown, whatever the dialog
        // decided about the box.
        dialog.show();
        QVERIFY(all->isVisible());
        const QList<QCheckBox*> boxes = dialog.languageBoxes();
        boxes.at(0)->setChecked(true);
        QCOMPARE(all->checkState(), Qt::PartiallyChecked);
        boxes.at(1)->setChecked(true);
        QCOMPARE(all->checkState(), Qt::Checked);
        // From here the control works the other way: setting the common box sets both language
        // boxes.
        all->setChecked(false);
        QVERIFY(!boxes.at(0)->isChecked() && !boxes.at(1)->isChecked());
        all->setChecked(true);
        QVERIFY(boxes.at(0)->isChecked() && boxes.at(1)->isChecked());
    }

    void oneLanguageNeedsNoSelectAll()
    {
        makeProject();
        // Italian is off, so without German just French is left to choose. The entry is removed
        // before the dialog is created.
        mProject->projectData()->langRefSettings().remove(QStringLiteral("de"));
        ResetTranslationsDialog dialog(nullptr, mProject.get());
        dialog.show();
        QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("cb_select_all"))->isVisible());
    }

    void okAsksBeforeDeleting()
    {
        makeProject();
        ResetTranslationsDialog dialog(nullptr, mProject.get());
        // With no box ticked accept() does not close the dialog. No answer is prepared here, so a
        // question would leave the test waiting.
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        dialog.languageBoxes().first()->setChecked(true);
        // Answering No keeps both the files and the open dialog, which is why the same dialog can
        // be accepted again below.
        ModalDialogs::clickInNextMessageBox(QMessageBox::No);
        dialog.accept();
        QVERIFY(exists("out/fr/app_fr.ts"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
        dialog.accept();
        QVERIFY(!exists("out/fr/app_fr.ts"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.resultLangKeys(), QStringList({ "fr" }));
    }
};

QTEST_MAIN(TestResetTranslations)
#include "tst_resettranslations.moc"
