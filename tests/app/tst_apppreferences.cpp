/*
 * Drives the preferences dialog two ways: through its modal entry point, and by building the
 * dialog or a single sheet directly and calling its methods. A modal run needs its answer queued
 * first with ModalDialogs::onNextModal, because openAppSettings returns only once that callback
 * has closed the dialog; results come back through captured variables. The sheets work on
 * process-wide state, AppSettings in memory and QSettings on disk. cleanup() empties only the
 * second, so tests that depend on the reference language or the service key set it themselves.
 */
#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "AppSettings.h"
#include "ApplicationUtils.h"
#include "GuiEditorSignalConnector.h"
#include "LocalisationTools.h"
#include "Preferences/AutoTranslationSettingsSheet.h"
#include "Preferences/CreditAppSettingSheet.h"
#include "Preferences/MyAppPreferencesDialog.h"
#include "Preferences/PreferenceAppSettingSheet.h"
#include "Preferences/WorkspaceFolderAppSettingsSheet.h"
#include "ProjectData.h"
#include "ProjectProxyGlobal.h"
#include "SettingsCategorized/MenuSettingsPanelWidget.h"
#include "SettingsCategorized/SettingsCategorizedWidget.h"
#include "SettingsCategorized/SettingsSheetCheckInfos.h"
#include "SettingsCategorized/SettingsSheetValidationStatus.h"
#include "ShellFixtures.h"
#include "WorkingProjectFolderHelper.h"

#include "ModalDialogs.h"
#include "ProjectBuilder.h"
#include "Screenshots.h"
#include "ShownSheet.h"
#include "VerdantoIdentity.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <functional>

