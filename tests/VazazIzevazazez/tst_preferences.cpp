/*
 * Qt Test suite for the preference widgets, the dialog that hosts them and the about sheet. Each
 * test runs between init(), which removes the settings file and creates a settings object, and
 * cleanup(), which deletes that object. Widgets store their values in the object returned by
 * UserApplicationSettings::settings(), and the tests compare that object and the content of the
 * file. Small fake sheets refuse or count calls, which makes the dialog's validate-then-save
 * sequence observable.
 */
#include "Preferences/AboutAppSettingSheet.h"
#include "Preferences/AppUpdateSettingsWidget.h"
#include "Preferences/ApplicationLanguageWidget.h"
#include "Preferences/ApplicationSettingsDialog.h"
#include "Preferences/PreferenceAppSettingSheet.h"
#include "SettingsCategorized/SettingsCategorizedWidget.h"
#include "SettingsCategorized/SettingsPanelWidget.h"
#include "SettingsCategorized/SettingsSheetValidationStatus.h"
#include "UserApplicationSettings.h"

#include "FileFixtures.h"
#include "LocalisationTools.h"
#include "ModalDialogs.h"
#include "ShownSheet.h"
#include "VerdantoIdentity.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The process's settings object, as the application's own settings class makes it.
class TestSettings : public UserApplicationSettings {
public:
    // This is the mSettings inherited from UserApplicationSettings, not the field of the same name
    // in TestPreferences. The tests rely on UserApplicationSettings::settings() returning this
    // object while it lives and null after its deletion.
    TestSettings() { mSettings = this; }
};

// Refuses every validation with the text given at construction, so a test can stop the dialog's
// save at a known sheet.
class RefusingSheet : public BaseSettingsSheet {
    Q_OBJECT

public:
    RefusingSheet(const QString& error)
        : BaseSettingsSheet("Workspace folder")
        , mError(error)
    {
    }
    bool validate(SettingsSheetValidationStatus* status) override
    {
        ++mAsked;
        // The text travels back through the status object, while the false result is what marks
        // the refusal.
        status->setErrorString(mError);
        return false;
    }
    QString mError;
    int mAsked = 0;
};

// Accepts everything and counts the two phases separately, so a test can tell a sheet that was
// checked from one that was saved.
class CountingSheet : public BaseSettingsSheet {
    Q_OBJECT

public:
    CountingSheet()
        : BaseSettingsSheet("Counting")
    {
    }
    bool validate(SettingsSheetValidationStatus*) override
    {
        ++mValidated;
        return true;
    }
    // Does not call validate(), so mValidated counts only the checks made from outside the sheet.
    bool validAndSave(SettingsSheetValidationStatus*) override
    {
        ++mSaved;
        return true;
    }
    int mValidated = 0;
    int mSaved = 0;
};

// An extra preference widget: records when its save() runs.
class ExtraWidget : public QWidget {
    Q_OBJECT

public:
    // The log is borrowed from the test and has to outlive every call to save().
    explicit ExtraWidget(QStringList* log)
        : mLog(log)
    {
    }
public slots:
    // Being a slot, it can be invoked by name through the meta-object, without the caller knowing
    // this class.
    void save()
    {
        // Reads the stored settings and not the other widgets, so the line shows whether their
        // values had already been saved when this ran. The bool is formatted as a number: en_US
        // with updates off gives "extra lang=en_US auto=0".
        const UserApplicationSettings* s = UserApplicationSettings::settings();
        *mLog << QStringLiteral("extra lang=%1 auto=%2")
                     .arg(s->preferedLang())
                     .arg(s->autoDownloadUpdates());
    }

private:
    QStringList* mLog;
};

// The dialog the application builds: the preference sheet stored in its field.
class PreferencesDialog : public ApplicationSettingsDialog {
    Q_OBJECT

public:
    // The title handed to the base class is not the one the window shows;
    // dialogIsTitledWithTheApplicationName() expects the application name instead.
    PreferencesDialog()
        : ApplicationSettingsDialog(nullptr, "ignored title")
    {
        mPreferenceSheet = new PreferenceAppSettingSheet("Preferences", nullptr);
        addSheet(mPreferenceSheet, SHEET_PREFERENCE);
    }
    PreferenceAppSettingSheet* preferenceSheet() const { return mPreferenceSheet; }
};

