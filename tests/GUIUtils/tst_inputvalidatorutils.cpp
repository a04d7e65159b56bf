/*
 * Tests InputValidatorUtils: checks on a line edit, confirmation boxes, ready-made validators and
 * version ranges. Qt Test runs each slot once per row of the matching _data() slot, and the row
 * names the function to call and what it should give. The functions that open a message box block
 * until it is closed, so answerNextBox() has to be armed before the call; it copies what the box
 * showed into a Box for the later comparisons. The line edits and their window are shared by the
 * tests, and init() resets validator and focus before each row.
 */
#include "DialogBase.h"
#include "InputValidatorUtils.h"
#include "LogCapture.h"
#include "ModalDialogs.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QtTest>

using Button = QMessageBox::StandardButton;

namespace {

// What a message box looked like just before it was answered. If none appeared the defaults
// remain, so `shown` is false and `text` is empty.
struct Box {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    Button defaultButton = QMessageBox::NoButton;
};

// Records the next message box, then closes it with `answer` (NoButton: presses Return).
void answerNextBox(Box* box, Button answer, int timeoutMs = 5000)
{
    // The lambda runs after this function has returned, so it copies the pointer and the answer;
    // the Box itself must outlive the blocking call under test.
    ModalDialogs::onNextModal(
        [box, answer](QWidget* modal) {
            auto* message = qobject_cast<QMessageBox*>(modal);
            // Some other modal widget is closed so that the blocked caller can go on; `shown`
            // stays false and the test fails on that.
            if (!message) {
                modal->close();
                return;
            }
            box->shown = true;
            box->title = message->windowTitle();
            box->text = message->text();
            box->buttons = message->standardButtons();
            // defaultButton() gives a push button; standardButton() turns it back into the enum
            // value the rows are written with.
            box->defaultButton = message->standardButton(message->defaultButton());
            if (answer == QMessageBox::NoButton) {
                // Return triggers the default button, so these rows prove what the default does
                // and not only which one is marked.
                QTest::keyClick(message, Qt::Key_Return);
            } else {
                // The box must contain the answer's button, since button() returns null for one
                // that isn't there.
                message->button(answer)->click();
            }
        },
        timeoutMs);
}

// A dialog that checks its one field when the user presses OK.
class NameDialog : public DialogBase {
public:
    NameDialog()
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        layout->addWidget(edit);
        box = addDialogBox_OkCancel(layout);
    }
    // The pattern a caller of the checks is expected to follow: the base accept() runs only after
    // the check passes, so a failed one leaves the dialog open with its text intact.
    void accept() override
    {
        if (InputValidatorUtils::validateNoEmpty(edit)) {
            DialogBase::accept();
        }
    }
    QLineEdit* edit = nullptr;
    QDialogButtonBox* box = nullptr;
};

} // namespace

