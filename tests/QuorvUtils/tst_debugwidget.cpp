/*
 * Checks the console window that collects log records, colours them by type and filters them with
 * check boxes. Log macros feed records to one shared console, which stores them all and renders
 * those whose type is checked; changing a filter or the location option renders the stored records
 * again. The tests drive the real form widgets and read the text edit back through two helpers. As
 * the console outlives a single test, init() clears it, but check box states carry over.
 */
#include "DebugWidget.h"
#include "ui_DebugWidget.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QtTest>

namespace {

QStringList shownLines(DebugWidget* console)
{
    QStringList lines;
    const QString text = console->form()->textEdit->toPlainText();
    // Splitting an empty string yields one empty entry, so without this check an empty console
    // would count as one line.
    if (!text.isEmpty()) {
        lines = text.split(QLatin1Char('\n'));
    }
    return lines;
}

// Colour of the first character of the paragraph holding needle.
QColor colourOf(DebugWidget* console, const QString& needle)
{
    QTextDocument* doc = console->form()->textEdit->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (b.text().contains(needle)) {
            QTextCursor c(b);
            // charFormat() describes the character before the cursor, so the cursor has to step
            // past the first character to read its colour.
            c.movePosition(QTextCursor::NextCharacter);
            return c.charFormat().foreground().color();
        }
    }
    return QColor();
}

} // namespace

// The console is fetched anew through console() and not kept in a member, because the quit test
// destroys it and a later call creates another.
class TestDebugWidget : public QObject {
    Q_OBJECT

    DebugWidget* console() { return DebugWidget::getDebugWidgetInstance(); }

private slots:
    void initTestCase()
    {
        // Keep the records short and free of separators so that lines compare simply.
        LogUtilsSingleton::getLoggerInstance()->setAttribute(
            LogUtilsSingleton::SeparatorLines, false);
        LogUtilsSingleton::getLoggerInstance()->setAttribute(
            LogUtilsSingleton::ConsoleOutput, false);
    }

    // Runs before each test. The clear button empties the store as well as the view, so record
    // counts start from zero.
    void init() { console()->form()->clearButton->click(); }

