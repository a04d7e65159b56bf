/*
 * Drives a LineEdit with synthetic keys, the clipboard and its context menu, then compares the
 * text it holds, the modified and delayedModified signals, the validator's tool tip and the
 * painted suffix. Cases that depend on focus, tool tips or painting show the field and wait until
 * it is exposed before acting. The clipboard and the tool tip belong to the whole application: a
 * case that pastes fills the clipboard itself, and the tip is dismissed after each run. Signal
 * spies are attached after the setup when only the later input should count.
 */
#include "CurrencyUtils.h"
#include "LineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

namespace {

// The tip is compared word for word, so this text has to change together with the field's message.
const QString WRONG_INPUT = QStringLiteral("QLineEdit validator : Wrong input!");

// Opens the field's standard context menu as a right click does.
QMenu* openContextMenu(LineEdit& edit)
{
    // sendEvent() delivers at once, so the menu can be looked up on the next line. It is found by
    // the object name Qt gives to a line edit's standard menu; the result is null if no menu was
    // opened.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &click);
    return edit.findChild<QMenu*>(QStringLiteral("qt_edit_menu"));
}

// Matches only the start of the text because Qt may append the shortcut to it. Null means that
// there is no Paste entry, which the read-only case relies on. The match is on the English text,
// so a translated menu would give null too.
QAction* pasteEntry(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QStringLiteral("&Paste"))) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

