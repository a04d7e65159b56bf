/*
 * Exercises the editing of a project's output and reference languages at three levels: the table,
 * the editor that adds buttons and dialogs to it, and the settings sheet that holds the editor.
 * Each widget gets a pointer to a ProjectData owned by the test and writes into it directly, so
 * the checks compare that data with what the widgets show. The list of service languages is filled
 * once before the first test and decides which codes may be added. Calls that open a modal dialog
 * return only after it is closed, so the answer is always prepared before the call.
 */
#include "Apis/Deepl/TrApi_Deepl.h"
#include "ProjectData.h"
#include "ProjectSettings/LangItemDialog.h"
#include "ProjectSettings/MultiLangTableWidget.h"
#include "ProjectSettings/OutputLanguagesProjectSheet.h"
#include "ProjectSettings/RefLangDialog.h"
#include "ProjectSettings/WidgetMultilangEdition.h"
#include "SettingsCategorized/SettingsSheetCheckInfos.h"
#include "SettingsCategorized/SettingsSheetValidationStatus.h"
#include "ViewButtonBox/ViewButtonBox.h"

#include "LangChooserAnswer.h"
#include "ModalDialogs.h"
#include "ProjectBuilder.h"
#include "Screenshots.h"
#include "TableWidgetTexts.h"
#include "VerdantoIdentity.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

using TestSupport::ProjectBuilder;

// A Qt project with these output languages, all enabled.
ProjectData projectWith(const QStringList& codes)
{
    return ProjectBuilder().languages(codes).data();
}

// Gives the codes in the order stored in the project, which is what the moving tests compare.
QStringList codesOf(const ProjectData& data)
{
    return data.trConfig().langRefSettings().langIsoCodes();
}

} // namespace