    void coloursAndRichText()
    {
        QCOMPARE(DebugWidget::getTypeColor(LogUtils::LogDefault).name(), QString("#0000ff"));
        QCOMPARE(DebugWidget::getTypeColor(LogUtils::LogWarnDev).name(), QString("#0000ff"));
        QCOMPARE(DebugWidget::getTypeColor(LogUtils::LogError).name(), QString("#c50000"));
        QCOMPARE(
            DebugWidget::getTypeColor(LogUtils::LogInfoSupportDetails).name(), QString("#007000"));
        QCOMPARE(DebugWidget::getTypeColor(LogUtils::LogInfoSupport).name(), QString("#000000"));
        // 64 is cast in as a value without its own colour, and gets the same black as
        // LogInfoSupport.
        QCOMPARE(DebugWidget::getTypeColor(static_cast<LogUtils::LogType>(64)).name(),
            QString("#000000"));
        QCOMPARE(DebugWidget::generateRichTextColored("x", LogUtils::LogError),
            QString("<font color=\"#c50000\">x</font>"));
        QCOMPARE(console()->form()->errorCheckBox->palette().color(QPalette::WindowText).name(),
            QString("#c50000"));
        QCOMPARE(console()->windowTitle(), QString("Information Console"));
        QVERIFY(console()->windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void filteredRecordsAreKeptAndShownLater()
    {
        LOG_WARN_DEV << "dev-record";
        LOG_ERROR << "error-record";
        // The developer record is stored although its type is not displayed yet: two records are
        // held and one line is shown.
        QCOMPARE(console()->records().size(), 2);
        QCOMPARE(shownLines(console()).size(), 1);
        QVERIFY(shownLines(console()).first().contains("error-record"));

        console()->displayQualifMode();
        // isHidden() is used because the console window itself is not shown here. isVisible()
        // would be false for a child of a hidden window whatever its own state.
        QVERIFY(!console()->form()->devCheckBox->isHidden());
        console()->form()->logLocation->setChecked(false);
        console()->onDisplayLocationChanged(false);
        console()->form()->devCheckBox->setChecked(true);
        const QStringList lines = shownLines(console());
        QCOMPARE(lines.size(), 2);
        // The developer record was logged first and appears first, so the view is rebuilt in log
        // order and not extended at the end.
        QVERIFY(lines.at(0).contains("dev-record"));
        QCOMPARE(colourOf(console(), "dev-record").name(), QString("#0000ff"));
        QCOMPARE(colourOf(console(), "error-record").name(), QString("#c50000"));
        // Puts the filter back, since the console and its check boxes are shared with the tests
        // that follow.
        console()->form()->devCheckBox->setChecked(false);
    }

    void uncheckingATypeHidesItsRecordsAndRecheckingRestoresOrder()
    {
        LOG_ERROR << "e1";
        LOG_INFO_SUPPORT << "s1";
        LOG_ERROR << "e2";
        QCOMPARE(shownLines(console()).size(), 3);
        console()->form()->errorCheckBox->setChecked(false);
        QCOMPARE(shownLines(console()).size(), 1);
        console()->form()->errorCheckBox->setChecked(true);
        const QStringList lines = shownLines(console());
        QCOMPARE(lines.size(), 3);
        // The log stream leaves a blank after the text, hence "e1 ". These endings need locations
        // to be switched off, as the previous test leaves them; otherwise the location would
        // follow the blank.
        QVERIFY(lines.at(0).endsWith("e1 "));
        QVERIFY(lines.at(1).endsWith("s1 "));
        QVERIFY(lines.at(2).endsWith("e2 "));
    }

    void locationFollowsTextWithoutBlank()
    {
        // Calling the slot directly avoids the blank the stream adds, which makes it visible that
        // the location is joined straight to the text. Switching the option then changes a record
        // that is already displayed.
        console()->onLog(LogUtils::LogError, "text", "file.cpp:12");
        console()->onDisplayLocationChanged(true);
        QCOMPARE(shownLines(console()), QStringList({ "text(file.cpp:12)" }));
        console()->onDisplayLocationChanged(false);
        QCOMPARE(shownLines(console()), QStringList({ "text" }));
    }

    void clearEmptiesViewAndStore()
    {
        LOG_ERROR << "before clear";
        console()->form()->clearButton->click();
        QVERIFY(console()->records().isEmpty());
        // Unchecking and rechecking forces a rebuild from the store. A record that had been
        // removed from the view alone would come back here.
        console()->form()->errorCheckBox->setChecked(false);
        console()->form()->errorCheckBox->setChecked(true);
        QVERIFY(shownLines(console()).isEmpty());
    }

    void recordsFromOtherThreadsArrive()
    {
        QMainWindow window;
        QMenu menu;
        DebugWidget::insertDebugAction(&window, &menu);
        QThread* thread = QThread::create([]() { LOG_ERROR << "from a worker"; });
        thread->start();
        // The thread must have finished before it is deleted, as destroying a running QThread is a
        // fatal error.
        QVERIFY(thread->wait(5000));
        delete thread;
        // A record from another thread may reach the console through the event loop, so it need
        // not be there when wait() returns. QTRY_COMPARE processes events until it arrives or the
        // time runs out.
        QTRY_COMPARE(console()->records().size(), 1);
    }

    void actionAndWindowDriveTheConsole()
    {
        QMainWindow window;
        QMenu menu;
        DebugWidget::insertDebugAction(&window, &menu);
        QAction* action = menu.actions().last();
        QCOMPARE(action->text(), QString("Information Console"));
        QVERIFY(action->isCheckable());
        QCOMPARE(action->shortcut(), QKeySequence("ALT+CTRL+I"));

        QSignalSpy closing(console(), &DebugWidget::aboutToClose);
        action->setChecked(true);
        QVERIFY(console()->isVisible());
        action->setChecked(false);
        QVERIFY(!console()->isVisible());
        // Hiding the console through its action does not count as closing: aboutToClose is not
        // emitted. It is emitted once below, when the main window closes.
        QCOMPARE(closing.count(), 0);

        // The link works both ways: showing the console from code also checks the action.
        console()->showDebugWidget();
        QVERIFY(action->isChecked());
        window.show();
        window.close();
        QVERIFY(!console()->isVisible());
        QVERIFY(!action->isChecked());
        QCOMPARE(closing.count(), 1);
    }

    void quitDestroysConsoleAndLaterRecordsAreSafe()
    {
        // QPointer becomes null when the object is destroyed, so the deletion can be checked
        // without touching the old console.
        QPointer<DebugWidget> old = console();
        LOG_ERROR << "kept until quit";
        // Emits the application's signal directly, which triggers the shutdown handling while the
        // test keeps running.
        QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection);
        // Objects passed to deleteLater() are destroyed when control returns to the event loop.
        // The test does not return to it here, so the pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        LOG_ERROR << "after quit";
        QVERIFY(console() != nullptr);
        // The record logged while no console existed is not kept for the new one, and the old
        // records went with the old console.
        QVERIFY(console()->records().isEmpty());
    }
};

QTEST_MAIN(TestDebugWidget)
#include "tst_debugwidget.moc"
