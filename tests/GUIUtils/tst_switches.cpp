/*
 * Shows switch widgets on screen, drives them by call or by mouse click, and checks their signals,
 * their knob offset and the colour of the pixel under the knob. The tests share one global, the
 * accent colour, which is set before a test and cleared after it. SwitchButton slides after a
 * click and reports when the slide is over, while SwitchButton2 follows its checked state at once.
 * The last tests cover a check box with a muted setter and a composite that pairs a label with a
 * SwitchButton.
 */
#include "ColorUtils.h"
#include "Widgets/Controls/CheckBox.h"
#include "Widgets/Controls/CheckBoxSwitch.h"
#include "Widgets/Controls/SwitchButton.h"
#include "Widgets/Controls/SwitchButton2.h"
#include "Widgets/Label/Label.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QColor ACCENT(200, 0, 0);

// grab() paints the widget into a pixmap, so a check sees the current state without waiting for a
// repaint. x and y count image pixels, which equal widget coordinates at a device pixel ratio of
// 1.
QColor pixel(QWidget* widget, int x, int y)
{
    return widget->grab().toImage().pixelColor(x, y);
}

// Shown at its size hint, so that the knob positions are those of the hint.
template <typename Switch> void showAtHint(Switch& button)
{
    button.resize(button.sizeHint());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
}

} // namespace

