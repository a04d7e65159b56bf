/*
 * Drives the dialog that asks for the interface language at first launch and checks what it leaves
 * behind. Because the dialog blocks its caller, a helper first arranges a callback for the next
 * modal window, then opens the dialog, and the callback answers from inside the dialog's event
 * loop. The outcome is read from three places: the returned bool, the default QLocale and the
 * process's settings object. The last two are global, so cleanup() resets the locale, and a test
 * that needs settings creates its own object on the stack.
 */
#include "AppLanguageInitializer/AppLanguageInitializerDialog.h"
#include "LocaleChoosers/LangChooserDialog.h"
#include "LocalisationTools.h"
#include "ModalDialogs.h"
#include "UserApplicationSettings.h"
#include "VerdantoIdentity.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Runs the first-launch dialog; `answer` gets the dialog when it shows.
bool runDialog(const std::function<void(AppLanguageInitializerDialog*)>& answer, bool* shown)
{
    // How long, in milliseconds, the watch waits for a modal window.
    const int timeoutMs = 2000;
    *shown = false;
    // Has to come before the dialog is opened: displayLanguageDialog() returns only after the
    // dialog has closed, so nothing placed after it could answer.
    ModalDialogs::onNextModal(
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<AppLanguageInitializerDialog*>(modal);
            if (!dialog) {
                // Another modal window is closed unanswered so that it cannot block the run; shown
                // then stays false and the test fails on that.
                modal->close();
                return;
            }
            *shown = true;
            answer(dialog);
        },
        timeoutMs);
    return AppLanguageInitializerDialog::displayLanguageDialog(nullptr);
}

// A start that shows no dialog: the watch for one must end before the next test opens one.
bool runWithoutDialog(bool* shown)
{
    const int timeoutMs = 300;
    *shown = false;
    ModalDialogs::onNextModal(
        [shown](QWidget* modal) {
            *shown = true;
            modal->close();
        },
        timeoutMs);
    const bool result = AppLanguageInitializerDialog::displayLanguageDialog(nullptr);
    // Waits 400 ms against a watch of 300 ms. A watch still active afterwards could close the next
    // test's dialog and write through a pointer to a variable that no longer exists.
    QTest::qWait(timeoutMs + 100);
    return result;
}

// The process's settings object, as the application's start-up makes it.
class InstalledSettings : public UserApplicationSettings {
public:
    // Makes this object the one that the rest of the program reaches through the static pointer.
    // As a local of a test it has to outlive the dialog call, and only one should exist at a time.
    InstalledSettings() { mSettings = this; }
};

// Finds the button by its standard role, so the helper works whatever language the button is
// labelled in. A failing QVERIFY leaves only this function, not the test that called it.
void clickButton(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(box);
    box->button(which)->click();
}

} // namespace

class TestAppLanguageInitializer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void dialogListsTheInstalledLanguagesWithFlags();
    void currentLanguageIsPreselected();
    void cancelEndsTheFirstLaunch();
    void okSwitchesTheLanguage();
    void laterStartShowsNoDialog();
    void cancelKeepsTheFirstLaunchFlag();
    void okStoresTheLanguageAndEndsTheFirstLaunch();
    void languageThatFailsToLoadIsNotStored();
};

// Runs once, before the first test. The check at the end confirms that deleting the settings
// object also resets the global pointer, which the tests without settings depend on.
void TestAppLanguageInitializer::initTestCase()
{
    TestSupport::setVerdantoIdentity();
    // The start-up routine made the process's settings object; these tests install their own.
    delete UserApplicationSettings::settings();
    QVERIFY(!UserApplicationSettings::settings());
}

// Accepting the dialog changes the default locale for the whole process. Going back to en_US after
// each test keeps the preselected language independent of the order of the tests.
void TestAppLanguageInitializer::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestAppLanguageInitializer::dialogListsTheInstalledLanguagesWithFlags()
{
    AppLanguageInitializerDialog dialog(nullptr);
    // The texts are keys; the wording comes from whichever translation is installed.
    QCOMPARE(dialog.windowTitle(),
        QCoreApplication::translate("AppLanguageInitializerDialog", "Title language setup %1")
            .arg("Verdanto"));
    QVERIFY(dialog.windowTitle().contains("Verdanto"));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    QCOMPARE(dialog.size(), QSize(500, 200));
    QCOMPARE(dialog.minimumSize(), QSize(500, 200));
    QCOMPARE(dialog.maximumSize(), QSize(500, 200));

    auto* combo = dialog.findChild<QComboBox*>();
    QVERIFY(combo);
    QCOMPARE(combo->minimumWidth(), 250);
    QStringList codes;
    // Each entry carries its language code as user data; label and flag are checked against that
    // code, not against the position.
    for (int i = 0; i < combo->count(); ++i) {
        const QString code = combo->itemData(i, Qt::UserRole).toString();
        codes << code;
        QCOMPARE(combo->itemText(i), LocalisationTools::labelLanguage(code, false));
        QVERIFY2(!combo->itemIcon(i).isNull(), qPrintable(code));
    }
    // Sorted first, so the test fixes which languages are offered but not their order in the box.
    codes.sort();
    QCOMPARE(codes, QStringList({ "en_US", "fr_FR" }));
}

