/*
 * Opens real modal message boxes and checks their look and the button they return. A static call
 * blocks until its box closes, so each such case first registers what to do with the next modal
 * window and only then makes the call. The registered step runs while the box is open, copies its
 * properties into a Seen, and presses a key that ends it; the call then returns and the case
 * compares both the record and the result.
 */
#include "MessageBoxQuorv.h"
#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QtTest>

using Button = QMessageBox::StandardButton;
using Buttons = QMessageBox::StandardButtons;

namespace {

// The starting values differ from what the cases expect, so a box that was never inspected cannot
// pass for a correct one.
struct Seen {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    Buttons buttons;
    // Starts as true because the cases require false.
    bool helpHint = true;
};

// Records what the next box shows, then presses `key` in it.
void inspectAndPress(Seen* seen, Qt::Key key)
{
    // The lambda keeps the raw pointer, so the Seen must outlive the box. The callers hold it in a
    // local variable across the blocking call.
    ModalDialogs::onNextModal([seen, key](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Some other modal window is closed so that the run does not hang; the record keeps its
        // starting values and the comparisons then fail.
        if (!box) {
            modal->close();
            return;
        }
        seen->icon = box->icon();
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->buttons = box->standardButtons();
        seen->helpHint = box->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
        // Comes last because the key closes the box and lets the blocked call return.
        QTest::keyClick(box, key);
    });
}

// Calls one of the four functions with its default buttons.
Button callWithDefaults(const QString& function)
{
    if (function == "question") {
        return MessageBoxQuorv::question(nullptr, "Title", "Body");
    }
    if (function == "information") {
        return MessageBoxQuorv::information(nullptr, "Title", "Body");
    }
    if (function == "warning") {
        return MessageBoxQuorv::warning(nullptr, "Title", "Body");
    }
    // Any name other than the three above ends here, so a misspelt row would exercise critical().
    return MessageBoxQuorv::critical(nullptr, "Title", "Body");
}

} // namespace

class TestMessageBoxQuorv : public QObject {
    Q_OBJECT

private slots:
    void constructorsDropTheHelpButton()
    {
        // The hint is passed in explicitly, so the constructor has to remove it and not merely
        // refrain from adding it.
        MessageBoxQuorv full(QMessageBox::Warning, "t", "x", QMessageBox::Ok, nullptr,
            Qt::Dialog | Qt::WindowContextHelpButtonHint);
        QVERIFY(!full.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        MessageBoxQuorv bare(nullptr);
        QVERIFY(!bare.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    }

    void staticFunctionsWithTheirDefaults_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("onReturn");
        QTest::newRow("question") << QString("question") << int(QMessageBox::Question)
                                  << int(QMessageBox::Yes | QMessageBox::No)
                                  << int(QMessageBox::No);
        QTest::newRow("information") << QString("information") << int(QMessageBox::Information)
                                     << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        QTest::newRow("warning") << QString("warning") << int(QMessageBox::Warning)
                                 << int(QMessageBox::Ok) << int(QMessageBox::Ok);
        QTest::newRow("critical") << QString("critical") << int(QMessageBox::Critical)
                                  << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    }

    // The default arguments are those that the callers rely on: Return on a question
    // answers No.
    void staticFunctionsWithTheirDefaults()
    {
        QFETCH(QString, function);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, onReturn);

        Seen seen;
        // Must precede the call below, which blocks until something closes the box.
        inspectAndPress(&seen, Qt::Key_Return);
        const Button result = callWithDefaults(function);
        // Return presses the default button, so this shows which one was chosen: No for a
        // question, Ok for the others.
        QCOMPARE(int(result), onReturn);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(int(seen.buttons), buttons);
        QCOMPARE(seen.title, QString("Title"));
        QCOMPARE(seen.text, QString("Body"));
        QVERIFY(!seen.helpHint);
    }

    void defaultButtonAndChoice_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("save confirmation defaults to yes")
            << yesNo << int(QMessageBox::Yes) << int(Qt::Key_Return) << int(QMessageBox::Yes);
        // Escape must give Cancel although No is the default, which shows that the two keys follow
        // different buttons.
        QTest::newRow("cancel added, escape cancels")
            << (yesNo | QMessageBox::Cancel) << int(QMessageBox::No) << int(Qt::Key_Escape)
            << int(QMessageBox::Cancel);
        // Yes is asked for as the default but the box only has Ok. The request has no effect, and
        // Return still answers Ok.
        QTest::newRow("default not among buttons keeps Qt's choice")
            << int(QMessageBox::Ok) << int(QMessageBox::Yes) << int(Qt::Key_Return)
            << int(QMessageBox::Ok);
    }

    void defaultButtonAndChoice()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, key);
        QFETCH(int, expected);
        Seen seen;
        inspectAndPress(&seen, Qt::Key(key));
        // No and Yes are passed as plain integers in the table and cast back here, combined sets
        // included.
        const Button result
            = MessageBoxQuorv::question(nullptr, "t", "x", Buttons(buttons), Button(defaultButton));
        QCOMPARE(int(result), expected);
    }

    void clickedButtonIsTheResult()
    {
        QWidget parent;
        // Registered before the box opens, for the same reason as the key presses above.
        ModalDialogs::clickInNextMessageBox(QMessageBox::Cancel);
        // Cancel is offered only because the buttons are given here; the default set is Ok alone.
        // Getting Cancel back shows that the click decides the result.
        const Button result = MessageBoxQuorv::information(
            &parent, "Relaunch", "Ready", QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(result, QMessageBox::Cancel);
    }
};

QTEST_MAIN(TestMessageBoxQuorv)
#include "tst_messageboxquorv.moc"