class TestLineEdit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { CurrencyUtils::init(); }
    // Runs after each case and each data row, so that a tip raised by refused input does not
    // linger and upset the visibility check of the next one.
    void cleanup() { QToolTip::hideText(); }

    void pasteIsCleanedUpUnlessSwitchedOff_data()
    {
        QTest::addColumn<bool>("fixup");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("expected");
        // Cleaning drops the blanks at both ends and turns the newline with the blank after it
        // into a single blank, giving "12 345". With the fixup off, the field must hold the
        // newline and all the blanks unchanged.
        const QString pasted = QStringLiteral("  12\n 345  ");
        QTest::newRow("shortcut, cleaned") << true << false << "12 345";
        QTest::newRow("menu, cleaned") << true << true << "12 345";
        QTest::newRow("shortcut, as copied") << false << false << pasted;
        QTest::newRow("menu, as copied") << false << true << pasted;
    }

    void pasteIsCleanedUpUnlessSwitchedOff()
    {
        QFETCH(bool, fixup);
        QFETCH(bool, fromMenu);
        QFETCH(QString, expected);
        QApplication::clipboard()->setText(QStringLiteral("  12\n 345  "));
        LineEdit edit;
        QVERIFY(edit.pasteFixupHandling());
        edit.setPasteFixupHandling(fixup);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy modified(&edit, &LineEdit::modified);

        if (fromMenu) {
            QMenu* menu = openContextMenu(edit);
            QVERIFY(menu);
            QAction* paste = pasteEntry(menu);
            QVERIFY(paste);
            paste->trigger();
            // Triggering the action does not dismiss the popup, so it is closed here.
            menu->close();
        } else {
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit.text(), expected);
        // A paste counts as one modification however many characters it brings, by either route.
        QCOMPARE(modified.count(), 1);
    }

    void validatorChecksTheTextTheFieldWouldHold_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("expected");
        // Up to three digits; a negative selection start puts the cursor at the end instead.
        QTest::newRow("fourth digit") << "123" << -1 << 0 << "4" << false << "123";
        QTest::newRow("letter") << "12" << -1 << 0 << "a" << false << "12";
        // The selection covers the "2", so the candidate is "193" and fits. Checking "123" plus
        // "9" would wrongly see four digits.
        QTest::newRow("selected digit replaced") << "123" << 1 << 1 << "9" << false << "193";
        QTest::newRow("typed at the cursor") << "12" << 0 << 0 << "3" << false << "312";
        // The blanks are removed before the validator looks: " 45 " becomes "45" and the candidate
        // "145" has three digits. Unclean text would fail the digits-only pattern.
        QTest::newRow("paste that fits") << "1" << -1 << 0 << " 45 " << true << "145";
        // The candidate "1456" has four digits, so the whole paste is refused; it is not shortened
        // to what would fit.
        QTest::newRow("paste too long") << "1" << -1 << 0 << "456" << true << "1";
        QTest::newRow("paste over the selection") << "123" << 0 << 3 << "789" << true << "789";
    }

    void validatorChecksTheTextTheFieldWouldHold()
    {
        QFETCH(QString, start);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, input);
        QFETCH(bool, paste);
        QFETCH(QString, expected);
        LineEdit edit;
        // The field is the validator's parent and deletes it.
        edit.setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), &edit));
        edit.setText(start);
        if (selectionStart >= 0 && selectionLength > 0) {
            edit.setSelection(selectionStart, selectionLength);
        } else if (selectionStart >= 0) {
            edit.setCursorPosition(selectionStart);
        }
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy modified(&edit, &LineEdit::modified);

        if (paste) {
            QApplication::clipboard()->setText(input);
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            // The typed rows hold one character each, which is why a single modified signal is
            // expected below; a longer input would report each accepted key.
            QTest::keyClicks(&edit, input);
        }
        QCOMPARE(edit.text(), expected);
        // A row counts as refused when the expected text equals the starting text. A new row whose
        // accepted input leaves the text unchanged, such as replacing "2" by "2", would be
        // misjudged here.
        const bool refused = expected == start;
        QCOMPARE(modified.count(), refused ? 0 : 1);
        // Both directions are checked: refused input must raise the tip, and accepted input must
        // not.
        QCOMPARE(QToolTip::isVisible(), refused);
        if (refused) {
            QCOMPARE(QToolTip::text(), WRONG_INPUT);
        }
    }

    void intermediateInputIsLetThroughAndTheTipCanBeSwitchedOff()
    {
        LineEdit edit;
        edit.setValidator(new QIntValidator(10, 99, &edit));
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // "5" is below 10 but can still grow into 50 to 59, so the validator calls it intermediate
        // rather than invalid. Refusing it would make it impossible to type any number in the
        // range.
        QTest::keyClick(&edit, '5');
        QCOMPARE(edit.text(), QString("5"));

        QVERIFY(edit.toolTipValidatorHandling());
        edit.setToolTipValidatorHandling(false);
        // A letter can never lead to a valid number, so it is still refused; only the tip is gone.
        QTest::keyClick(&edit, 'x');
        QCOMPARE(edit.text(), QString("5"));
        QVERIFY(!QToolTip::isVisible());
    }

    void controlShortcutsKeepWorking()
    {
        LineEdit edit;
        edit.setText("abc");
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(edit.selectedText(), QString("abc"));
        QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit.text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QString("abc"));
        // setText() clears the undo history, so the cut is the only step to undo and the field
        // returns to "abc".
        QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit.text(), QString("abc"));
    }

    void readOnlyFieldTakesNoTypingNorPaste()
    {
        // The clipboard must hold something, otherwise an unchanged text would not show that the
        // paste was blocked.
        QApplication::clipboard()->setText("zz");
        LineEdit edit;
        edit.setText("abc");
        edit.setReadOnly(true);
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy modified(&edit, &LineEdit::modified);

        QTest::keyClicks(&edit, "xy");
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QString("abc"));
        QCOMPARE(modified.count(), 0);

        // Its menu has no Paste entry (and only three entries): nothing to rewire.
        QMenu* menu = openContextMenu(edit);
        QVERIFY(menu);
        // The separator counts as an action as well: Copy, separator, Select All.
        QCOMPARE(menu->actions().count(), 3);
        QVERIFY(!pasteEntry(menu));
        menu->close();

        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(edit.selectedText(), QString("abc"));
    }

    void setTextGivesOnlyTheDelayedSignal()
    {
        LineEdit edit;
        QSignalSpy modified(&edit, &LineEdit::modified);
        QSignalSpy delayed(&edit, &LineEdit::delayedModified);
        QElapsedTimer sinceSet;
        // Started before setText(), so the measured time covers the whole delay.
        sinceSet.start();
        edit.setText("abc");
        QVERIFY(delayed.wait(1000));
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY2(sinceSet.elapsed() >= 280, qPrintable(QString::number(sinceSet.elapsed())));
        // Waits past another full delay to catch a second, unwanted signal.
        QTest::qWait(400);
        QCOMPARE(delayed.count(), 1);
        QCOMPARE(modified.count(), 0);
    }

    void typingReportsEachKeyAndOnceAfterThePause()
    {
        LineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QSignalSpy modified(&edit, &LineEdit::modified);
        QSignalSpy delayed(&edit, &LineEdit::delayedModified);
        QElapsedTimer sinceLastKey;
        for (const char key : { 'h', 'e', 'l', 'l', 'o' }) {
            QTest::keyClick(&edit, key);
            sinceLastKey.start();
            // The pause between keys is shorter than the delay, so each key has to restart it. The
            // five keys take about 500 ms together, long enough for a timer that was not restarted
            // to fire and break the zero count below.
            QTest::qWait(100);
        }
        QCOMPARE(edit.text(), QString("hello"));
        QCOMPARE(modified.count(), 5);
        QCOMPARE(delayed.count(), 0);
        QVERIFY(delayed.wait(1000));
        // Measured from the last key and not from the start of the wait, since 100 ms of the delay
        // have already passed by then.
        QVERIFY2(
            sinceLastKey.elapsed() >= 280, qPrintable(QString::number(sinceLastKey.elapsed())));
        QTest::qWait(400);
        QCOMPARE(delayed.count(), 1);
    }

    void suffixReservesItsWidthAndGivesTheMarginsBack()
    {
        LineEdit edit;
        const QMargins original = edit.textMargins();
        edit.setSuffixe("kg");
        QCOMPARE(edit.suffix(), QString("kg"));
        // The suffix takes its text width plus 4 pixels, added to the right margin only.
        const int width = edit.fontMetrics().horizontalAdvance("kg") + 4;
        QCOMPARE(edit.textMargins(),
            QMargins(original.left(), original.top(), original.right() + width, original.bottom()));

        // Margins set while a suffix is shown do not last: clearing the suffix restores those
        // remembered from before it, not the 7s.
        edit.setTextMargins(7, 7, 7, 7);
        edit.setSuffixe("");
        QCOMPARE(edit.textMargins(), original);

        edit.setCurrencySuffixe("EUR");
        QCOMPARE(edit.suffix(), QString::fromUtf8("€"));
        // An unknown currency code acts like an empty suffix and also gives the margins back.
        edit.setCurrencySuffixe("XYZ");
        QCOMPARE(edit.suffix(), QString());
        QCOMPARE(edit.textMargins(), original);
    }

    void suffixIsPaintedInsideTheRightEdge()
    {
        LineEdit edit;
        QPalette palette = edit.palette();
        palette.setColor(QPalette::Text, QColor(220, 0, 0));
        edit.setPalette(palette);
        edit.resize(200, 30);
        edit.setSuffixe("kg");
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const QImage image = edit.grab().toImage();
        // For example, at width 200 and a text width of 14, the suffix area starts at column 199 -
        // 18 = 181.
        const int suffixLeft = edit.width() - 1 - (edit.fontMetrics().horizontalAdvance("kg") + 4);
        int inSuffix = 0;
        int elsewhere = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Takes clearly red pixels only; faint antialiased edges are ignored. The field
                // holds no text, so the suffix is the one thing expected in this colour.
                if (c.red() > 150 && c.green() < 100 && c.blue() < 100) {
                    ++(x >= suffixLeft ? inSuffix : elsewhere);
                }
            }
        }
        // Without this check, a suffix that was not painted at all would pass the next line.
        QVERIFY(inSuffix > 0);
        QCOMPARE(elsewhere, 0);
    }

    void numbersWithCommaOrPoint_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("ok");
        QTest::newRow("comma") << "3,5" << 3.5 << true;
        QTest::newRow("point") << "3.5" << 3.5 << true;
        QTest::newRow("negative") << "-2,25" << -2.25 << true;
        QTest::newRow("two commas") << "1,234,5" << 0.0 << false;
        QTest::newRow("not a number") << "abc" << 0.0 << false;
    }

    void numbersWithCommaOrPoint()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, ok);
        // Starts as the opposite of the expected flag, so the function has to write it on success
        // and on failure alike.
        bool parsed = !ok;
        QCOMPARE(LineEdit::stringEditToDouble(text, &parsed), value);
        QCOMPARE(parsed, ok);
    }
};

QTEST_MAIN(TestLineEdit)
#include "tst_lineedit.moc"