void TestAppLanguageInitializer::currentLanguageIsPreselected()
{
    // The default locale has to be set before the dialog is constructed, since the entry is chosen
    // at that point.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    AppLanguageInitializerDialog french(nullptr);
    QCOMPARE(french.findChild<QComboBox*>()->currentData().toString(), QStringLiteral("fr_FR"));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    AppLanguageInitializerDialog english(nullptr);
    // en_GB matches no installed code exactly or by prefix: the first item stays current.
    QCOMPARE(english.findChild<QComboBox*>()->currentIndex(), 0);
}

// No settings object exists in this test, and the dialog appears all the same. Cancelling makes
// the call return false.
void TestAppLanguageInitializer::cancelEndsTheFirstLaunch()
{
    bool shown = false;
    const bool accepted = runDialog(
        [](AppLanguageInitializerDialog* dialog) { clickButton(dialog, QDialogButtonBox::Cancel); },
        &shown);
    QVERIFY(shown);
    QVERIFY(!accepted);

    // Closing the window is a cancel too.
    QVERIFY(!runDialog([](AppLanguageInitializerDialog* dialog) { dialog->close(); }, &shown));
    QVERIFY(shown);
}

void TestAppLanguageInitializer::okSwitchesTheLanguage()
{
    // Starts from French because cleanup() leaves en_US behind; otherwise a switch to en_US could
    // not be told from no change at all.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    bool shown = false;
    const bool accepted = runDialog(
        [](AppLanguageInitializerDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>();
            // The entry is looked up by its code, so the order and wording of the list do not
            // matter.
            combo->setCurrentIndex(combo->findData("en_US"));
            clickButton(dialog, QDialogButtonBox::Ok);
        },
        &shown);
    QVERIFY(shown);
    QVERIFY(accepted);
    QCOMPARE(QLocale().name(), QStringLiteral("en_US"));
}

// With the first-launch flag off, the call returns true at once, the same answer as after OK.
void TestAppLanguageInitializer::laterStartShowsNoDialog()
{
    InstalledSettings settings;
    settings.setFirstAppLaunch(false);
    bool shown = false;
    QVERIFY(runWithoutDialog(&shown));
    QVERIFY(!shown);
}

// The stored language and the chosen one differ on purpose. If cancel stored anything, fr_FR would
// have become en_US. The flag is never set here, so a new settings object starts as a first
// launch.
void TestAppLanguageInitializer::cancelKeepsTheFirstLaunchFlag()
{
    InstalledSettings settings;
    settings.setPreferedLang("fr_FR");
    bool shown = false;
    QVERIFY(!runDialog(
        [](AppLanguageInitializerDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>();
            combo->setCurrentIndex(combo->findData("en_US"));
            clickButton(dialog, QDialogButtonBox::Cancel);
        },
        &shown));
    QVERIFY(shown);
    QVERIFY(settings.firstAppLaunch());
    QCOMPARE(settings.preferedLang(), QStringLiteral("fr_FR"));
}

void TestAppLanguageInitializer::okStoresTheLanguageAndEndsTheFirstLaunch()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    InstalledSettings settings;
    bool shown = false;
    QString preselected;
    QVERIFY(runDialog(
        [&preselected](AppLanguageInitializerDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>();
            // Read before the selection changes, and copied out because the dialog is gone by the
            // time it is compared.
            preselected = combo->currentData().toString();
            combo->setCurrentIndex(combo->findData("en_US"));
            clickButton(dialog, QDialogButtonBox::Ok);
        },
        &shown));
    QVERIFY(shown);
    QCOMPARE(preselected, QStringLiteral("fr_FR"));
    // OK has three effects: the flag is cleared, the code is stored and the running locale
    // changes.
    QVERIFY(!settings.firstAppLaunch());
    QCOMPARE(settings.preferedLang(), QStringLiteral("en_US"));
    QCOMPARE(QLocale().name(), QStringLiteral("en_US"));

    // The next start asks nothing.
    QVERIFY(runWithoutDialog(&shown));
    QVERIFY(!shown);
}

// Picks a language without a translation. The earlier preference has to survive, so the code is
// stored only when the language could be loaded.
void TestAppLanguageInitializer::languageThatFailsToLoadIsNotStored()
{
    InstalledSettings settings;
    settings.setPreferedLang("fr_FR");
    bool shown = false;
    QVERIFY(runDialog(
        [](AppLanguageInitializerDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>();
            combo->addItem("Nowhere", "xx_XX");
            // addItem() appends, so the added entry is the last one, at count() - 1.
            combo->setCurrentIndex(combo->count() - 1);
            clickButton(dialog, QDialogButtonBox::Ok);
        },
        &shown));
    QVERIFY(shown);
    // The dialog still counts as accepted: the first launch is over.
    QVERIFY(!settings.firstAppLaunch());
    QCOMPARE(settings.preferedLang(), QStringLiteral("fr_FR"));
}

// Widgets need a full QApplication, which this macro creates before running the tests.
QTEST_MAIN(TestAppLanguageInitializer)
#include "tst_applanguageinitializer.moc"