class TestSwitches : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and each data row, so the accent
    // colour does not carry over into the next one.
    void init() { ColorUtils::setCurrentAppleAccentColor(ACCENT); }
    void cleanup() { ColorUtils::setCurrentAppleAccentColor(QColor()); }

    void setCheckedMovesWithoutAnimationOrStateSignals()
    {
        SwitchButton button;
        showAtHint(button);
        QCOMPARE(button.sizeHint(), QSize(32, 19));
        // The knob centre lies 3 to the right of the offset: 6 puts it at x = 9 and 19 puts it at
        // x = 22, where the pixel checks look.
        QCOMPARE(button.offset(), 6);
        QSignalSpy toggled(&button, &SwitchButton::toggled);
        QSignalSpy changed(&button, &SwitchButton::stateChanged);
        QSignalSpy edited(&button, &SwitchButton::stateEdited);

        button.setChecked(true);
        QCOMPARE(button.offset(), 19);
        QVERIFY(button.isChecked());
        QVERIFY(button.visualSwitch());
        QCOMPARE(toggled.count(), 1);
        QTest::qWait(120);
        QCOMPARE(button.offset(), 19);
        QCOMPARE(changed.count() + edited.count(), 0);

        // Already shown: not even the base setChecked runs.
        button.setState(true);
        QCOMPARE(toggled.count(), 1);

        // Unchecking by program changes the state and the knob colour at once, but the offset
        // stays at 19 until updateApparenceAccordingState() brings the knob back to 6.
        button.setChecked(false);
        QVERIFY(!button.isChecked());
        QCOMPARE(button.offset(), 19);
        QCOMPARE(pixel(&button, 22, 9), QColor("#d5d5d5"));
        QCOMPARE(toggled.count(), 2);

        button.updateApparenceAccordingState();
        // stateChanged comes after stateEdited, so once it has arrived the edited spy already
        // holds its entry. wait() sees just the signals that arrive while it runs, so the slide
        // must still be going on here.
        QVERIFY(changed.wait(1000));
        QCOMPARE(button.offset(), 6);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0).toBool(), false);
    }

    void userFlipSlidesThenReports()
    {
        SwitchButton button;
        showAtHint(button);
        QStringList order;
        // Both signals write to one list because their order matters, which two separate spies
        // would not show. arg() turns the bool into a number, so true gives "edited 1".
        connect(&button, &SwitchButton::stateEdited, this,
            [&](bool on) { order << QString("edited %1").arg(on); });
        connect(&button, &SwitchButton::stateChanged, this,
            [&](bool on) { order << QString("changed %1").arg(on); });
        QSignalSpy toggled(&button, &SwitchButton::toggled);

        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(button.isChecked());
        QCOMPARE(toggled.count(), 1);
        QVERIFY(order.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(order, QStringList({ "edited 1", "changed 1" }), 1000);
        QCOMPARE(button.offset(), 19);
        QCOMPARE(pixel(&button, 22, 9), ACCENT);

        // Two flips within one slide: only the last one reports.
        order.clear();
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(order, QStringList({ "edited 1", "changed 1" }), 1000);
        // The state goes on, off, on, so a single pair for "on" is expected. The extra wait gives
        // a late pair from the first click time to turn up and break the count of 2.
        QTest::qWait(100);
        QCOMPARE(order.count(), 2);
        QVERIFY(button.isChecked());
        QCOMPARE(button.offset(), 19);
    }

    void paintingFollowsStateAndEnabled_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QPoint>("knobCentre");
        QTest::addColumn<QColor>("knob");
        QTest::newRow("off") << false << true << QPoint(9, 9) << QColor("#d5d5d5");
        QTest::newRow("on") << true << true << QPoint(22, 9) << ACCENT;
        // The disabled rows share one colour, so the place of the knob alone tells them apart: x =
        // 9 for off, x = 22 for on.
        QTest::newRow("disabled off") << false << false << QPoint(9, 9) << QColor("#BDBDBD");
        QTest::newRow("disabled on") << true << false << QPoint(22, 9) << QColor("#BDBDBD");
    }

    void paintingFollowsStateAndEnabled()
    {
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        QFETCH(QPoint, knobCentre);
        QFETCH(QColor, knob);
        SwitchButton button;
        showAtHint(button);
        button.setChecked(checked);
        button.setEnabled(enabled);
        QCOMPARE(pixel(&button, knobCentre.x(), knobCentre.y()), knob);
    }

    void colourOfCallerLastsUntilPaint()
    {
        SwitchButton button;
        button.setColorDominant(Qt::blue);
        // Read before the widget is shown, while blue is still in place; once the checked switch
        // has been drawn, the brush holds ACCENT.
        QCOMPARE(button.brush().color(), QColor(Qt::blue));
        showAtHint(button);
        button.setChecked(true);
        QCOMPARE(pixel(&button, 22, 9), ACCENT);
        QCOMPARE(button.brush().color(), ACCENT);
    }

    void simpleSwitchFollowsCheckedState()
    {
        SwitchButton2 button;
        QCOMPARE(button.sizeHint(), QSize(38, 22));
        showAtHint(button);
        QSignalSpy toggled(&button, &SwitchButton2::toggled);

        // Offset and centre differ by 3 here too: 8 is sampled at x = 11 and 22 at x = 25.
        QCOMPARE(button.offset(), 8);
        QCOMPARE(button.brush().color(), QColor(Qt::black));
        QCOMPARE(pixel(&button, 11, 11), QColor("#d5d5d5"));

        button.setCheckedSilently(true);
        QVERIFY(button.isChecked());
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(button.offset(), 22);
        QCOMPARE(pixel(&button, 25, 11), ACCENT);

        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(!button.isChecked());
        QCOMPARE(toggled.count(), 1);
        button.setChecked(true);
        QCOMPARE(toggled.count(), 2);

        // The knob's place follows the checked state, so asking for 3 has no effect and 22 is
        // still reported.
        button.setOffset(3);
        QCOMPARE(button.offset(), 22);
    }

    void invertedSimpleSwitchDrawsOnWhileUnchecked()
    {
        SwitchButton2 button;
        showAtHint(button);
        // Inversion leaves isChecked() alone and flips what is drawn: unchecked now gives
        // virtualIsChecked() true and the knob at x = 25.
        button.setInverseState();
        QVERIFY(!button.isChecked());
        QVERIFY(button.virtualIsChecked());
        QCOMPARE(button.brushCursor().color(), ACCENT);
        QCOMPARE(pixel(&button, 25, 11), ACCENT);
        button.setEnabled(false);
        QCOMPARE(pixel(&button, 25, 11), QColor("#BDBDBD"));
    }

    void checkBoxReportsEveryChangeButMuted()
    {
        CheckBox box("Option");
        QSignalSpy modified(&box, &CheckBox::modified);
        box.setCheckedMuted(true);
        QVERIFY(box.isChecked());
        QCOMPARE(modified.count(), 0);
        // A change by program emits modified just as a click does, so code that must not notify
        // listeners needs setCheckedMuted().
        box.setChecked(false);
        QCOMPARE(modified.count(), 1);
        box.click();
        QCOMPARE(modified.count(), 2);
    }

    void composedSwitchTextsAndColours()
    {
        CheckBoxSwitch composite;
        auto* label = composite.findChild<Label*>();
        QVERIFY(label);
        QVERIFY(label->isClickable());
        QVERIFY(label->wordWrap());
        composite.setColorDominant(Qt::blue);

        // With a single text, the colour alone shows the state: grey while off, the dominant
        // colour while on.
        composite.setText("A");
        QCOMPARE(label->text(), QString("A"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::gray));
        composite.setChecked(true);
        QCOMPARE(label->text(), QString("A"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));

        composite.setPredefinedResponsiveText();
        QCOMPARE(label->text(), QString("Depends of screen"));
        composite.setChecked(false);
        QCOMPARE(label->text(), QString("Same on all screens"));
    }

    void clickingTheLabelTogglesOnce()
    {
        CheckBoxSwitch composite;
        composite.setText("On", "Off");
        composite.show();
        QVERIFY(QTest::qWaitForWindowExposed(&composite));
        auto* label = composite.findChild<Label*>();
        auto* button = composite.findChild<SwitchButton*>();
        QSignalSpy toggled(&composite, &CheckBoxSwitch::toggled);
        QSignalSpy edited(button, &SwitchButton::stateEdited);

        // A count of 1 shows that label and button do not both flip the switch, which would leave
        // it unchecked after two signals.
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(composite.isChecked());
        QCOMPARE(label->text(), QString("On"));
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), true);
        QVERIFY(edited.wait(1000));
        QCOMPARE(edited.at(0).at(0).toBool(), true);

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!composite.isChecked());
        QCOMPARE(label->text(), QString("Off"));
        QCOMPARE(toggled.count(), 2);
    }
};

QTEST_MAIN(TestSwitches)
#include "tst_switches.moc"
