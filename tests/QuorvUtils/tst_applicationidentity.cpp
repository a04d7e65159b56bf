/*
 * Checks how the identity held by CoreApplicationUtils reaches Qt, along with version numbers,
 * product keys and the dialog focus filter. main() stores the identity and calls initStartupVars()
 * once with no application object, then registers startupRoutine(), which calls it again while
 * QApplication is being built. Both calls happen before the test object exists, so their outcomes
 * wait in file-level variables for the slots to read. The identity is static state, so a test that
 * changes it must put it back.
 */
#include "CoreApplicationUtils.h"
#include "QObjectEventFilter.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QIcon>
#include <QtTest>

namespace {

bool sStartupResult = false;
// Tells a routine that never ran from one that ran and got false.
bool sStartupRan = false;
bool sResultWithoutApplication = false;
QString sOrganizationWithoutApplication;

// What the application's entry unit registers: runs while the application object is built.
void startupRoutine()
{
    sStartupRan = true;
    sStartupResult = CoreApplicationUtils::initStartupVars();
    // No dialog can be open this early, and a later test relies on this call having installed no
    // filter.
    CoreApplicationUtils::fixOSXDialogFocusBug();
}

// Sets a code for the length of a test and puts the start-up value back afterwards.
class CodeGuard {
public:
    // The old code is saved in the initialiser list, before the body replaces it.
    explicit CodeGuard(CoreApplicationUtils::CodeApplication code)
        : mSaved(CoreApplicationUtils::applicationCode())
    {
        CoreApplicationUtils::setApplicationCode(code);
    }
    // Also runs when a failed check returns early from the test, so the next slot sees the
    // start-up code again.
    ~CodeGuard() { CoreApplicationUtils::setApplicationCode(mSaved); }

private:
    CoreApplicationUtils::CodeApplication mSaved;
};

// Counts the stacking-order changes that raise() reports to a widget.
class RaiseCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange) {
            ++count;
        }
        // The base class returns false, so the dialog still receives the event that was counted.
        return QObject::eventFilter(watched, event);
    }
};

int installedFilters()
{
    // The search covers the application object's whole child tree, so it finds filters owned by
    // the application and not ones owned by a dialog.
    return QCoreApplication::instance()->findChildren<QObjectEventFilter*>().size();
}

} // namespace