namespace {

// Gives the first sheet of type T in the dialog's own order, or null when there is none. The match
// goes through Qt's meta-object, so T must declare Q_OBJECT.
template <typename T> T* sheetOf(MyAppPreferencesDialog& dialog)
{
    for (BaseSettingsSheet* sheet : dialog.sheets()) {
        if (auto* found = qobject_cast<T*>(sheet)) {
            return found;
        }
    }
    return nullptr;
}

// Hands out a reference to the live settings, not a copy: a test that assigns through it changes
// what the sheets read.
TranslatorSettings& translator()
{
    return AppSettings::instance()->mTrSettings;
}

// Callers use the result unchecked, so a call with false relies on an earlier call with true in
// the same test to have made the record.
TrApiSettings_Deepl* deeplRecord(bool create)
{
    return dynamic_cast<TrApiSettings_Deepl*>(
        translator().mTrApiSettings.getDatasPlugin(QStringLiteral("deepl"), create));
}

// Searches all descendants by object name and gives null when no label carries it, so the names
// must match those set on the sheet's labels.
QLabel* label(QWidget* sheet, const char* name)
{
    return sheet->findChild<QLabel*>(QString::fromLatin1(name));
}

// The texts of a sheet-list row that its painter would cut off: title in the bold, larger
// font, sub-title in the italic one, both inside the row less its margins.
QStringList clippedTexts(const QListWidget& list, QListWidgetItem* item)
{
    // The left margin of 10 and the right one of 5 come off the row: a row 200 pixels wide leaves
    // 185 for the text.
    const int width = list.visualItemRect(item).adjusted(10, 5, -5, -5).width();
    const QFont base = list.viewport()->font();
    QFont titleFont = base;
    // Scales by points, so a 10 point base gives an 11 point title. A base font set in pixels
    // would report -1 here.
    titleFont.setPointSizeF(base.pointSizeF() * 1.1);
    titleFont.setBold(true);
    QFont subTitleFont = base;
    subTitleFont.setItalic(true);
    QStringList clipped;
    const QString title = item->text();
    const QString subTitle = item->data(MenuSettingsPanelWidget::RoleSubTitle).toString();
    // The advance is fractional: in 185 pixels a text of 185.0 still fits, while one of 185.2
    // counts as cut off.
    if (QFontMetricsF(titleFont).horizontalAdvance(title) > width)
        clipped << title;
    if (QFontMetricsF(subTitleFont).horizontalAdvance(subTitle) > width)
        clipped << subTitle;
    return clipped;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, taking rows from the matching
// _data slot. The helpers stay out of the slots section so that they are not run as tests.
class TestAppPreferences : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the run and removed together with this object, so each test picks its
    // own file name inside it.
    QTemporaryDir mDir;

    // Runs the preferences and answers with OK or Cancel; returns the check-ups asked for.
    int checkupsAfter(bool accept)
    {
        // The spy counts only what is emitted after it is built, so it must exist before the
        // dialog runs.
        QSignalSpy checkups(
            GuiEditorSignalConnector::instance(), &GuiEditorSignalConnector::requestCheckup);
        ModalDialogs::onNextModal([accept](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            accept ? dialog->accept() : dialog->reject();
        });
        MyAppPreferencesDialog::openAppSettings(nullptr, QString());
        return checkups.count();
    }

    // The sheet list as the toolbar's Translation API settings action opens it, in English,
    // with the service key given.
    void inEnglishSheetList(const QString& key, const std::function<void(QListWidget&)>& look)
    {
        // A failure here leaves this helper only: the test is marked as failed, but the caller
        // carries on with whatever it has collected.
        QVERIFY(LocalisationTools::changeApplicationLanguage(QStringLiteral("en")));
        // The key is stored before the dialog opens, so that the service entry is worked out from
        // it.
        deeplRecord(true)->setApiDeeplAuthKey(key);
        ModalDialogs::onNextModal([&look](QWidget* modal) {
            auto* dialog = qobject_cast<MyAppPreferencesDialog*>(modal);
            // The list belongs to the open dialog, so the caller's look at it has to happen before
            // reject().
            look(*dialog->categorizedWidget()->menu()->listWidget());
            // The row's tag keeps the pictures apart: "no key" gives "preferences_english_no key".
            // The calling test therefore needs a _data table.
            TestSupport::saveScreenshot(
                *dialog, QStringLiteral("preferences_english_") + QTest::currentDataTag());
            dialog->reject();
        });
        MyAppPreferencesDialog::openAppSettings(nullptr, QStringLiteral("sheet_api_service"));
        // Key and language live on in memory after the dialog closes and cleanup() does not reset
        // them, so both are put back here.
        deeplRecord(false)->setApiDeeplAuthKey(QString());
        LocalisationTools::changeApplicationLanguage(QString());
    }

private slots:
    void initTestCase()
    {
        // QSettings() without arguments finds its store by the organisation and application names,
        // so the identity has to be settled before a test touches the settings.
        TestSupport::setVerdantoIdentity();
        QVERIFY(mDir.isValid());
    }

    // Runs after every test and every data row, even when a check has ended the test early. The
    // settings are cleared last, so that anything written while the project closes goes too.
    void cleanup()
    {
        closeOpenProject();
        QSettings().clear();
    }

    void opensOnTheAskedSheet_data()
    {
        QTest::addColumn<QString>("shortcut");
        // Class names are compared as text, so a sheet can be named here without including its
        // header.
        QTest::addColumn<QString>("sheetClass");
        QTest::newRow("service") << "sheet_api_service"
                                 << "AutoTranslationSettingsSheet";
        // A name that no sheet is registered under falls back to the general preferences sheet.
        QTest::newRow("unregistered") << "nowhere"
                                      << "PreferenceAppSettingSheet";
        QTest::newRow("about") << "SHEET_ABOUT"
                               << "AboutTarvelloSheet";
    }

    void opensOnTheAskedSheet()
    {
        QFETCH(QString, shortcut);
        QFETCH(QString, sheetClass);
        QString shown;
        ModalDialogs::onNextModal([&shown](QWidget* modal) {
            auto* dialog = qobject_cast<MyAppPreferencesDialog*>(modal);
            // The meta-object gives the sheet's actual class even through a base pointer. It is
            // read while the dialog is open; if no dialog came up, the text would stay empty and
            // the comparison fail.
            shown = QString::fromLatin1(shownSheet(*dialog)->metaObject()->className());
            dialog->reject();
        });
        MyAppPreferencesDialog::openAppSettings(nullptr, shortcut);
        QCOMPARE(shown, sheetClass);
    }

    // This order is not the one the user sees: About is second here but fourth in the sheet list.
    // It matters to aRefusedOkStoresNothing(), where the workspace sheet has to refuse before the
    // service sheet gets its turn.
    void sheetsAreSavedInTheirOrderOfCreation()
    {
        MyAppPreferencesDialog dialog(nullptr, QString());
        QStringList classes;
        for (const BaseSettingsSheet* sheet : dialog.sheets()) {
            classes << QString::fromLatin1(sheet->metaObject()->className());
        }
        QCOMPARE(classes,
            QStringList({ "PreferenceAppSettingSheet", "AboutTarvelloSheet",
                "ChangeLogAppSettingSheet", "CreditAppSettingSheet",
                "WorkspaceFolderAppSettingsSheet", "AutoTranslationSettingsSheet" }));
    }

    void acceptingAsksForACheckupOnlyWithAProject()
    {
        // Has to come before the project is opened: it shows that OK alone asks for nothing. The
        // two calls at the end then show that Cancel asks for nothing even with a project, and OK
        // asks once.
        QCOMPARE(checkupsAfter(true), 0);
        const QString file = mDir.filePath("demo.rsl");
        QVERIFY(TestSupport::ProjectBuilder().noReference().save(file));
        QVERIFY(ProjectProxyGlobal::instance()->openProjectFromConsole(file));
        QCOMPARE(checkupsAfter(false), 0);
        QCOMPARE(checkupsAfter(true), 1);
    }

    void defaultReferenceLanguageIsShownAndSavedOnOk()
    {
        translator().mKeyLangReference.clear();
        {
            AutoTranslationSettingsSheet sheet(QStringLiteral("API"), nullptr);
            // The expected text goes through the same translation context as the sheet's, so the
            // check holds whatever language is active.
            QCOMPARE(label(&sheet, "label_default_ref_lang")->text(),
                QCoreApplication::translate("AutoTranslationSettingsSheet", "No default ref lang"));
        }
        // Set before the second sheet is built, because a sheet takes its working copy of the
        // language when it is constructed.
        translator().mKeyLangReference = QStringLiteral("fr");
        AutoTranslationSettingsSheet sheet(QStringLiteral("API"), nullptr);
        QCOMPARE(label(&sheet, "label_default_ref_lang")->text(), QStringLiteral("Français (fr)"));
        QVERIFY(sheet.moduleWidget());
        SettingsSheetValidationStatus status;
        // Changes the setting behind the sheet's back. Without this the last comparison would pass
        // even if saving did nothing; now "fr" can only come from the sheet's copy.
        translator().mKeyLangReference = QStringLiteral("de");
        QVERIFY(sheet.validAndSave(&status));
        QCOMPARE(translator().mKeyLangReference, QStringLiteral("fr"));
    }

    void aMissingKeyColoursTheServiceEntry()
    {
        AutoTranslationSettingsSheet sheet(QStringLiteral("API"), nullptr);
        // Spaces alone count as no key. The record is changed after the sheet was built, so the
        // check must read the live settings and not a copy.
        deeplRecord(true)->setApiDeeplAuthKey(QStringLiteral("   "));
        SettingsSheetCheckInfos blank;
        // The return value tells whether there is something to report: true with the warning
        // filled in for the blank key, false once a key is present.
        QVERIFY(sheet.checkInformationSettings(&blank));
        QCOMPARE(blank.subTitle(),
            QCoreApplication::translate(
                "AutoTranslationSettingsSheet", "You API key is not filled correctly !"));
        QCOMPARE(blank.customColorSubtitle(), QColor("#D8000C"));
        deeplRecord(false)->setApiDeeplAuthKey(QStringLiteral("a-key:fx"));
        SettingsSheetCheckInfos filled;
        QVERIFY(!sheet.checkInformationSettings(&filled));
        deeplRecord(false)->setApiDeeplAuthKey(QString());
    }

    void englishSheetListShowsTheSheetsOwnTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("serviceSubTitle");
        QTest::newRow("key set") << "0123abcd-key:fx"
                                 << "Configure API";
        QTest::newRow("no key") << ""
                                << "You API key is not filled correctly !";
    }

    void englishSheetListShowsTheSheetsOwnTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, serviceSubTitle);
        QStringList rows;
        inEnglishSheetList(key, [&rows](QListWidget& list) {
            for (int row = 0; row < list.count(); ++row) {
                // Each row becomes "title / sub-title". A sheet without a sub-title still gets the
                // separator, hence the expected "Credits / ".
                rows << list.item(row)->text() + QLatin1String(" / ")
                        + list.item(row)->data(MenuSettingsPanelWidget::RoleSubTitle).toString();
            }
        });
        // Compared with plain English literals, which works because inEnglishSheetList() forces
        // the language. The rows are in the order shown, top to bottom.
        QCOMPARE(rows,
            QStringList({ "Preferences / Global app settings",
                "Translation API settings / " + serviceSubTitle,
                "Workspace folder / Configure Workspace folder",
                "About Verdanto / Information about your software", "Change logs / ",
                "Credits / " }));
    }

    // Text sizes are the desktop's only on a real display: the offscreen platform has no
    // desktop font and draws larger.
    void englishSheetListTextsFitTheirRowsOnX_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("key set") << "0123abcd-key:fx";
        QTest::newRow("no key") << "";
    }

    void englishSheetListTextsFitTheirRowsOnX()
    {
        // Skipping returns before the dialog is opened, so other platforms neither measure nor
        // take a screenshot for these rows.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
        QFETCH(QString, key);
        QStringList clipped;
        inEnglishSheetList(key, [&clipped](QListWidget& list) {
            for (int row = 0; row < list.count(); ++row)
                clipped << clippedTexts(list, list.item(row));
        });
        // On failure the message lists every cut-off text on a line of its own.
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    void customFolderIsStoredWithItsSlash()
    {
        const QString folder = mDir.filePath("projects");
        {
            // Each sheet gets its own scope, so the second one is built afresh and has to take its
            // state from what the first one saved.
            WorkspaceFolderAppSettingsSheet sheet(QStringLiteral("Workspace"), nullptr);
            // The lookup is by type alone and takes the first group box found, so it depends on
            // the box that switches the custom folder being that one.
            sheet.findChild<QGroupBox*>()->setChecked(true);
            sheet.setWorkingFolder(folder);
            // The sheet adds the slash itself: "projects" goes in and "projects/" is shown, then
            // stored.
            QCOMPARE(label(&sheet, "label_path")->text(), folder + "/");
            SettingsSheetValidationStatus status;
            QVERIFY(sheet.validAndSave(&status));
        }
        QVERIFY(WorkingProjectFolderHelper::hasCustomFolder());
        QCOMPARE(QSettings().value(QStringLiteral("custom_path")).toString(), folder + "/");
        {
            WorkspaceFolderAppSettingsSheet sheet(QStringLiteral("Workspace"), nullptr);
            // Read back from the settings, the same folder is shown without the slash that was
            // stored.
            QCOMPARE(label(&sheet, "label_path")->text(), folder);
            sheet.findChild<QGroupBox*>()->setChecked(false);
            QCOMPARE(label(&sheet, "label_path")->text(), QString());
            SettingsSheetValidationStatus status;
            QVERIFY(sheet.validAndSave(&status));
        }
        // Saving with the box unticked switches the custom folder off but keeps the path, so it
        // can still be asked for afterwards.
        QVERIFY(!WorkingProjectFolderHelper::hasCustomFolder());
        QCOMPARE(WorkingProjectFolderHelper::getCustomFolder(false), folder);
    }

    // The parts we ship that others made, each with its licence.
    void creditsNameEachThirdPartyPartWithItsLicence_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("licence");
        QTest::newRow("Qt") << "Qt 5"
                            << "GNU Lesser General Public License version 3";
        QTest::newRow("QtKeychain") << "QtKeychain"
                                    << "BSD 2-Clause";
        QTest::newRow("flags") << "famfamfam flag icons"
                               << "public domain";
        QTest::newRow("Open Sans") << "Open Sans"
                                   << "Apache License, Version 2.0";
    }

    void creditsNameEachThirdPartyPartWithItsLicence()
    {
        QFETCH(QString, part);
        QFETCH(QString, licence);
        // Checked first so that a page absent from the data folder fails here and is not mistaken
        // for a part without credit.
        QVERIFY(QFileInfo::exists(ApplicationUtils::pathDatas() + "credits.html"));
        MyAppPreferencesDialog dialog(nullptr, ApplicationSettingsDialog::SHEET_CREDIT);
        auto* sheet = sheetOf<CreditAppSettingSheet>(dialog);
        QVERIFY(sheet);
        // Works on the rendered text, so markup inside a name or licence cannot break the search,
        // and paragraphs are set apart by blank lines.
        const QString text = sheet->findChild<QTextBrowser*>("textEdit")->toPlainText();
        const int named = text.indexOf(part);
        QVERIFY2(named >= 0, qPrintable(text));
        // The licence follows the part it belongs to, before the next part.
        const int next = text.indexOf("\n\n", named);
        // With the part at 40 and the next blank line at 120, only those 80 characters are
        // searched, so a licence named further down does not count for this part.
        QVERIFY2(text.mid(named, next - named).contains(licence), qPrintable(text.mid(named)));
        // The page is the same for every row, so one row is enough for the picture.
        if (QTest::currentDataTag() == QLatin1String("Qt")) {
            dialog.resize(760, 560);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            TestSupport::saveScreenshot(dialog, "credits_sheet");
        }
    }

    void aRefusedOkStoresNothing()
    {
        // Set before the dialog is built, so that the service sheet takes "en" as its working
        // copy.
        translator().mKeyLangReference = QStringLiteral("en");
        MyAppPreferencesDialog dialog(nullptr, QString());
        auto* workspace = sheetOf<WorkspaceFolderAppSettingsSheet>(dialog);
        // Ticking the box without giving a folder is what makes the workspace sheet refuse.
        // cleanup() has removed any path an earlier test stored.
        workspace->findChild<QGroupBox*>()->setChecked(true);
        auto* service = sheetOf<AutoTranslationSettingsSheet>(dialog);
        QVERIFY(service);
        // Tells the two outcomes apart: had the service sheet been saved, "en" would be back in
        // the settings at the end.
        translator().mKeyLangReference = QStringLiteral("it");
        QString shown;
        // The refusal opens a message box inside accept(), which would wait for an answer forever
        // if none were queued.
        ModalDialogs::onNextModal([&shown](QWidget* box) {
            shown = qobject_cast<QMessageBox*>(box)->text();
            box->close();
        });
        dialog.accept();
        QCOMPARE(shown, QStringLiteral("Folder is not valid ! (empty)"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The dialog turns to the sheet that refused, so the user lands where the entry has to be
        // corrected.
        QCOMPARE(shownSheet(dialog), workspace);
        // The service sheet kept "en" as its working copy: it wrote nothing back.
        QCOMPARE(translator().mKeyLangReference, QStringLiteral("it"));
        QVERIFY(!WorkingProjectFolderHelper::hasCustomFolder());
    }
};

// Creates the QApplication that the widgets need. The .moc include has to follow the class,
// because a Q_OBJECT class defined in a .cpp has its meta-object code compiled here.
QTEST_MAIN(TestAppPreferences)
#include "tst_apppreferences.moc"