class TestInputValidatorUtils : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other tests. The window must be active because the checks are judged by
    // where they put the focus.
    void initTestCase()
    {
        mWindow.setLayout(new QVBoxLayout);
        mEdit = new QLineEdit(&mWindow);
        // Has no part in the checks; it is there to hold the focus until one fails.
        mOther = new QLineEdit(&mWindow);
        mWindow.layout()->addWidget(mEdit);
        mWindow.layout()->addWidget(mOther);
        mWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&mWindow));
    }

    // Runs before each data row. With the focus parked on mOther, finding it on mEdit afterwards
    // can only be the work of the check.
    void init()
    {
        mEdit->setValidator(nullptr);
        mOther->setFocus();
    }

    void lineEditChecks_data()
    {
        // `check` picks the function in lineEditChecks(), and the use of `values` and `argument`
        // depends on it: two bounds for "length", a case flag for "different", a word list for the
        // name checks; an own message, the old value or the reserved word. An empty `message`
        // means that no box may appear.
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("message");

        const QString empty = "This value don't be empty !";
        const QStringList none;
        // Three blanks count as empty, and an empty argument selects the default message.
        QTest::newRow("blank, default message") << "noEmpty"
                                                << "   " << none << "" << false << empty;
        QTest::newRow("empty, own message")
            << "noEmpty"
            << "" << none << "Name needed" << false << "Name needed";
        QTest::newRow("not empty") << "noEmpty"
                                   << " a " << none << "" << true << "";
        // With a minimum of 1, an empty text gets the "empty" message and not the one about the
        // range.
        QTest::newRow("length, empty under 1")
            << "length"
            << "" << QStringList({ "1", "20" }) << "" << false << empty;
        QTest::newRow("length, too short") << "length"
                                           << "ab" << QStringList({ "3", "20" }) << "" << false
                                           << "length have to be between 3 and 20";
        // The text has 5 characters but only 3 once its outer blanks are removed, which fits a
        // range of 3 to 3.
        QTest::newRow("length, bounds inclusive")
            << "length"
            << " abc " << QStringList({ "3", "3" }) << "" << true << "";
        QTest::newRow("length, too long") << "length"
                                          << "abcd" << QStringList({ "0", "3" }) << "" << false
                                          << "length have to be between 0 and 3";
        // The comparison ignores the outer blanks, so " Same " equals "Same", yet the message
        // quotes the text as typed.
        QTest::newRow("unchanged, shows typed text")
            << "different"
            << " Same " << QStringList({ "sensitive" }) << "Same" << false
            << "The value ' Same ' haven't been changed'!";
        QTest::newRow("unchanged ignoring case")
            << "different"
            << "same" << QStringList({ "insensitive" }) << "SAME" << false
            << "The value 'same' haven't been changed'!";
        QTest::newRow("changed by case")
            << "different"
            << "same" << QStringList({ "sensitive" }) << "SAME" << true << "";
        // Here the blanks are dropped for the comparison and for the message as well.
        QTest::newRow("forbidden name between blanks")
            << "names"
            << "  con " << QStringList({ "con" }) << "" << false << "Can't use value 'con' !";
        // Matching ignores case, but the message keeps the user's spelling and not that of the
        // list.
        QTest::newRow("forbidden name, other case")
            << "names"
            << "CON" << QStringList({ "con" }) << "" << false << "Can't use value 'CON' !";
        // Names are compared whole: "cone" begins with "con" and still passes. The "starts" rows
        // cover prefixes.
        QTest::newRow("longer name allowed")
            << "names"
            << "cone" << QStringList({ "con" }) << "" << true << "";
        QTest::newRow("forbidden start") << "starts"
                                         << "Tmp_file" << QStringList({ "tmp" }) << "" << false
                                         << "Can't use value 'Tmp_file' !";
        QTest::newRow("start elsewhere allowed")
            << "starts"
            << "my_tmp" << QStringList({ "tmp" }) << "" << true << "";
        // The match is with the second entry and ignores case, so the search must go past "x".
        QTest::newRow("forbidden part")
            << "contains"
            << "a/B" << QStringList({ "x", "/b" }) << "" << false << "Can't use value 'a/B' !";
        // Unlike the other forbidden-value checks, the message quotes the reserved word itself,
        // not the " Default " that was typed.
        QTest::newRow("reserved word shows the word")
            << "reserved"
            << " Default " << none << "default" << false << "Can't use value 'default' !";
        QTest::newRow("exists ignoring case") << "exists"
                                              << "alpha" << QStringList({ "Alpha", "  " }) << ""
                                              << false << "The value 'alpha' already exists !";
        // The list holds a blank entry that would equal an empty text after trimming; it must
        // still not be reported as a duplicate.
        QTest::newRow("empty never exists")
            << "exists"
            << "" << QStringList({ "Alpha", "  " }) << "" << true << "";
        // The match ignores the leading blank, but %1 receives the raw text: "Taken: " plus "
        // alpha" makes two blanks.
        QTest::newRow("exists, own message with value")
            << "exists"
            << " alpha" << QStringList({ "alpha" }) << "Taken: %1" << false << "Taken:  alpha";
        QTest::newRow("exists, own message without value")
            << "exists"
            << "alpha" << QStringList({ "alpha" }) << "Taken" << false << "Taken";
        QTest::newRow("exists case-sensitively only")
            << "existsSensitive"
            << "alpha" << QStringList({ "Alpha" }) << "" << true << "";
        // A line edit without a validator fails the check; init() has made sure that none is set.
        QTest::newRow("no validator") << "validator"
                                      << "12" << none << "Bad number" << false << "Bad number";
        // Without a message the check fails silently, though mEdit still has to receive the focus.
        QTest::newRow("no validator, no message, no box") << "validator"
                                                          << "12" << none << "" << false << "";
        QTest::newRow("acceptable to its validator") << "intValidator"
                                                     << "12" << none << "Bad number" << true << "";
        // QIntValidator rates an empty text as Intermediate, and only Acceptable passes.
        QTest::newRow("intermediate for its validator")
            << "intValidator"
            << "" << none << "Bad number" << false << "Bad number";
    }

    void lineEditChecks()
    {
        QFETCH(QString, check);
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, argument);
        QFETCH(bool, valid);
        QFETCH(QString, message);

        mEdit->setText(text);
        Box box;
        const bool expectBox = !message.isEmpty();
        // When no box is due, the handler gets only 100 ms, so that it is gone before the next
        // row.
        answerNextBox(&box, QMessageBox::Ok, expectBox ? 5000 : 100);

        bool result = false;
        if (check == "noEmpty") {
            result = InputValidatorUtils::validateNoEmpty(mEdit, argument);
        } else if (check == "length") {
            result = InputValidatorUtils::validateRangeLength(
                mEdit, values.at(0).toInt(), values.at(1).toInt());
        } else if (check == "different") {
            result = InputValidatorUtils::validateHaveToBeDifferent(mEdit, argument,
                values.at(0) == "sensitive" ? Qt::CaseSensitive : Qt::CaseInsensitive);
        } else if (check == "names") {
            result = InputValidatorUtils::validateForbiddenNames(mEdit, values);
        } else if (check == "starts") {
            result = InputValidatorUtils::validateForbiddenStartNames(mEdit, values);
        } else if (check == "contains") {
            result = InputValidatorUtils::validateForbiddenContainsString(mEdit, values);
        } else if (check == "reserved") {
            result = InputValidatorUtils::validateReservedWord(mEdit, argument);
        } else if (check == "exists") {
            result = InputValidatorUtils::validateNoExists(
                mEdit, values, Qt::CaseInsensitive, argument);
        } else if (check == "existsSensitive") {
            result = InputValidatorUtils::validateNoExists(mEdit, values, Qt::CaseSensitive);
        } else if (check == "validator") {
            result = InputValidatorUtils::validateLineEdit(mEdit, argument);
        } else if (check == "intValidator") {
            // Lives on the stack and the line edit doesn't own it, so it is detached again before
            // the end of this block.
            QIntValidator validator(0, 99);
            mEdit->setValidator(&validator);
            result = InputValidatorUtils::validateLineEdit(mEdit, argument);
            mEdit->setValidator(nullptr);
        }
        if (!expectBox) {
            // Outlasts the 100 ms given to the handler above; one still waiting could otherwise
            // answer the next row's box.
            QTest::qWait(150);
        }

        QCOMPARE(result, valid);
        QCOMPARE(box.shown, expectBox);
        QCOMPARE(box.text, message);
        // A failed check moves the focus to mEdit so the user can correct it; a passed one leaves
        // it on mOther.
        QCOMPARE(mWindow.focusWidget() == mEdit, !valid);
        if (expectBox) {
            QCOMPARE(box.title, QString("Title messagebox Input validation error"));
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            QCOMPARE(box.title, InputValidatorUtils::titleMessageBoxErrorValidation());
        }
    }

    void failedCheckKeepsTheDialogOpen()
    {
        NameDialog dialog;
        Box box;
        bool openAfterWarning = false;
        // Two handlers are nested: this one catches the dialog itself, then arms another for the
        // warning before pressing OK. The first click returns only after that warning is closed,
        // so visibility is sampled at the right time; the second click, with text filled in, ends
        // exec().
        ModalDialogs::onNextModal([&](QWidget*) {
            answerNextBox(&box, QMessageBox::Ok);
            dialog.box->button(QDialogButtonBox::Ok)->click();
            openAfterWarning = dialog.isVisible();
            dialog.edit->setText("Verdanto");
            dialog.box->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(openAfterWarning);
        QCOMPARE(box.text, QString("This value don't be empty !"));
    }

    void confirmations_data()
    {
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("element");
        // Button values travel as int and are cast back to Button in confirmations(). NoButton
        // makes answerNextBox() press Return.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<bool>("confirmed");

        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        // No is the default for deletions, so a hasty Return doesn't confirm.
        QTest::newRow("delete, unnamed element, Return")
            << "delete"
            << ""
            << "" << int(QMessageBox::NoButton) << "Do you want to remove this element ?" << yesNo
            << int(QMessageBox::No) << false;
        QTest::newRow("delete, named element, Yes")
            << "delete"
            << ""
            << "fr" << int(QMessageBox::Yes) << "Do you want to remove element 'fr' ?" << yesNo
            << int(QMessageBox::No) << true;
        // %1 in an own message is replaced by the element's name.
        QTest::newRow("delete, own message with element")
            << "delete"
            << "Remove %1 and its files ?"
            << "de" << int(QMessageBox::Yes) << "Remove de and its files ?" << yesNo
            << int(QMessageBox::No) << true;
        // With no element there is nothing to insert, and %1 stays in the text as it is.
        QTest::newRow("delete, own message, no element")
            << "delete"
            << "Remove %1 ?"
            << "" << int(QMessageBox::Yes) << "Remove %1 ?" << yesNo << int(QMessageBox::No)
            << true;
        // Saving defaults to Yes, the reverse of deleting, so the same Return confirms.
        QTest::newRow("save, default text, Return")
            << "save"
            << ""
            << "" << int(QMessageBox::NoButton) << "Do you want to save modifications ?" << yesNo
            << int(QMessageBox::Yes) << true;
        QTest::newRow("save, own text, No")
            << "save"
            << "Keep it ?"
            << "" << int(QMessageBox::No) << "Keep it ?" << yesNo << int(QMessageBox::Yes) << false;
        QTest::newRow("action, chosen default")
            << "action"
            << "Go ?"
            << "" << int(QMessageBox::NoButton) << "Go ?" << yesNo << int(QMessageBox::Yes) << true;
    }

    void confirmations()
    {
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(QString, element);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(bool, confirmed);

        Box box;
        answerNextBox(&box, Button(answer));
        bool result = false;
        if (confirmation == "delete") {
            result = InputValidatorUtils::confirmDeleteElement(&mWindow, message, element);
        } else if (confirmation == "save") {
            result = InputValidatorUtils::confirmSavingElement(&mWindow, message);
        } else {
            // A null flag means the caller can't be told about a cancel, and the box then offers
            // only Yes and No; confirmActionReportsCancel() covers the other case.
            result
                = InputValidatorUtils::confirmAction(&mWindow, nullptr, message, QMessageBox::Yes);
        }
        QCOMPARE(result, confirmed);
        QCOMPARE(box.title, QString("Title messagebox confirm action"));
        QCOMPARE(box.text, text);
        QCOMPARE(int(box.buttons), buttons);
        QCOMPARE(int(box.defaultButton), defaultButton);
    }

    void confirmActionReportsCancel_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("cancelled");
        // Cancel and No both return false; the flag is the only way to tell them apart.
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << true;
        QTest::newRow("No") << int(QMessageBox::No) << false << false;
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true << false;
    }

    void confirmActionReportsCancel()
    {
        QFETCH(int, answer);
        QFETCH(bool, confirmed);
        QFETCH(bool, cancelled);
        Box box;
        answerNextBox(&box, Button(answer));
        // Starts as true so that the Yes and No rows prove the call resets it, even when the user
        // did not cancel.
        bool flag = true;
        QCOMPARE(InputValidatorUtils::confirmAction(&mWindow, &flag, "Sure ?", QMessageBox::No),
            confirmed);
        QCOMPARE(flag, cancelled);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }

    void readyMadeValidators_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        // Six characters, underscore included, are enough; the next rows show that 5 are too few
        // and 16 too many.
        QTest::newRow("password") << "password"
                                  << "abc_12" << true;
        QTest::newRow("password too short") << "password"
                                            << "abc12" << false;
        QTest::newRow("password too long") << "password"
                                           << "abcdefghijklmnop" << false;
        QTest::newRow("password with blank") << "password"
                                             << "abc 123" << false;
        QTest::newRow("email") << "email"
                               << "jane.doe@example.org" << true;
        QTest::newRow("email without domain") << "email"
                                              << "jane@" << false;
        // Addresses may be separated by semicolons or commas, with blanks around the separator.
        QTest::newRow("emails") << "emails"
                                << "ann@example.org ; bob@example.com,cy@example.net" << true;
        QTest::newRow("web address") << "web"
                                     << "https://example.org/path" << true;
        QTest::newRow("web address without scheme") << "web"
                                                    << "example.org" << false;
    }

    void readyMadeValidators()
    {
        QFETCH(QString, validator);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        // Parent of the validator made below, which is therefore deleted at the end of each row.
        QObject owner;
        QValidator* made = nullptr;
        if (validator == "password") {
            made = InputValidatorUtils::classicPasswordValidator(&owner);
        } else if (validator == "email") {
            made = InputValidatorUtils::emailValidator(&owner);
        } else if (validator == "emails") {
            made = InputValidatorUtils::emailMultiValidator(&owner);
        } else {
            made = InputValidatorUtils::internetAdressValidator(&owner);
        }
        QCOMPARE(made->parent(), &owner);
        // Intermediate counts as not acceptable, so the rejected rows don't depend on whether a
        // text is merely incomplete or plainly invalid.
        QCOMPARE(InputValidatorUtils::validate(made, text) == QValidator::Acceptable, acceptable);
        QCOMPARE(InputValidatorUtils::emailMaxLength(), 254);
        QCOMPARE(InputValidatorUtils::messageTypeAValidEmail(), QString("Type a valid email"));
    }

    void versionRange_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("pattern");
        // The result as int: 0 when the version fits, -1 for an unusable version, -2 for an
        // unusable pattern, 1 for too old, 2 for too recent and 3 for not the exact version.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("logged");

        // Expected on the rows with code 0 too: the text is filled in even on success, so a caller
        // has to go by the return value and not by whether there is a text.
        const QString incoherent = "Incoherent version pattern !";
        QTest::newRow("in range") << "5.1"
                                  << "5.0.0<=v<6.0.0" << 0 << incoherent << "";
        // Blanks inside the pattern are ignored.
        QTest::newRow("blanks in pattern") << "5.1"
                                           << " v = 5.1" << 0 << incoherent << "";
        // Without operators or bounds, the pattern puts no limit on the version.
        QTest::newRow("v alone") << "123.4"
                                 << "v" << 0 << incoherent << "";
        QTest::newRow("lower side without bound") << "9999999"
                                                  << "5>v" << 0 << incoherent << "";
        QTest::newRow("equal to lower bound") << "5.1"
                                              << "5.1<v" << 0 << incoherent << "";
        QTest::newRow("equal to upper bound") << "6.2"
                                              << "v<6.2" << 0 << incoherent << "";
        // A version of blanks counts as empty. The pattern is fine, so the -1 comes from the
        // version alone.
        QTest::newRow("empty version") << "  "
                                       << "v<6.2" << -1 << "Provided version is empty! "
                                       << "";
        // Two dots in a row leave an empty part between them, which makes the version invalid.
        QTest::newRow("invalid version") << " 5..1"
                                         << "v<6.2" << -1 << "Provided version is invalid!  : 5..1"
                                         << "";
        QTest::newRow("no v") << "5.1"
                              << "<6" << -2 << incoherent << "";
        QTest::newRow("bad character")
            << "5.1"
            << "v<6a" << -2 << incoherent << " checkRangeVersion invalid characters !!";
        QTest::newRow("two v") << "5.1"
                               << "v<v" << -2 << incoherent << "";
        // Both sides are faulty, as "v>5" after a lower bound is refused as well; the single
        // record names op1, so the lower side is judged first.
        QTest::newRow("unknown lower operator")
            << "5.1"
            << "2=<<v>5" << -2 << incoherent << " invalid op1 #0 !";
        QTest::newRow("unknown upper operator")
            << "5.1"
            << "v<<6" << -2 << incoherent << " invalid op2 #0 !";
        // "=" is accepted only after the v, as in "v=5.1".
        QTest::newRow("equal lower operator") << "5.1"
                                              << "5=v" << -2 << incoherent << " invalid op1 !";
        // ">" after the v is allowed when it stands alone, as in "v>6", but not together with a
        // lower bound.
        QTest::newRow("greater upper operator") << "5.1"
                                                << "0<v>5" << -2 << incoherent << " invalid op2 !";
        // 6.3 lies above 6.2, so no version could fit. The result is -2 and not "too old",
        // although 5.1 is below 6.3.
        QTest::newRow("bounds reversed") << "5.1"
                                         << "6.3<v<6.2" << -2 << incoherent << " v1 >= v2 > ";
        // One more than the greatest bound allowed, 9999999.
        QTest::newRow("upper above limit")
            << "5.1"
            << "v<10000000" << -2 << incoherent << " checkRangeVersion v2 > 9999999";
        // An operator with no number on its left is a pattern error, not an open range.
        QTest::newRow("lower bound missing") << "5.1"
                                             << "<v<6" << -2 << incoherent << "";
        QTest::newRow("too old, strict")
            << "5.1"
            << "v>6" << 1 << "Too old version, version have to be superior to 6"
            << "";
        // The bound may also stand on the left: "6<=v" gives the same code as "v>6", with "or
        // equals" added to the text.
        QTest::newRow("too old, or equal") << "5.1"
                                           << "6<=v" << 1
                                           << "Too old version, version have to be superior or "
                                              "equals to 6"
                                           << "";
        QTest::newRow("too recent, strict")
            << "8.1"
            << "v<6.2" << 2 << "Too recent version, version have to be inferior to 6.2"
            << "";
        // "=<" is understood as "less or equal", just as "<=" is in the first row.
        QTest::newRow("too recent, or equal") << "8.1"
                                              << "v=<6.2" << 2
                                              << "Too recent version, version have to be inferior "
                                                 "or equals to 6.2"
                                              << "";
        // With "=" a mismatch gives 3, even though 5.2 is also the more recent version.
        QTest::newRow("not the exact version") << "5.2"
                                               << "v=5.1" << 3 << "Version have to be 5.1"
                                               << "";
    }

    void versionRange()
    {
        QFETCH(QString, version);
        QFETCH(QString, pattern);
        QFETCH(int, code);
        QFETCH(QString, error);
        QFETCH(QString, logged);

        LogCapture log;
        // Preset to a failure value, so a row that expects another code fails if the call leaves
        // it untouched.
        InputValidatorUtils::ComparaisonVersionResult result = InputValidatorUtils::VersionTooOld;
        QString text;
        QCOMPARE(
            InputValidatorUtils::checkRangeVersion(version, pattern, result, &text), code == 0);
        QCOMPARE(int(result), code);
        QCOMPARE(text, error);
        // Counts the records of every level, so a row with nothing in `logged` demands complete
        // silence.
        QCOMPARE(log.records().count(), logged.isEmpty() ? 0 : 1);
        if (!logged.isEmpty()) {
            QCOMPARE(log.count(LogUtils::LogDefault, logged), 1);
        }
        // The error text is optional: with a null pointer the call must reach the same result. It
        // comes after the log checks, so what it logs again doesn't disturb them.
        InputValidatorUtils::ComparaisonVersionResult again = InputValidatorUtils::VersionTooOld;
        InputValidatorUtils::checkRangeVersion(version, pattern, again, nullptr);
        QCOMPARE(again, result);
    }

    void versionSelfTestPasses()
    {
        LogCapture log;
        QVERIFY(InputValidatorUtils::testUnitairesCheckRangeVersion());
        QCOMPARE(log.count(LogUtils::LogDefault, "testUnitairesCheckRangeVersion OK"), 1);
        // Given a wrong expectation on purpose: 5.1 fits "v<6", so expecting VersionTooRecent has
        // to return false and log one error. This shows that the self-test above is able to fail.
        QVERIFY(!InputValidatorUtils::testUnitCheckRangeVersion(
            "5.1", "v<6", InputValidatorUtils::VersionTooRecent));
        QCOMPARE(log.count(LogUtils::LogError, "testUnitCheckRangeVersion #2 "), 1);
    }

private:
    // Owns both line edits as their parent, so they need no delete. It is a member of the test
    // object, which QTEST_MAIN creates after the QApplication that widgets require.
    QWidget mWindow;
    QLineEdit* mEdit = nullptr;
    QLineEdit* mOther = nullptr;
};

QTEST_MAIN(TestInputValidatorUtils)
#include "tst_inputvalidatorutils.moc"