class TestApplicationIdentity : public QObject {
    Q_OBJECT

private slots:
    void startupCopiesIdentityIntoQt()
    {
        QVERIFY(sStartupRan);
        QVERIFY(sStartupResult);
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Quorvane"));
        QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("quorvane.com"));
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Verdanto"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.0.8"));
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        // An icon built from a file name can be non-null even when the file cannot be read, so a
        // pixmap is rendered as well.
        QVERIFY(!icon.pixmap(16, 16).isNull());
    }

    void withoutApplicationObjectNothingIsCopied()
    {
        // With no application object the call still reports success, yet Qt's organisation name
        // stays empty.
        QVERIFY(sResultWithoutApplication);
        QVERIFY(sOrganizationWithoutApplication.isEmpty());
    }

    void startupValuesAreKept()
    {
        QCOMPARE(CoreApplicationUtils::applicationCode(), CoreApplicationUtils::CodeVerdanto);
        QCOMPARE(int(CoreApplicationUtils::applicationCode()), 5);
        QCOMPARE(CoreApplicationUtils::applicationCompanyName(), QStringLiteral("Quorvane"));
        QCOMPARE(CoreApplicationUtils::applicationRevision(), QStringLiteral("abc123#abc123"));
        QCOMPARE(CoreApplicationUtils::applicationGuiName(), QStringLiteral("Verdanto"));
        QCOMPARE(CoreApplicationUtils::applicationShortName(), QStringLiteral("Verdanto"));
        QCOMPARE(CoreApplicationUtils::applicationKey(), QStringLiteral("verdanto"));
        // For 1.0.8 this is 65536 + 0 + 8 = 65544: the major number is shifted by 16 bits, the
        // middle one by 8.
        QCOMPARE(CoreApplicationUtils::applicationVersionNumber(), (1 << 16) + 8);
        QCOMPARE(
            CoreApplicationUtils::friendLyApplicationCompleteVersion(), QStringLiteral("1.0.8"));
        QCOMPARE(CoreApplicationUtils::iconApplication(), QStringLiteral(":/app-icons/icon.svg"));
    }

    void versionTextToNumber_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("number");
        QTest::newRow("three numbers") << "1.0.8" << (1 << 16) + 8;
        QTest::newRow("two-digit middle") << "2.10.3" << (2 << 16) + (10 << 8) + 3;
        // Text that does not have exactly three parts gives 0 as a whole, while an unreadable part
        // among three counts as 0 on its own.
        QTest::newRow("two parts") << "1.0" << 0;
        QTest::newRow("four parts") << "1.0.8.1" << 0;
        QTest::newRow("unreadable part counts zero") << "1.x.8" << (1 << 16) + 8;
        QTest::newRow("empty part counts zero") << "1..8" << (1 << 16) + 8;
        QTest::newRow("empty text") << "" << 0;
    }

    void versionTextToNumber()
    {
        QFETCH(QString, version);
        QFETCH(int, number);
        QCOMPARE(CoreApplicationUtils::versionToNumber(version), number);
    }

    void versionPartsAreOredWithoutMasking()
    {
        // 300 does not fit in 8 bits: 300 << 8 is 0x12C00, which already has the bit that major 1
        // sets. Combining them with OR leaves 0x12C00, where an addition would give 0x22C00.
        QCOMPARE(CoreApplicationUtils::versionToNumber(1, 300, 0), 300 << 8);
        QCOMPARE(CoreApplicationUtils::versionToNumber(3, 2, 1), 0x030201);
    }

    void unknownCodeFallsBackToApplicationName_data()
    {
        QTest::addColumn<int>("code");
        // 0 and 9 lie just outside the codes 1 to 8 that have keys.
        QTest::newRow("no code") << 0;
        QTest::newRow("past the table") << 9;
    }

    void unknownCodeFallsBackToApplicationName()
    {
        QFETCH(int, code);
        const auto value = CoreApplicationUtils::CodeApplication(code);
        // Passes the code directly; the checks after the guard reach the same fallback through the
        // current code.
        QCOMPARE(
            CoreApplicationUtils::applicationKeyToString(value), QStringLiteral("undefined key"));
        // With an unknown code the names fall back to the one set in main(), while the key becomes
        // a fixed placeholder.
        CodeGuard guard(value);
        QCOMPARE(CoreApplicationUtils::applicationGuiName(), QStringLiteral("Verdanto"));
        QCOMPARE(CoreApplicationUtils::applicationShortName(), QStringLiteral("Verdanto"));
        QCOMPARE(CoreApplicationUtils::applicationKey(), QStringLiteral("undefined key"));
    }

    void everyProductHasItsOwnKey()
    {
        QSet<QString> keys;
        for (int code = 1; code <= 8; ++code) {
            keys.insert(CoreApplicationUtils::applicationKeyToString(
                CoreApplicationUtils::CodeApplication(code)));
        }
        // The set drops duplicates, so 8 entries prove that the keys all differ.
        QCOMPARE(keys.size(), 8);
        QVERIFY(!keys.contains(QStringLiteral("undefined key")));
    }

    void focusFixNeedsAnActiveModalWidget()
    {
        // At start-up no dialog is open, so the start-up routine installed nothing.
        QCOMPARE(installedFilters(), 0);
        // This slot must stay ahead of the next one, which adds filters to the application object
        // and does not remove them.
        CoreApplicationUtils::fixOSXDialogFocusBug();
        QCOMPARE(installedFilters(), 0);
    }

    void focusInAnywhereRaisesTheActiveModalDialog()
    {
        QWidget other;
        other.show();
        QDialog dialog;
        dialog.setModal(true);
        dialog.show();
        // The dialog must be the active modal widget before the fix is called, as the fix installs
        // nothing without one.
        QTRY_COMPARE(QApplication::activeModalWidget(), &dialog);

        CoreApplicationUtils::fixOSXDialogFocusBug();
        QCOMPARE(installedFilters(), 1);

        RaiseCounter counter;
        // Attached after the dialog is shown, so stacking changes from showing it are not counted.
        dialog.installEventFilter(&counter);
        QFocusEvent focusIn(QEvent::FocusIn);
        // Sent to the other widget, not the dialog: the filter has to react to focus arriving
        // anywhere in the application.
        QCoreApplication::sendEvent(&other, &focusIn);
        QCOMPARE(counter.count, 1);
        QVERIFY(focusIn.isAccepted());

        QFocusEvent focusOut(QEvent::FocusOut);
        QCoreApplication::sendEvent(&other, &focusOut);
        QCOMPARE(counter.count, 1);

        // A second call adds a second filter.
        CoreApplicationUtils::fixOSXDialogFocusBug();
        QCOMPARE(installedFilters(), 2);

        dialog.hide();
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(nullptr));
        // Two filters are installed by now, but with no active modal dialog neither has anything
        // to raise, so the count stays at 1.
        QCoreApplication::sendEvent(&other, &focusIn);
        QCOMPARE(counter.count, 1);
    }

    void missingCodeRefusesToCopyIdentity()
    {
        CodeGuard guard(CoreApplicationUtils::CodeUndefined);
        // A marker that differs from the real name, so an unwanted copy would show.
        QCoreApplication::setOrganizationName(QStringLiteral("Before"));
        // Has to be announced before the call. Qt Test also fails the slot if this exact message
        // never arrives.
        QTest::ignoreMessage(
            QtDebugMsg, "initStartupVars FAILED ! initCoreApplication must be called in main !!!!");
        QVERIFY(!CoreApplicationUtils::initStartupVars());
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Before"));
        // CodeGuard restores only the code, so the name is put back by hand.
        QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
    }
};

// Written out in place of QTEST_MAIN because the identity has to be stored before QApplication is
// built.
int main(int argc, char* argv[])
{
    // The start-up order of the application's entry point.
    CoreApplicationUtils::setApplicationCode(CoreApplicationUtils::CodeVerdanto);
    CoreApplicationUtils::setApplicationCompanyName(QStringLiteral("Quorvane"));
    CoreApplicationUtils::setApplicationName(QStringLiteral("Verdanto"));
    CoreApplicationUtils::setApplicationVersion(QStringLiteral("1.0.8"));
    CoreApplicationUtils::setApplicationRevision(QStringLiteral("abc123#abc123"));
    // Called after the identity is complete but before QApplication exists. The name is read
    // straight afterwards, because the start-up routine fills it in later.
    sResultWithoutApplication = CoreApplicationUtils::initStartupVars();
    sOrganizationWithoutApplication = QCoreApplication::organizationName();
    // Must be registered before QApplication is constructed, since Qt runs such routines during
    // that construction.
    qAddPreRoutine(startupRoutine);

    QApplication app(argc, argv);
    TestApplicationIdentity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationidentity.moc"
