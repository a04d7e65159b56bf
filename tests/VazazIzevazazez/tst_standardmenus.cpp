/*
 * Qt Test suite for the standard menu builders: it checks menu order, action texts and roles, and
 * what triggering an action does. Actions are inserted into local menus and triggered directly,
 * and triggerAndClose() records and closes the dialogs they open from inside the modal loop. The
 * test object itself receives the slot actions and the https addresses, so no browser starts.
 * Update checks go to a fake feed, which is started before the tests and must have no check
 * running when they end.
 */
#include "CoreAppUrlUtils.h"
#include "FakeUpdateFeed.h"
#include "LocalisationTools.h"
#include "MainWindowMenu/MainWindowMenuUtils.h"
#include "ModalDialogs.h"
#include "TextDialogs/AboutDialog.h"
#include "TextDialogs/CreditsDialog.h"
#include "Updater/ApplicationVersionChecker.h"
#include "Updater/ChangeLogDialog.h"
#include "UpdaterTesting.h"
#include "VerdantoIdentity.h"

#include <QAction>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTextBrowser>
#include <QtTest>

namespace {

// What a menu action opened, seen from inside its modal loop.
struct Opened {
    QString className;
    QString title;
    // Only compared by address with the test's window, which outlives the dialog.
    QWidget* parent = nullptr;
    QString text;
};

Opened triggerAndClose(QAction* action)
{
    Opened opened;
    // Registered before trigger(), which blocks while the dialog is open. Capturing the local
    // result by reference works because the dialog is closed before this function returns.
    ModalDialogs::onNextModal([&opened](QWidget* modal) {
        opened.className = modal->metaObject()->className();
        opened.title = modal->windowTitle();
        opened.parent = modal->parentWidget();
        // The text stays empty for a dialog that contains no QTextBrowser.
        if (auto* browser = modal->findChild<QTextBrowser*>())
            opened.text = browser->toPlainText();
        UpdaterTesting::shot(*modal, opened.className);
        modal->close();
    });
    action->trigger();
    return opened;
}

} // namespace

class TestStandardMenus : public QObject {
    Q_OBJECT

private:
    int mSlotCalls = 0;
    QStringList mOpenedUrls;
    // The update action starts a real check; it must reach this feed only.
    FakeUpdateFeed mFeed;

public slots:
    void onMenuSlot() { ++mSlotCalls; }
    // Called by name through QDesktopServices, so it must remain a slot taking a single QUrl; the
    // compiler would not notice a rename.
    void openUrl(const QUrl& url) { mOpenedUrls << url.toString(); }

private slots:
    void initTestCase()
    {
        TestSupport::setVerdantoIdentity();
        QString error;
        QVERIFY2(UpdaterTesting::startFeed(mFeed, &error), qPrintable(error));
        ApplicationVersionChecker::instance()->setup(false, false);
        // The feed offers the version that is already running, so a check finds nothing newer.
        mFeed.publish("current", ApplicationVersionChecker::instance()->currentVersion());
        // The {{lang}} part is filled in from the default locale: under English the path becomes
        // /en/verdanto, as webSiteActionOpensTheSiteEachTime() expects.
        CoreAppUrlUtils::initApplicationWebSite(
            "https://www.quorvane.example/{{lang}}/verdanto", { "fr", "en" });
        QDesktopServices::setUrlHandler("https", this, "openUrl");
    }

    void cleanupTestCase()
    {
        // A check can still be running after its dialog was closed, so wait for it to end while
        // the feed still exists.
        QVERIFY(UpdaterTesting::waitForCheckEnd(ApplicationVersionChecker::instance()));
        // The handler refers to this object and must be removed before the object is destroyed.
        QDesktopServices::unsetUrlHandler("https");
    }

    void init()
    {
        // The test object is shared by all tests, so both records are cleared to keep the counts
        // independent of earlier tests.
        mSlotCalls = 0;
        mOpenedUrls.clear();
    }

    void topLevelMenusInOrder()
    {
        QMenuBar bar;
        // A braced list evaluates its elements from left to right, so the menus enter the bar in
        // the order written here.
        const QList<QMenu*> menus = { MainWindowMenuUtils::insertMenuFile(&bar),
            MainWindowMenuUtils::insertMenuEdition(&bar),
            MainWindowMenuUtils::insertMenuTools(&bar),
            MainWindowMenuUtils::insertMenuDisplay(&bar),
            MainWindowMenuUtils::insertMenuHelp(&bar) };
        QStringList titles;
        for (int i = 0; i < bar.actions().size(); ++i) {
            // The loop covers what the bar really holds; a menu that was never added would shorten
            // the titles and fail the comparison after the loop.
            QCOMPARE(bar.actions().at(i)->menu(), menus.at(i));
            titles << menus.at(i)->title();
        }
        QCOMPARE(titles, QStringList({ "File", "Edition", "Tools", "Display", "Help" }));
        QCOMPARE(MainWindowMenuUtils::MENU_LABEL_INSERTION(), QString("Insertion"));
    }

