/*
 * Checks that the run panel shows French texts, from its tiles and launch button to the
 * confirmation box and the validation messages. initTestCase() prepares a fake DeepL server and
 * switches the language before a panel is built. Each test then creates a WidgetVerdanto, opens a
 * small project through ProjectFixture and waits until the panel is idle before reading its
 * labels. cleanup() closes the globally shared project, so the next test starts with none open.
 */
#include "AppTestMain.h"
#include "PanelTexts.h"
#include "ProjectFixture.h"

#include "MainWindow/WidgetVerdanto.h"
#include "panels/BlocHtmlItemWidget.h"
#include "panels/BlocHtmlWidget.h"
#include "panels/IconUIEntryInputFilesWidget.h"
#include "panels/IconUIEntryLanguagesWidget.h"
#include "panels/PanelTranslationsInfosWidget.h"

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "AppSettings.h"
#include "FakeDeepLServer.h"
#include "LocalisationTools.h"
#include "ModalDialogs.h"
#include "Screenshots.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

// The run panel speaks French through the compiled catalogue of the data folder: lupdate's
// contexts are the ones the code asks for at run time.
class TestFrenchInterface : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void runPanelTilesAndConfirmationAreFrench();
    void validationTextsAreFrench();

private:
    bool waitIdle(WidgetVerdanto& panel);

    FakeDeepLServer mServer;
    QTemporaryDir mTemp;
    // A member, not a local, so that cleanup() can still close the project before the fixture goes
    // away when a failed check leaves the test early.
    QScopedPointer<ProjectFixture> mFixture;
};

void TestFrenchInterface::initTestCase()
{
    QVERIFY(mTemp.isValid());
    QVERIFY(PanelTexts::prepareService(mServer));
    QVERIFY(LocalisationTools::changeApplicationLanguage(QStringLiteral("fr")));
}

void TestFrenchInterface::cleanupTestCase()
{
    LocalisationTools::changeApplicationLanguage(QString());
}

// The test's local panel is already destroyed here. The global proxy has to close the project
// before reset() deletes the fixture behind it.
void TestFrenchInterface::cleanup()
{
    ProjectProxyGlobal::instance()->closeProject();
    mFixture.reset();
}

// Runs the event loop until neither a check-up nor a translation is under way, and returns false
// after 10 seconds. Without it the labels could be read before the work that fills them in is
// done.
bool TestFrenchInterface::waitIdle(WidgetVerdanto& panel)
{
    return QTest::qWaitFor(
        [&] { return !panel.isBusy() && !panel.checkupEngine() && !panel.translationEngine(); },
        10000);
}

void TestFrenchInterface::runPanelTilesAndConfirmationAreFrench()
{
    WidgetVerdanto panel;
    panel.resize(610, 550);
    mFixture.reset(new ProjectFixture(mTemp.filePath("run")));
    // Two texts in two languages give the four messages reported after the run.
    mFixture->addTsFile("app.ts", { "Open", "Save %1" });
    mFixture->project.language("fr");
    mFixture->project.language("de");
    QString error;
    QVERIFY2(mFixture->open(&error), qPrintable(error));
    QVERIFY(waitIdle(panel));
    TestSupport::saveScreenshot(panel, "run_panel_french");

    QPushButton* launch
        = panel.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    QCOMPARE(launch->text(), QString("Lancer la traduction"));
    const QStringList files = PanelTexts::shown(panel.inputFilesTile()->textBlock());
    QCOMPARE(files.first(), QString("1 fichiers source"));
    // The number of characters is left open; only the translated unit is checked.
    QVERIFY2(files.last().endsWith(QString::fromUtf8(" caractères")), qPrintable(files.last()));
    const QStringList languages = PanelTexts::shown(panel.languagesTile()->textBlock());
    QCOMPARE(languages.first(), QString("2 langues traduites"));
    QVERIFY2(languages.at(1).startsWith("depuis "), qPrintable(languages.at(1)));
    auto* summary = panel.findChild<PanelTranslationsInfosWidget*>("widget_infos_translations");
    QCOMPARE(summary->summary().items.first().text, QString::fromUtf8("Déjà traduit"));
    QCOMPARE(PanelTexts::of(summary->messages()),
        QStringList {
            QString::fromUtf8("Nouvelle traduction : aucun message n’est encore traduit !") });

    QString question;
    // Registered before the click, because a modal box holds up the click until it is answered.
    // The text is only stored here: a failing QCOMPARE inside the lambda would leave the lambda,
    // not the test.
    ModalDialogs::onNextModal([&question](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        question = box->text();
        TestSupport::saveScreenshot(*box, "run_panel_french_confirmation");
        box->button(QMessageBox::Yes)->click();
    });
    QTest::mouseClick(launch, Qt::LeftButton);
    QVERIFY(waitIdle(panel));
    QCOMPARE(question,
        QString::fromUtf8("Lancer la traduction maintenant ? Tenez compte de son coût !"));
    QCOMPARE(PanelTexts::of(summary->messages()), QStringList { "4 message(s) traduit(s)." });
    TestSupport::saveScreenshot(panel, "run_panel_french_after_run");
}

void TestFrenchInterface::validationTextsAreFrench()
{
    WidgetVerdanto panel;
    panel.resize(610, 550);
    mFixture.reset(new ProjectFixture(mTemp.filePath("invalid")));
    // No language is added, which is what calls up the message about the missing target.
    mFixture->addTsFile("app.ts", { "Open" });
    QString error;
    QVERIFY2(mFixture->open(&error), qPrintable(error));
    QVERIFY(waitIdle(panel));
    TestSupport::saveScreenshot(panel, "run_panel_french_invalid");

    auto* summary = panel.findChild<PanelTranslationsInfosWidget*>("widget_infos_translations");
    const QStringList messages = PanelTexts::of(summary->messages());
    // Both texts may stand among others and in either order.
    QVERIFY2(messages.contains(QString::fromUtf8("Réglages erronés, vérifiez-les"))
            && messages.contains("Aucune langue cible !"),
        qPrintable(messages.join('|')));
}

VERDANTO_APP_TEST_MAIN(TestFrenchInterface)
#include "tst_frenchinterface.moc"