// The tests share nothing but the service list set in initTestCase(), which none of them assigns
// again, so each can be run alone.
class TestOutputLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setVerdantoIdentity();
        // The codes are in the service's own form, upper case with a hyphen, while projects hold
        // forms such as "pt_BR". Adding a single language compares the two, so Japanese is left
        // out here on purpose of the "unknown" row below.
        TrApi_Deepl::LIST_AVAILABLE_ISO_CODES
            = QStringList { QStringLiteral("DE"), QStringLiteral("FR"), QStringLiteral("IT"),
                  QStringLiteral("PT-BR"), QStringLiteral("EN-US") };
    }

    // Column 1 shows the file pattern code where one is set and the language code otherwise, hence
    // "fra" beside "de" and "pt_BR". A disabled language has the warning colour in both cells, an
    // enabled one has no brush at all.
    void tableShowsEveryLanguageAndPaintsTheDisabledOnes()
    {
        ProjectData data
            = ProjectBuilder()
                  .language(QStringLiteral("fr"), ProjectBuilder::Enabled, QStringLiteral("fra"))
                  .language(QStringLiteral("de"), ProjectBuilder::Disabled)
                  .language(QStringLiteral("pt_BR"))
                  .data();
        MultiLangTableWidget table(nullptr, &data);
        QCOMPARE(TestSupport::columnTexts(&table, 1), QStringList({ "fra", "de", "pt_BR" }));
        QCOMPARE(table.item(1, 0)->text(), QStringLiteral("Deutsch"));
        QVERIFY(!table.item(0, 0)->icon().isNull());
        const QColor warning("#FEEFB3");
        QCOMPARE(table.item(1, 0)->background().color(), warning);
        QCOMPARE(table.item(1, 1)->background().color(), warning);
        QCOMPARE(table.item(0, 0)->background().style(), Qt::NoBrush);

        table.selectRow(1);
        table.enableSelectedLanguages();
        // The table writes to the project and repaints the row in the same call, so both are
        // checked after each switch.
        QVERIFY(data.trConfig().langItemFromIsoCode(QStringLiteral("de")).enabled());
        QCOMPARE(table.item(1, 0)->background().style(), Qt::NoBrush);
        table.selectRow(0);
        table.disableSelectedLanguages();
        QVERIFY(!data.trConfig().langItemFromIsoCode(QStringLiteral("fr")).enabled());
        QCOMPARE(table.item(0, 1)->background().color(), warning);
    }

    void languageTheLocaleDatabaseDoesNotKnowShowsItsCode()
    {
        ProjectData data = projectWith({ "ht", "fr" });
        MultiLangTableWidget table(nullptr, &data);
        // "ht" has no native name and shows its code; the French name is expected with a capital
        // letter. The text is decoded from UTF-8 because of the cedilla.
        QCOMPARE(TestSupport::columnTexts(&table, 0),
            QStringList({ "ht", QString::fromUtf8("Français") }));
    }

    // With no row to act on, only Add may be enabled; the two columns and their headers are there
    // even without languages.
    void emptyProjectShowsHeadersAndOnlyAdd()
    {
        ProjectData data = projectWith({});
        WidgetMultilangEdition editor(nullptr, &data);
        QCOMPARE(editor.table()->rowCount(), 0);
        QCOMPARE(editor.table()->columnCount(), 2);
        QCOMPARE(
            editor.table()->horizontalHeaderItem(0)->text(), RefLangDialog::label_LangIsoTitle());
        QVERIFY(editor.buttonBox()->getButton(ViewButtonBox::Add)->isEnabled());
        QVERIFY(!editor.buttonBox()->getButton(ViewButtonBox::Remove)->isEnabled());
        QVERIFY(!editor.buttonBox()->getButton(ViewButtonBox::Down)->isEnabled());
    }

    // Adding several codes at once skips those whose language is already listed, whatever their
    // case or country. With "fr" present, "FR" and "fr_CA" are dropped while "de" and "it" are
    // appended.
    void severalLanguagesSkipTheListedOnes()
    {
        ProjectData data
            = ProjectBuilder()
                  .language(QStringLiteral("fr"), ProjectBuilder::Disabled, QStringLiteral("fra"))
                  .data();
        WidgetMultilangEdition editor(nullptr, &data);
        QSignalSpy modified(&editor, &WidgetMultilangEdition::modified);
        editor.addLang({ "de", "FR", "fr_CA", "it" });
        QCOMPARE(codesOf(data), QStringList({ "fr", "de", "it" }));
        const LangOutputEntryData fr = data.trConfig().langItemFromIsoCode(QStringLiteral("fr"));
        // The skipped codes must not reset the existing entry: it stays disabled and keeps its
        // pattern.
        QVERIFY(!fr.enabled());
        QCOMPARE(fr.mLangFilePatternCode, QStringLiteral("fra"));
        // Row 1 is "de", the first language added, and the whole batch gives a single modified
        // signal.
        QCOMPARE(editor.table()->currentRow(), 1);
        QCOMPARE(modified.count(), 1);
    }

    // A code is compared by its service language, not by its text. "ja_JP" has no match in the
    // service list, "fr_FR" falls together with the listed "fr", and "en_US" with the project's
    // reference "en". Only "de" passes, shown by an empty warning.
    void oneChosenLanguageIsChecked_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("warning");
        QTest::newRow("unknown to the service") << "ja_JP"
                                                << "This language dont compliant with API";
        QTest::newRow("same service code") << "fr_FR"
                                           << "This translation code already exists !";
        QTest::newRow("the reference") << "en_US"
                                       << "This translation code already exists !";
        QTest::newRow("new") << "de"
                             << "";
    }

    void oneChosenLanguageIsChecked()
    {
        QFETCH(QString, code);
        QFETCH(QString, warning);
        ProjectData data = projectWith({ "fr" });
        WidgetMultilangEdition editor(nullptr, &data);
        QString shown;
        // Prepares the choice and receives the text of a warning that follows it. It must come
        // before addLang(), which opens the chooser.
        chooseInNextChooser({ code }, &shown);
        editor.addLang();
        if (warning.isEmpty()) {
            // Let the watcher of a warning give up before the next test.
            QTest::qWait(600);
        }
        // Kept in a named variable because constData() points into it; the expected text goes
        // through the same translation context as the editor's, so the check does not depend on
        // the language in use.
        const QByteArray source = warning.toUtf8();
        QCOMPARE(shown,
            warning.isEmpty()
                ? QString()
                : QCoreApplication::translate("WidgetMultilangEdition", source.constData()));
        // The project starts with one language, so an accepted code gives two and a refused one
        // leaves one.
        QCOMPARE(codesOf(data).count(), warning.isEmpty() ? 2 : 1);
    }

    // The start order is fr, de, it. Moving rows 0 and 1 down puts "it" in front of them; moving
    // rows 1 and 2 up puts "fr" behind them. A block already at the top stays where it is.
    void movingLanguagesKeepsTheBlockTogether_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("down a and b") << false << 0 << 1 << QStringList { "it", "fr", "de" };
        QTest::newRow("up b and c") << true << 1 << 2 << QStringList { "de", "it", "fr" };
        QTest::newRow("up at the top") << true << 0 << 1 << QStringList { "fr", "de", "it" };
    }

    void movingLanguagesKeepsTheBlockTogether()
    {
        QFETCH(bool, up);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, order);
        ProjectData data = projectWith({ "fr", "de", "it" });
        MultiLangTableWidget table(nullptr, &data);
        // The range covers both columns, so whole rows are selected, as a user would have them.
        table.setRangeSelected(QTableWidgetSelectionRange(first, 0, last, 1), true);
        up ? table.upLang() : table.downLang();
        QCOMPARE(codesOf(data), order);
    }

    // Opens the properties of the selected language, clears its pattern, disables it and accepts.
    // With no pattern left, the file code falls back to the language code, which the empty field
    // announces as its placeholder.
    void editingGoesThroughTheLanguageDialog()
    {
        ProjectData data
            = ProjectBuilder()
                  .language(QStringLiteral("fr"))
                  .language(QStringLiteral("de"), ProjectBuilder::Enabled, QStringLiteral("ger"))
                  .data();
        WidgetMultilangEdition editor(nullptr, &data);
        editor.table()->selectRow(1);
        QSignalSpy modified(&editor, &WidgetMultilangEdition::modified);
        QString placeholder;
        // The callback runs while editCurrentLang() is still waiting for the dialog, so capturing
        // the local placeholder by reference is sound.
        ModalDialogs::onNextModal([&placeholder](QWidget* dialog) {
            auto* pattern = dialog->findChild<QLineEdit*>(QStringLiteral("edit_file_pattern"));
            QCOMPARE(pattern->text(), QStringLiteral("ger"));
            pattern->clear();
            placeholder = pattern->placeholderText();
            dialog->findChild<QCheckBox*>(QStringLiteral("gb_enabled_lang"))->setChecked(false);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        editor.editCurrentLang();
        QCOMPARE(placeholder, QStringLiteral("de"));
        const LangOutputEntryData de = data.trConfig().langItemFromIsoCode(QStringLiteral("de"));
        QVERIFY(!de.enabled());
        QCOMPARE(de.langPatternFile(), QStringLiteral("de"));
        QCOMPARE(modified.count(), 1);
        // The table may be refilled after the edit, but the edited row has to remain current.
        QCOMPARE(editor.table()->currentRow(), 1);
    }

    // The reference language keeps its own width; the room of the row goes to the spacer, so
    // the properties button stays at the right end.
    void referenceRowGivesItsRoomToTheSpacer()
    {
        ProjectData data = projectWith({ "fr" });
        OutputLanguagesProjectSheet sheet(QStringLiteral("Languages"), &data);
        // A fixed size makes the widths below comparable; the sheet has to be shown first so that
        // its layout has been applied.
        sheet.resize(525, 389);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        auto* label = sheet.findChild<QLabel*>(QStringLiteral("label_ref_lang"));
        auto* properties
            = sheet.findChild<QAbstractButton*>(QStringLiteral("bt_properties_ref_lang"));
        QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        // As narrow as its name on one line.
        QCOMPARE(label->width(), label->minimumWidth());
        // Less than two line heights means the name did not wrap at this width.
        QVERIFY(label->heightForWidth(label->width()) < 2 * label->fontMetrics().lineSpacing());
        // The free space between the label's right edge and the button must exceed 40 pixels; on
        // failure both positions are printed.
        QVERIFY2(properties->x() - label->geometry().right() > 40,
            qPrintable(QString("%1 %2").arg(label->geometry().right()).arg(properties->x())));
        TestSupport::saveScreenshot(sheet, "output_languages_sheet");
    }

    // Accepting an entry without a language code brings up a message box and leaves the dialog
    // open. Rejected is also the initial result of a QDialog, so the check shows that accept() did
    // not go through.
    void languageDialogWantsACode()
    {
        ProjectData data = projectWith({});
        LangOutputEntryData lang;
        LangItemDialog dialog(nullptr, &data, &lang);
        ModalDialogs::clickInNextMessageBox(QMessageBox::Ok);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The row stays selected after the answer No, so the second call asks about "fr" again and Yes
    // removes just that one.
    void removeAsksFirst()
    {
        ProjectData data = projectWith({ "fr", "de" });
        WidgetMultilangEdition editor(nullptr, &data);
        editor.table()->selectRow(0);
        ModalDialogs::clickInNextMessageBox(QMessageBox::No);
        editor.removeLang();
        QCOMPARE(codesOf(data).count(), 2);
        ModalDialogs::clickInNextMessageBox(QMessageBox::Yes);
        editor.removeLang();
        QCOMPARE(codesOf(data), QStringList({ "de" }));
    }

    // checkInformationSettings() returns true when there is something to report and false when the
    // settings are in order. It also updates the sheet's error label, which is why the label is
    // checked after each call.
    void sheetReportsWhenNoLanguageIsEnabled()
    {
        ProjectData data
            = ProjectBuilder().language(QStringLiteral("fr"), ProjectBuilder::Disabled).data();
        OutputLanguagesProjectSheet sheet(QStringLiteral("Languages"), &data);
        auto* error = sheet.findChild<QLabel*>(QStringLiteral("label_error_message"));
        SettingsSheetCheckInfos infos;
        QVERIFY(sheet.checkInformationSettings(&infos));
        QCOMPARE(infos.subTitle(), QStringLiteral("No langs target !"));
        QCOMPARE(
            error->text(), QStringLiteral("Error settings please check ! :\nNo langs target !"));
        // The sheet is never shown, so isVisible() would be false in any case; isHidden() tells
        // whether the label itself was hidden explicitly.
        QVERIFY(!error->isHidden());

        // The change is made through the sheet's own table, so the next check sees it in the
        // shared project data.
        sheet.editor()->table()->selectRow(0);
        sheet.editor()->table()->enableSelectedLanguages();
        // A new record is used for the second check, so nothing from the first report can remain
        // in it.
        SettingsSheetCheckInfos again;
        QVERIFY(!sheet.checkInformationSettings(&again));
        QVERIFY(error->isHidden());
        QVERIFY(
            sheet.findChild<QLabel*>(QStringLiteral("label_ref_lang"))->text().endsWith(" (en)"));
    }

    // A missing reference is reported in its own colour but does not block saving: validAndSave()
    // still returns true. Choosing a reference then clears the report.
    void sheetReportsAMissingReferenceLanguageAndStillAccepts()
    {
        // As a new project is made before the service has listed its languages.
        ProjectData data = ProjectBuilder().noReference().language(QStringLiteral("fr")).data();
        OutputLanguagesProjectSheet sheet(QStringLiteral("Languages"), &data);
        auto* error = sheet.findChild<QLabel*>(QStringLiteral("label_error_message"));
        SettingsSheetCheckInfos infos;
        QVERIFY(sheet.checkInformationSettings(&infos));
        QCOMPARE(infos.subTitle(), QStringLiteral("Ref lang is not defined !"));
        QVERIFY(infos.hasCustomColorSubTitle());
        QCOMPARE(infos.customColorSubtitle(), QColor("#D8000C"));
        QCOMPARE(error->text(),
            QStringLiteral("Error settings please check ! :\nRef lang is not defined !"));
        QVERIFY(!error->isHidden());
        SettingsSheetValidationStatus status;
        QVERIFY(sheet.validAndSave(&status));

        QString unused;
        chooseInNextChooser({ QStringLiteral("de") }, &unused);
        sheet.onChooseRefLang();
        // "de" raises no warning, so time is given for the helper's wait for one to run out before
        // other dialogs are opened.
        QTest::qWait(600);
        SettingsSheetCheckInfos again;
        QVERIFY(!sheet.checkInformationSettings(&again));
        QVERIFY(error->isHidden());
    }

    // The sheet signals modified even when the chooser is cancelled, so a listener cannot take the
    // signal as proof of a change. Choosing another language replaces the code only; the file
    // pattern "en_GB" set for the old one is kept.
    void referenceChooserSetsTheCodeAndAlwaysSignals()
    {
        ProjectData data = ProjectBuilder()
                               .reference(QStringLiteral("en"), QStringLiteral("en_GB"))
                               .language(QStringLiteral("fr"))
                               .data();
        OutputLanguagesProjectSheet sheet(QStringLiteral("Languages"), &data);
        QSignalSpy modified(&sheet, &BaseSettingsSheet::modified);

        ModalDialogs::onNextModal(
            [](QWidget* chooser) { qobject_cast<QDialog*>(chooser)->reject(); });
        sheet.onChooseRefLang();
        QCOMPARE(data.trConfig().langRefItem().langIsoCode(), QStringLiteral("en"));
        QCOMPARE(modified.count(), 1);

        QString unused;
        chooseInNextChooser({ QStringLiteral("de") }, &unused);
        sheet.onChooseRefLang();
        QTest::qWait(600);
        QCOMPARE(data.trConfig().langRefItem().langIsoCode(), QStringLiteral("de"));
        QCOMPARE(data.trConfig().langRefItem().mLangFilePatternCode, QStringLiteral("en_GB"));
        // One signal from the cancelled chooser and one from the accepted choice.
        QCOMPARE(modified.count(), 2);
        QVERIFY(
            sheet.findChild<QLabel*>(QStringLiteral("label_ref_lang"))->text().endsWith(" (de)"));
    }

    // The pattern is trimmed before it is stored, so " en_GB " becomes "en_GB", and the language
    // code "en" is not touched by it.
    void referencePropertiesStoreThePattern()
    {
        ProjectData data = projectWith({ "fr" });
        OutputLanguagesProjectSheet sheet(QStringLiteral("Languages"), &data);
        ModalDialogs::onNextModal([](QWidget* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("edit_file_pattern"))
                ->setText(QStringLiteral(" en_GB "));
            qobject_cast<QDialog*>(dialog)->accept();
        });
        sheet.onEditRefLang();
        QCOMPARE(data.trConfig().langRefItem().langPatternFile(), QStringLiteral("en_GB"));
        QCOMPARE(data.trConfig().langRefItem().langIsoCode(), QStringLiteral("en"));
    }
};

// Widgets are created in nearly every test, so the macro that sets up a QApplication is needed.
QTEST_MAIN(TestOutputLanguages)
#include "tst_outputlanguages.moc"