    void standardActionsTextsAndRoles()
    {
        QMainWindow window;
        QMenu menu;
        MainWindowMenuUtils::insertQuitAction(&window, &menu);
        MainWindowMenuUtils::insertPreferenceAction(&menu, this, SLOT(onMenuSlot()));
        MainWindowMenuUtils::insertAboutAction(&menu, this, SLOT(onMenuSlot()));
        MainWindowMenuUtils::insertAboutAction(&window, &menu);
        MainWindowMenuUtils::insertCreditsAction(&window, &menu);
        MainWindowMenuUtils::insertChangeLogsAction(&window, &menu);
        MainWindowMenuUtils::insertVisitOfficialProductWebsiteAction(&window, &menu);
        MainWindowMenuUtils::insertCheckUpdateAction(&window, &menu);
        MainWindowMenuUtils::insertDebugAction(&window, &menu);

        using Entry = QPair<QString, QAction::MenuRole>;
        QList<Entry> entries;
        for (QAction* action : menu.actions()) {
            entries << Entry(action->text(), action->menuRole());
            // The menu owns its actions, whichever window or receiver they act on, so they
            // disappear together with the menu.
            QCOMPARE(action->parent(), &menu);
            // Only the last action, the information console, may have a shortcut.
            QVERIFY(action->shortcut().isEmpty() || action == menu.actions().last());
        }
        const QList<Entry> expected = {
            { LocalisationTools::trQtMessages(LocalisationTools::QtQuit), QAction::QuitRole },
            { LocalisationTools::trQtMessages(LocalisationTools::QtPreferences),
                QAction::PreferencesRole },
            { AboutDialog::titleAction(), QAction::AboutRole },
            { AboutDialog::titleAction(), QAction::AboutRole },
            { "Thanks", QAction::TextHeuristicRole },
            { "See change logs", QAction::TextHeuristicRole },
            { "Visit official product website", QAction::TextHeuristicRole },
            { "Check for updates", QAction::ApplicationSpecificRole },
            { "Information Console", QAction::TextHeuristicRole },
        };
        QCOMPARE(entries, expected);
        // The expected list takes these texts from the application's own functions, so the
        // literals here pin the actual wording, including the application name.
        QCOMPARE(entries.at(0).first, QString("Quit Verdanto"));
        QCOMPARE(entries.at(2).first, QString("About Verdanto"));
    }

    void slotActionsReachTheirReceiver()
    {
        QMainWindow window;
        window.show();
        QMenu menu;
        MainWindowMenuUtils::insertPreferenceAction(&menu, this, SLOT(onMenuSlot()));
        MainWindowMenuUtils::insertAboutAction(&menu, this, SLOT(onMenuSlot()));
        MainWindowMenuUtils::insertQuitAction(&window, &menu);
        menu.actions().at(0)->trigger();
        menu.actions().at(1)->trigger();
        QCOMPARE(mSlotCalls, 2);
        // The two slot actions must leave the window alone; only the quit action, triggered next,
        // closes it.
        QVERIFY(window.isVisible());
        menu.actions().at(2)->trigger();
        QVERIFY(!window.isVisible());
    }

    void dialogActionsOpenTheirDialogModally()
    {
        QWidget window;
        QMenu menu;
        MainWindowMenuUtils::insertAboutAction(&window, &menu);
        MainWindowMenuUtils::insertCreditsAction(&window, &menu);
        MainWindowMenuUtils::insertChangeLogsAction(&window, &menu);
        MainWindowMenuUtils::insertCheckUpdateAction(&window, &menu);

        Opened opened = triggerAndClose(menu.actions().at(0));
        QCOMPARE(opened.className, QString("AboutDialog"));
        QCOMPARE(opened.parent, &window);

        opened = triggerAndClose(menu.actions().at(1));
        QCOMPARE(opened.className, QString("CreditsDialog"));
        QCOMPARE(opened.title, CreditsDialog::titleAction());

        opened = triggerAndClose(menu.actions().at(2));
        QCOMPARE(opened.className, QString("ChangeLogDialog"));
        QCOMPARE(opened.title, QString("See change logs"));
        QCOMPARE(opened.parent, &window);
        const QString version = ApplicationVersionChecker::instance()->currentVersion();
        QVERIFY(!version.isEmpty());
        // The change log must mention the running version with a leading v, so raising the version
        // without adding an entry makes this fail.
        QVERIFY2(opened.text.contains("v" + version), qPrintable(opened.text));
        QVERIFY(!opened.text.contains("Changes Marker"));

        // Opening this dialog starts a check that may outlast it, which is why cleanupTestCase()
        // waits.
        opened = triggerAndClose(menu.actions().at(3));
        QCOMPARE(opened.className, QString("UpdaterDialog"));
        QCOMPARE(opened.parent, &window);
    }

    void webSiteActionOpensTheSiteEachTime()
    {
        const QLocale before;
        QLocale::setDefault(QLocale("en"));
        const QString site = CoreAppUrlUtils::urlApplicationWebsite();
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the changed locale to later tests.
        QLocale::setDefault(before);
        QCOMPARE(site, QString("https://www.quorvane.example/en/verdanto"));
        // Created on the heap because the test deletes it while the menu and its action live on.
        auto* window = new QWidget;
        QMenu menu;
        MainWindowMenuUtils::insertVisitOfficialProductWebsiteAction(window, &menu);
        QAction* action = menu.actions().first();
        // The action was inserted under the previous locale and must open the English address when
        // triggered under English.
        QLocale::setDefault(QLocale("en"));
        action->trigger();
        action->trigger();
        QLocale::setDefault(before);
        QCOMPARE(mOpenedUrls, QStringList({ site, site }));

        // The action is bound to its window: once the window is gone it does nothing.
        delete window;
        // The action still exists, since the menu owns it, but the number of opened addresses must
        // stay at 2.
        action->trigger();
        QCOMPARE(mOpenedUrls.size(), 2);
    }
};

QTEST_MAIN(TestStandardMenus)
#include "tst_standardmenus.moc"