// Lists the Qt::UserRole data of the entries in row order. An entry without data would appear as
// an empty string, just like one holding an empty string.
QStringList comboData(QComboBox* box)
{
    QStringList data;
    for (int i = 0; i < box->count(); ++i) {
        data << box->itemData(i, Qt::UserRole).toString();
    }
    return data;
}

} // namespace

// Qt Test runs the private slots in declaration order, except for reserved names: initTestCase()
// runs once at the start, init() and cleanup() surround each test and each data row, and a _data
// slot supplies the rows for the test it is named after.
class TestPreferences : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void languageBoxOffersTheSystemThenEachLanguage();
    void storedLanguageIsSelected_data();
    void storedLanguageIsSelected();
    void choosingALanguageShowsTheRestartWarning();
    void restartWarningIsWordedByTheTranslation();
    void languageSaveWritesTheFileAtOnceUpdateSaveDoesNot();
    void widgetsUseDefaultsWithoutSettings();
    void dialogIsTitledWithTheApplicationName();
    void okWithEverySheetValidSavesOnceAndCloses();
    void aRefusingSheetChangesNothing();
    void extraWidgetsSitBetweenAndSaveAfterTheOthers();
    void aboutSheetShowsVersionBuildAndSettingsFile();

private:
    // Owned by the fixture; null between tests and after a test that deletes the object itself.
    TestSettings* mSettings = nullptr;
};

void TestPreferences::initTestCase()
{
    TestSupport::setVerdantoIdentity();
}

void TestPreferences::init()
{
    // Removed before the settings object is created, so values from an earlier test cannot reach
    // it and checks for a missing file start from a known state. The false result for a file that
    // does not exist is ignored.
    QFile::remove(UserApplicationSettings::filePathSettings());
    mSettings = new TestSettings();
}

void TestPreferences::cleanup()
{
    // Deleting null does nothing, which widgetsUseDefaultsWithoutSettings() needs because it has
    // already deleted the object.
    delete mSettings;
    mSettings = nullptr;
}

void TestPreferences::languageBoxOffersTheSystemThenEachLanguage()
{
    ApplicationLanguageWidget widget;
    QComboBox* box = widget.languageBox();
    // The build's data folder holds the English and French interface translations.
    QCOMPARE(comboData(box), QStringList({ "", "en_US", "fr_FR" }));
    // Row 0 stands for the system language: its data is empty, it has no icon, and it is the
    // current row when no language is stored.
    QCOMPARE(box->itemText(0), QString(" - Default system language - "));
    QVERIFY(box->itemIcon(0).isNull());
    QCOMPARE(box->itemText(2), QString("Français"));
    QVERIFY(!box->itemIcon(2).isNull());
    QCOMPARE(box->currentIndex(), 0);
    QVERIFY(!QPixmap(ApplicationLanguageWidget::imagePreferenceEarth()).isNull());
}

// Each row gives the stored code and the data of the entry that must be selected for it. Only an
// exact, case-sensitive match counts: fr does not select fr_FR, and de_DE is not in the box, so
// both fall back to the system entry with its empty data.
void TestPreferences::storedLanguageIsSelected_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("selected");
    QTest::newRow("system") << QString() << QString();
    QTest::newRow("french") << QString("fr_FR") << QString("fr_FR");
    QTest::newRow("no longer installed") << QString("de_DE") << QString();
    QTest::newRow("exact match only") << QString("fr") << QString();
    QTest::newRow("other case") << QString("FR_fr") << QString();
}

void TestPreferences::storedLanguageIsSelected()
{
    QFETCH(QString, stored);
    QFETCH(QString, selected);
    // Stored before the widget exists, because the entry under test is the one selected while the
    // widget is built.
    mSettings->setPreferedLang(stored);
    ApplicationLanguageWidget widget;
    QCOMPARE(widget.languageBox()->currentData().toString(), selected);
    // Saving an untouched widget writes the selected entry back, so an unknown code such as de_DE
    // is replaced by an empty one.
    widget.save();
    QCOMPARE(mSettings->preferedLang(), selected);
}

