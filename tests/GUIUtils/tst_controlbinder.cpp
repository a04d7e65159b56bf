/*
 * Checks how ControlBinder ties a variable to a Qt widget: binding shows the variable's value in
 * the widget, and later changes of the widget are written back and announced through an optional
 * notifier. Most tests make the widget, the variable and a Notifier on the stack, bind them, then
 * compare the variable and a QSignalSpy on modified. Which changes count depends on the widget:
 * line edits react to typing only, while combo boxes, spin boxes, checkable widgets and plain text
 * edits also follow changes made by code.
 */
#include "ControlBinder.h"
#include "Widgets/Controls/CheckBoxSwitch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Receives the change reports of the bindings under test. Having Q_OBJECT in a .cpp file is why
// the .moc include at the end of the file is needed.
class Notifier : public QObject {
    Q_OBJECT
signals:
    void modified();
};

// Replaces the whole text the way a user does: select all, then type.
void retype(QLineEdit* edit, const QString& text)
{
    // With everything selected, the first key replaces the old text. Each key is an edit of its
    // own, so a binding also writes the partial texts: "12a" passes through "1" and "12" before
    // the value that the test sees.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

class TestControlBinder : public QObject {
    Q_OBJECT

private slots:
    void comboIntShowsItemDataAndWritesBack()
    {
        QComboBox combo;
        combo.addItem("zero", 0);
        combo.addItem("one", 1);
        // This item carries an invalid QVariant, which converts to 0 for an int and to an empty
        // string for a QString.
        combo.addItem("no data");
        Notifier notifier;
        QSignalSpy modified(&notifier, &Notifier::modified);
        // The spy is made after the items are added, because adding the first item already moves
        // the index from -1 to 0.
        QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));

        int value = 1;
        ControlBinder::bind(value, &combo, &notifier);
        // The index goes from 0 to 1 here, so the zero counts below show that binding keeps the
        // widget silent while it sets the initial value.
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);

        combo.setCurrentIndex(0);
        QCOMPARE(value, 0);
        QCOMPARE(modified.count(), 1);

        // The value is put back to 1 before each step; otherwise the 0 left by the step before
        // would hide a missing write.
        value = 1;
        combo.setCurrentIndex(2);
        QCOMPARE(value, 0);
        value = 1;
        // Clearing moves the index to -1, which has no data and so also writes 0. Together with
        // the moves to 0 and 2 that makes three notifications.
        combo.clear();
        QCOMPARE(value, 0);
        QCOMPARE(modified.count(), 3);
    }

    void comboWithoutMatchingItemShowsNone()
    {
        QComboBox combo;
        combo.addItem("zero", 0);
        combo.addItem("one", 1);
        int value = 7;
        ControlBinder::bind(value, &combo, nullptr);
        // A value without an item deselects the combo instead of leaving the first item shown, and
        // the variable keeps its 7 until an item is chosen.
        QCOMPARE(combo.currentIndex(), -1);
        QCOMPARE(value, 7);
        combo.setCurrentIndex(1);
        QCOMPARE(value, 1);
    }

    void comboStringComparesDataCaseSensitively()
    {
        QComboBox combo;
        combo.addItem("French", "fr");
        combo.addItem("German", "de");
        combo.addItem("no data");
        // Differs from the item data "de" only in case, so it must not match.
        QString value = "DE";
        ControlBinder::bind(value, &combo, nullptr);
        QCOMPARE(combo.currentIndex(), -1);

        QString exact = "de";
        ControlBinder::bind(exact, &combo, nullptr);
        QCOMPARE(combo.currentIndex(), 1);
        combo.setCurrentIndex(0);
        QCOMPARE(exact, QString("fr"));
        combo.setCurrentIndex(2);
        // QString comparison treats null and empty as equal, so this accepts either form.
        QCOMPARE(exact, QString());
    }

    void textLineEditWritesOnlyUserEdits()
    {
        QLineEdit edit;
        Notifier notifier;
        QSignalSpy modified(&notifier, &Notifier::modified);
        QString value = "start";
        ControlBinder::bind(value, &edit, &notifier);
        QCOMPARE(edit.text(), QString("start"));

        // setText does not emit textEdited, whereas key events do; the binding must ignore the
        // first and follow the second.
        edit.setText("by code");
        QCOMPARE(value, QString("start"));
        QCOMPARE(modified.count(), 0);

        retype(&edit, "typed");
        QCOMPARE(value, QString("typed"));
        // One notification for each of the five letters typed.
        QCOMPARE(modified.count(), 5);
    }

    // The numbers travel as double whatever the kind, so that one table serves three types;
    // 9000000000 is beyond a 32-bit int but exact in a double.
    void numberLineEditShowsAndParses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("initial");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("written");

        // Only the display is rounded: the variable must still hold 1234567 after binding, and
        // changes once something is typed.
        QTest::newRow("double, six significant digits") << "double" << 1234567.0 << "1.23457e+06"
                                                        << "2.5" << 2.5;
        QTest::newRow("double, comma is no decimal point") << "double" << 0.5 << "0.5"
                                                           << "3,5" << 0.0;
        QTest::newRow("int") << "int" << 42.0 << "42"
                             << "-17" << -17.0;
        QTest::newRow("int, trailing letter") << "int" << 42.0 << "42"
                                              << "12a" << 0.0;
        QTest::newRow("int, out of range") << "int" << 42.0 << "42"
                                           << "99999999999" << 0.0;
        QTest::newRow("long long") << "longlong" << 9000000000.0 << "9000000000"
                                   << "123" << 123.0;
        QTest::newRow("long long, not a number") << "longlong" << 5.0 << "5"
                                                 << "x" << 0.0;
    }

    void numberLineEditShowsAndParses()
    {
        QFETCH(QString, kind);
        QFETCH(double, initial);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(double, written);

        QLineEdit edit;
        double asDouble = initial;
        int asInt = static_cast<int>(initial);
        long long asLongLong = static_cast<long long>(initial);
        // Reads back the variable that was bound for this row, widened to double for comparison.
        auto current = [&]() -> double {
            if (kind == "double")
                return asDouble;
            if (kind == "int")
                return asInt;
            return static_cast<double>(asLongLong);
        };
        if (kind == "double")
            ControlBinder::bind(asDouble, &edit, nullptr);
        else if (kind == "int")
            ControlBinder::bind(asInt, &edit, nullptr);
        else
            ControlBinder::bind(asLongLong, &edit, nullptr);

        QCOMPARE(edit.text(), shown);
        QCOMPARE(current(), initial);
        edit.setText("77");
        QCOMPARE(current(), initial);
        retype(&edit, typed);
        QCOMPARE(current(), written);
    }

    void spinBoxWritesProgrammaticChanges()
    {
        QSpinBox spin;
        Notifier notifier;
        QSignalSpy modified(&notifier, &Notifier::modified);
        int value = 5;
        ControlBinder::bind(value, &spin, &notifier);
        QCOMPARE(spin.value(), 5);
        QCOMPARE(modified.count(), 0);
        // Unlike a line edit, a spin box writes back values set by code.
        spin.setValue(8);
        QCOMPARE(value, 8);
        QCOMPARE(modified.count(), 1);
    }

    void doubleSpinBoxTruncatesForInteger_data()
    {
        QTest::addColumn<double>("set");
        QTest::addColumn<int>("asInt");
        // Conversion to int drops the fraction towards zero: 2.75 gives 2 and -2.75 gives -2,
        // where rounding down would give -3.
        QTest::newRow("positive") << 2.75 << 2;
        QTest::newRow("negative") << -2.75 << -2;
    }

    void doubleSpinBoxTruncatesForInteger()
    {
        QFETCH(double, set);
        QFETCH(int, asInt);
        QDoubleSpinBox intSpin;
        QDoubleSpinBox doubleSpin;
        for (QDoubleSpinBox* spin : { &intSpin, &doubleSpin }) {
            // The default range starts at 0 and would clamp -2.75, so it is widened before
            // binding.
            spin->setRange(-10, 10);
        }
        int integer = 3;
        double real = 1.5;
        ControlBinder::bind(integer, &intSpin, nullptr);
        ControlBinder::bind(real, &doubleSpin, nullptr);
        QCOMPARE(intSpin.value(), 3.0);
        QCOMPARE(doubleSpin.value(), 1.5);

        intSpin.setValue(set);
        doubleSpin.setValue(set);
        QCOMPARE(integer, asInt);
        QCOMPARE(real, set);
    }

    void checkableWidgetsFollowToggles()
    {
        QGroupBox group;
        group.setCheckable(true);
        // The three widgets start unchecked and their variables start true, so each binding really
        // has to change its widget, and has to do so silently.
        group.setChecked(false);
        QCheckBox check;
        CheckBoxSwitch composite;
        QSignalSpy compositeToggled(&composite, &CheckBoxSwitch::toggled);
        Notifier notifier;
        QSignalSpy modified(&notifier, &Notifier::modified);

        bool groupValue = true;
        bool checkValue = true;
        bool compositeValue = true;
        ControlBinder::bind(groupValue, &group, &notifier);
        ControlBinder::bind(checkValue, &check, &notifier);
        ControlBinder::bind(compositeValue, &composite, &notifier);
        QVERIFY(group.isChecked());
        QVERIFY(check.isChecked());
        QVERIFY(composite.isChecked());
        QCOMPARE(compositeToggled.count(), 0);
        QCOMPARE(modified.count(), 0);

        group.setChecked(false);
        QCOMPARE(groupValue, false);
        check.click();
        QCOMPARE(checkValue, false);
        composite.setChecked(false);
        QCOMPARE(compositeValue, false);
        // One notification per widget, whether the change came from setChecked or from a click.
        QCOMPARE(modified.count(), 3);
    }

    void plainTextEditWritesWholeDocument()
    {
        QPlainTextEdit edit;
        QString value = "line one\nline two";
        ControlBinder::bind(value, &edit, nullptr);
        QCOMPARE(edit.toPlainText(), value);
        edit.setPlainText("replaced");
        QCOMPARE(value, QString("replaced"));
        // Appending starts a new paragraph, which toPlainText returns as a newline.
        edit.appendPlainText("more");
        QCOMPARE(value, QString("replaced\nmore"));
    }

    void bindingKeepsAnEarlierSignalBlock()
    {
        QSpinBox spin;
        // Binding must restore the blocking state it found. Unblocking without regard to it would
        // end a block that the caller still relies on.
        spin.blockSignals(true);
        int value = 4;
        ControlBinder::bind(value, &spin, nullptr);
        QVERIFY(spin.signalsBlocked());
        // The connection was made despite the block and works as soon as the block is lifted.
        spin.blockSignals(false);
        spin.setValue(6);
        QCOMPARE(value, 6);
    }

    void secondBindingWritesBothInOrder()
    {
        QSpinBox spin;
        Notifier notifier;
        QStringList order;
        int first = 1;
        int second = 1;
        // Records both variables at the moment of each notification, which shows how far the
        // writes had got.
        connect(&notifier, &Notifier::modified, this,
            [&]() { order << QString("%1/%2").arg(first).arg(second); });
        ControlBinder::bind(first, &spin, &notifier);
        ControlBinder::bind(second, &spin, &notifier);
        spin.setValue(9);
        // Qt calls slots in the order of connection. The first binding writes and notifies before
        // the second writes, hence "9/1" and then "9/9".
        QCOMPARE(order, QStringList({ "9/1", "9/9" }));
    }

    void modificationOnlyBindingNotifiesUserEdits()
    {
        QLineEdit edit;
        Notifier notifier;
        QSignalSpy modified(&notifier, &Notifier::modified);
        ControlBinder::bindModification(&edit, &notifier);
        edit.setText("code");
        QCOMPARE(modified.count(), 0);
        QTest::keyClicks(&edit, "ab");
        QCOMPARE(modified.count(), 2);

        QLineEdit silent;
        // A null notifier is allowed, and typing must still reach the widget.
        ControlBinder::bindModification(&silent, nullptr);
        QTest::keyClicks(&silent, "ab");
        QCOMPARE(silent.text(), QString("ab"));
    }
};

QTEST_MAIN(TestControlBinder)
#include "tst_controlbinder.moc"