// Emitting activated() stands in for a user's choice, because QComboBox does not send that signal
// when code changes the index.
void TestPreferences::choosingALanguageShowsTheRestartWarning()
{
    // isVisible() is true only if every ancestor is shown too. Without a shown window the warning
    // would count as hidden in both checks.
    QWidget window;
    auto* widget = new ApplicationLanguageWidget(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(widget);
    window.show();
    QVERIFY(!widget->restartWarning()->isVisible());
    // Choosing the entry already selected warns too.
    emit widget->languageBox()->activated(0);
    QVERIFY(widget->restartWarning()->isVisible());
    QCOMPARE(widget->restartWarning()->palette().color(QPalette::WindowText), QColor("#d72f32"));
}

void TestPreferences::restartWarningIsWordedByTheTranslation()
{
    QVERIFY(LocalisationTools::changeApplicationLanguage("en"));
    ApplicationLanguageWidget widget;
    // Switched back before the text is checked, because a failing QVERIFY2 returns at once and
    // would skip this line. It also means the label must have received its text during
    // construction.
    LocalisationTools::changeApplicationLanguage(QString());
    const QString text = widget.restartWarning()->text();
    // An untranslated label would show its key, so the key counts as a failure just as an empty
    // text does.
    QVERIFY2(!text.isEmpty() && text != "label_warning_restart_after_change", qPrintable(text));
}

void TestPreferences::languageSaveWritesTheFileAtOnceUpdateSaveDoesNot()
{
    ApplicationLanguageWidget language;
    AppUpdateSettingsWidget update;
    QVERIFY(update.checkBox()->isChecked());
    language.languageBox()->setCurrentIndex(2);
    update.checkBox()->setChecked(false);

    // The update widget has to save first: language.save() writes the file, after which its
    // absence could no longer be checked.
    update.save();
    QCOMPARE(mSettings->autoDownloadUpdates(), false);
    QVERIFY(!QFile::exists(UserApplicationSettings::filePathSettings()));

    language.save();
    const QByteArray file = TestSupport::contentOf(UserApplicationSettings::filePathSettings());
    QVERIFY(file.contains("<lang val=\"fr_FR\"/>"));
}

void TestPreferences::widgetsUseDefaultsWithoutSettings()
{
    delete mSettings;
    mSettings = nullptr;
    QVERIFY(!UserApplicationSettings::settings());
    ApplicationLanguageWidget language;
    AppUpdateSettingsWidget update;
    QCOMPARE(language.languageBox()->currentIndex(), 0);
    QVERIFY(update.checkBox()->isChecked());
    // With no settings object there is nowhere to store the values, so both calls must return
    // without creating a file.
    language.save();
    update.save();
    QVERIFY(!QFile::exists(UserApplicationSettings::filePathSettings()));
}

void TestPreferences::dialogIsTitledWithTheApplicationName()
{
    PreferencesDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Verdanto"));
    QCOMPARE(ApplicationSettingsDialog::SHEET_PREFERENCE, QString("SHEET_PREFERENCE"));
    QCOMPARE(ApplicationSettingsDialog::SHEET_ABOUT, QString("SHEET_ABOUT"));
    QCOMPARE(ApplicationSettingsDialog::SHEET_CHANGELOG, QString("SHEET_CHANGELOG"));
    QCOMPARE(ApplicationSettingsDialog::SHEET_CREDIT, QString("SHEET_CREDIT"));
}

void TestPreferences::okWithEverySheetValidSavesOnceAndCloses()
{
    PreferencesDialog dialog;
    auto* counting = new CountingSheet();
    dialog.addSheet(counting);
    dialog.preferenceSheet()->updateWidget()->checkBox()->setChecked(false);
    // exec() blocks until the dialog closes, so the call that accepts it has to be registered
    // beforehand.
    ModalDialogs::onNextModal([&](QWidget*) { dialog.accept(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(counting->mValidated, 1);
    QCOMPARE(counting->mSaved, 1);
    // The update setting reaches the file only through the dialog's own save.
    QVERIFY(TestSupport::contentOf(UserApplicationSettings::filePathSettings())
                .contains("<auto_download_updates val=\"false\"/>"));
}

void TestPreferences::aRefusingSheetChangesNothing()
{
    mSettings->setPreferedLang("en_US");
    PreferencesDialog dialog;
    auto* refusing = new RefusingSheet("Cant write in the folder");
    auto* after = new CountingSheet();
    // Sheets are validated in the order they were added: the preference sheet, the refusing one,
    // then the counting one, which must not be reached.
    dialog.addSheet(refusing);
    dialog.addSheet(after);
    // Row 2 is fr_FR, which differs from the stored en_US. If the preference sheet were saved
    // before the refusal, the checks at the end would find fr_FR and false.
    dialog.preferenceSheet()->languageWidget()->languageBox()->setCurrentIndex(2);
    dialog.preferenceSheet()->updateWidget()->checkBox()->setChecked(false);
    dialog.show();

    // Armed before accept(), which does not return until the message box is closed; the captured
    // text is read only afterwards.
    const auto warning = ModalDialogs::captureNextMessageBox(QMessageBox::Ok);
    dialog.accept();

    QCOMPARE(*warning, QString("Cant write in the folder"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(shownSheet(dialog), refusing);
    QCOMPARE(after->mValidated, 0);
    QCOMPARE(after->mSaved, 0);
    // The sheet before the refusing one stored nothing either.
    QCOMPARE(mSettings->preferedLang(), QString("en_US"));
    QCOMPARE(mSettings->autoDownloadUpdates(), true);
    QVERIFY(!QFile::exists(UserApplicationSettings::filePathSettings()));
}

void TestPreferences::extraWidgetsSitBetweenAndSaveAfterTheOthers()
{
    QStringList log;
    PreferencesDialog dialog;
    PreferenceAppSettingSheet* sheet = dialog.preferenceSheet();
    auto* extra = new ExtraWidget(&log);
    dialog.addPreferenceWidget(extra);
    sheet->languageWidget()->languageBox()->setCurrentIndex(1);
    sheet->updateWidget()->checkBox()->setChecked(false);

    // A plain QWidget without a layout has no size hint, so a minimum height gives it an area
    // whose position can be compared.
    extra->setMinimumHeight(20);
    sheet->resize(400, 600);
    // The sheet is never shown in this test, so the layout is applied by hand before any geometry
    // is read.
    sheet->layout()->activate();
    // The extra widget's own geometry() is relative to its direct parent, so its corners are
    // mapped into the sheet's coordinates first.
    QVERIFY(sheet->languageWidget()->geometry().bottom() <= extra->mapTo(sheet, QPoint()).y());
    QVERIFY(extra->mapTo(sheet, QPoint(0, extra->height())).y()
        <= sheet->updateWidget()->geometry().top());

    SettingsSheetValidationStatus status;
    QVERIFY(sheet->validAndSave(&status));
    // Each save must add exactly one line. The second call would reveal an extra widget that is
    // saved more often from one call to the next.
    QVERIFY(sheet->validAndSave(&status));
    QCOMPARE(log, QStringList({ "extra lang=en_US auto=0", "extra lang=en_US auto=0" }));
}

void TestPreferences::aboutSheetShowsVersionBuildAndSettingsFile()
{
    CoreApplicationUtils::setApplicationRevision("r4521");
    AboutAppSettingSheet sheet("About", nullptr);
    // Reset before the comparisons, since a failing QCOMPARE returns early and would leave the
    // revision set for the whole process. The labels must therefore be filled in while the sheet
    // is built.
    CoreApplicationUtils::setApplicationRevision(QString());
    // The labels are looked up by object name, so renaming one in the sheet shows up here at run
    // time and not when compiling.
    QCOMPARE(sheet.findChild<QLabel*>("label_version")->text(), QString("1.0.8"));
    QCOMPARE(sheet.findChild<QLabel*>("label_build_number")->text(), QString("r4521"));
    QCOMPARE(sheet.findChild<QLabel*>("label_app_settings_file")->text(),
        UserApplicationSettings::filePathSettings());
    QCOMPARE(sheet.findChild<QLabel*>("widget_logo")->size(), QSize(150, 150));
    QCOMPARE(sheet.findChild<QLabel*>("label_version")->font().pixelSize(), 14);
    QCOMPARE(sheet.findChild<QLabel*>("title_build_number")->font().pixelSize(), 13);
}

// The Q_OBJECT classes are defined in a source file and not in a header, so their moc output has
// to be included after them.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
