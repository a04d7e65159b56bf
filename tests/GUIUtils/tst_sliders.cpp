/*
 * Checks sliders, spin boxes and the widgets that combine them: ignored wheel turns, delayed and
 * muted reports, number text, and binding to an integer variable. Inner controls are fetched with
 * findChild() and operated by key, click or slider position, while signal spies count what comes
 * out. The flat slider reports after a pause, so its tests run the event loop before counting; the
 * slider and spin box pair is checked right after each change.
 */
#include "Slider.h"
#include "SliderBorder.h"
#include "SliderFlatWidget.h"
#include "SliderSpinBox.h"
#include "SpinBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {

// A form that takes every wheel turn that reaches it.
class WheelCatcher : public QWidget {
public:
    int wheels = 0;

protected:
    // Accepting ends the event's way up through the parents, so each turn that gets here is
    // counted once.
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        event->accept();
    }
};

} // namespace

class TestSliders : public QObject {
    Q_OBJECT

private slots:
    // Fixes the decimal point and digit grouping for widgets made later, so the expected texts
    // hold on a machine with any regional settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void wheelNeverChangesAValue_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("slider") << "Slider";
        QTest::newRow("flat slider") << "SliderFlatWidget";
        QTest::newRow("spin box") << "SpinBox";
        QTest::newRow("spin box text") << "SpinBox text";
        QTest::newRow("slider of slider spin box") << "SliderSpinBox slider";
        QTest::newRow("spin box of slider spin box") << "SliderSpinBox spin box";
    }

    void wheelNeverChangesAValue()
    {
        QFETCH(QString, control);
        WheelCatcher form;
        auto* layout = new QHBoxLayout(&form);
        QWidget* target = nullptr;
        QAbstractSlider* slider = nullptr;
        QAbstractSpinBox* spin = nullptr;
        if (control == "Slider") {
            slider = new Slider(Qt::Horizontal, &form);
            target = slider;
        } else if (control == "SliderFlatWidget") {
            auto* flat = new SliderFlatWidget(&form, true);
            // The outer widget is just a frame here; the wheel is aimed at the slider inside.
            target = slider = flat->findChild<Slider*>();
        } else if (control.startsWith("SpinBox")) {
            auto* box = new SpinBox(&form);
            spin = box;
            // The text field is a child of the spin box, so this turn must get past both before it
            // reaches the form.
            target = control.endsWith("text") ? static_cast<QWidget*>(box->findChild<QLineEdit*>())
                                              : box;
        } else {
            // Left for the two names beginning with "SliderSpinBox", which the
            // startsWith("SpinBox") check above does not match.
            auto* pair = new SliderSpinBox(&form);
            slider = pair->findChild<Slider*>();
            spin = pair->findChild<SpinBox*>();
            target = control.endsWith("slider") ? static_cast<QWidget*>(slider) : spin;
        }
        QVERIFY(target);
        // Adding an inner control to this layout makes the form its parent, so a wheel it ignores
        // goes directly to the counting form.
        layout->addWidget(slider ? static_cast<QWidget*>(slider) : spin);
        if (slider) {
            // Away from both ends of the range, so a turn that did take effect would show in the
            // value.
            slider->setValue(50);
        }
        if (auto* box = qobject_cast<QDoubleSpinBox*>(spin)) {
            box->setValue(50);
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        const QPointF inside(target->width() / 2.0, target->height() / 2.0);
        // A delta of 120 is one notch of a common mouse wheel, turned upwards over the middle of
        // the target.
        QWheelEvent wheel(inside, target->mapToGlobal(inside.toPoint()), QPoint(), QPoint(0, 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Qt offers only a wheel from the window system to the parents, so it must look like one.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // Called directly because sendEvent() would clear the spontaneous mark again.
        QApplication::instance()->notify(target, &wheel);

        QCOMPARE(form.wheels, 1);
        if (slider) {
            QCOMPARE(slider->value(), 50);
        }
        if (auto* box = qobject_cast<QDoubleSpinBox*>(spin)) {
            QCOMPARE(box->value(), 50.0);
        }
    }

    void flatSliderReportsOnceAfterTheLastMove()
    {
        SliderFlatWidget flat(nullptr, true);
        flat.setRange(0, 100);
        flat.show();
        QVERIFY(QTest::qWaitForWindowExposed(&flat));
        auto* slider = flat.findChild<Slider*>();
        QVERIFY(slider);
        QSignalSpy reported(&flat, &SliderFlatWidget::valueChanged);

        QElapsedTimer sinceLastMove;
        for (int i = 0; i < 10; ++i) {
            // Each press adds one step of 1, and the 10 ms gaps are shorter than the pause, so ten
            // moves should end in one report of 10.
            QTest::keyClick(slider, Qt::Key_Right);
            sinceLastMove.start();
            QTest::qWait(10);
        }
        QCOMPARE(flat.value(), 10);
        QCOMPARE(reported.count(), 0);
        QVERIFY(reported.wait(1000));
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY2(
            sinceLastMove.elapsed() >= 180, qPrintable(QString::number(sinceLastMove.elapsed())));
        // Time for a surplus report to arrive before the final count.
        QTest::qWait(300);
        QCOMPARE(reported.count(), 1);
        QCOMPARE(reported.at(0).at(0).toInt(), 10);
    }

    void mutedSettersEmitNothing()
    {
        SliderFlatWidget flat;
        QSignalSpy flatReported(&flat, &SliderFlatWidget::valueChanged);
        flat.setMutedValue(40);
        QCOMPARE(flat.value(), 40);

        Slider slider(Qt::Horizontal);
        QSignalSpy sliderChanged(&slider, &QSlider::valueChanged);
        slider.setValueMuted(30);
        QCOMPARE(slider.value(), 30);

        SpinBox spin;
        QSignalSpy spinChanged(&spin, qOverload<double>(&QDoubleSpinBox::valueChanged));
        QSignalSpy spinModified(&spin, &SpinBox::modified);
        spin.setValueMuted(20);
        QCOMPARE(spin.value(), 20.0);

        SliderSpinBox pair;
        QSignalSpy pairModified(&pair, &SliderSpinBox::modified);
        pair.setValueMuted(10);
        QCOMPARE(pair.value(), 10);
        // Muting must silence the signals, not the link between the two halves: both controls show
        // the new value.
        QCOMPARE(pair.findChild<Slider*>()->value(), 10);
        QCOMPARE(pair.findChild<SpinBox*>()->value(), 10.0);

        // The flat slider would report late, so counting right after the setters would prove
        // nothing about it.
        QTest::qWait(300);
        QCOMPARE(flatReported.count(), 0);
        QCOMPARE(sliderChanged.count(), 0);
        QCOMPARE(spinChanged.count() + spinModified.count(), 0);
        QCOMPARE(pairModified.count(), 0);
    }

    void endRingsJumpToTheEnds()
    {
        SliderFlatWidget plain;
        // Without the second argument there is just the slider; with it, a ring stands on each
        // side, which makes three layout items.
        QCOMPARE(plain.layout()->count(), 1);
        QVERIFY(plain.findChildren<SliderBorder*>().isEmpty());

        SliderFlatWidget flat(nullptr, true);
        flat.setRange(5, 60);
        flat.setMutedValue(30);
        QCOMPARE(flat.layout()->count(), 3);
        auto* minimum = qobject_cast<SliderBorder*>(flat.layout()->itemAt(0)->widget());
        auto* maximum = qobject_cast<SliderBorder*>(flat.layout()->itemAt(2)->widget());
        QVERIFY(minimum && maximum);
        QCOMPARE(minimum->size(), QSize(14, 14));
        QSignalSpy reported(&flat, &SliderFlatWidget::valueChanged);

        maximum->click();
        QCOMPARE(flat.value(), 60);
        // Waiting between the clicks keeps them apart: two jumps within one pause would be
        // reported once, with the last value.
        QVERIFY(reported.wait(1000));
        minimum->click();
        QCOMPARE(flat.value(), 5);
        QVERIFY(reported.wait(1000));
        QCOMPARE(reported.count(), 2);
        QCOMPARE(reported.at(0).at(0).toInt(), 60);
        QCOMPARE(reported.at(1).at(0).toInt(), 5);
    }

    void ringIsPaintedAroundAnEmptyCentre()
    {
        // Size 12 in a 14-pixel button: outer square from 1 to 13, inner from 4 to 10.
        SliderBorder ring(nullptr, Qt::red, 12);
        const QImage image = ring.grab().toImage();
        // The ring covers pixels 1 to 12 except for the hole from 4 to 9. So (3, 3) is the last
        // pixel of the ring on the diagonal, (4, 4) the first of the hole, and (0, 0) lies
        // outside.
        QCOMPARE(image.pixelColor(1, 7), QColor(Qt::red));
        QCOMPARE(image.pixelColor(3, 3), QColor(Qt::red));
        QCOMPARE(image.pixelColor(12, 12), QColor(Qt::red));
        QVERIFY(image.pixelColor(7, 7) != QColor(Qt::red));
        QVERIFY(image.pixelColor(4, 4) != QColor(Qt::red));
        QVERIFY(image.pixelColor(0, 0) != QColor(Qt::red));
    }

    void spinBoxTextHasNoExponentOverAWideRange_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("no decimals") << 0 << 12.6 << "13";
        QTest::newRow("one decimal") << 1 << 12.34 << "12.3";
        // Trailing zeros are dropped, although two decimals are allowed.
        QTest::newRow("negative large value") << 2 << -4321.0 << "-4321";
        // No double is exactly 1e25; the digits are those of the nearest one, written out in full.
        QTest::newRow("1e25 in full") << 3 << 1e25 << "10000000000000000905969664";
        QTest::newRow("-1e25 in full") << 3 << -1e25 << "-10000000000000000905969664";
        QTest::newRow("the maximum") << 3 << 1e30 << "1000000000000000019884624838656";
        QTest::newRow("the minimum") << 3 << -1e30 << "-1000000000000000019884624838656";
        // One more than the largest signed 64-bit integer, so the text cannot be made by way of
        // that type. The 2^64 row does the same for the unsigned one.
        QTest::newRow("2^63") << 3 << 9223372036854775808.0 << "9223372036854775808";
        QTest::newRow("-2^63") << 3 << -9223372036854775808.0 << "-9223372036854775808";
        QTest::newRow("2^64") << 3 << 18446744073709551616.0 << "18446744073709551616";
        // With three decimals the box holds 12.346 but shows three significant digits.
        QTest::newRow("significant digits") << 3 << 12.3456 << "12.3";
        QTest::newRow("a fraction") << 3 << 0.5 << "0.5";
        QTest::newRow("zero") << 3 << 0.0 << "0";
        // Whole digits are not cut to three: 12345.6 becomes 12346, not 12300.
        QTest::newRow("large value rounded") << 3 << 12345.6 << "12346";
        // Rounded to two decimals this is 100000.00, one digit longer than the value before
        // rounding.
        QTest::newRow("rounding up a digit") << 2 << 99999.996 << "100000";
        QTest::newRow("smallest step of 3 decimals") << 3 << 0.001 << "0.001";
        QTest::newRow("1e-4 in places") << 6 << 0.0001 << "0.0001";
        QTest::newRow("below 1e-4 in places") << 6 << 0.00001 << "0.00001";
        QTest::newRow("negative below 1e-4") << 6 << -0.000012 << "-0.000012";
        QTest::newRow("smallest step of 8 decimals") << 8 << 0.00000001 << "0.00000001";
    }

    void spinBoxTextHasNoExponentOverAWideRange()
    {
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(QString, text);
        SpinBox spin;
        // The range and the decimals come before the value, since setValue() clamps and rounds to
        // whatever is set at that moment.
        spin.setRange(-1e30, 1e30);
        spin.setDecimals(decimals);
        spin.setValue(value);
        QCOMPARE(spin.text(), text);
        // The field takes its own text back.
        QString shown = spin.text();
        int position = 0;
        // validate() takes both arguments by reference and may change them, hence the named
        // variables.
        QCOMPARE(spin.validate(shown, position), QValidator::Acceptable);
    }

    void returnOnUnchangedTextKeepsTheValue_data()
    {
        QTest::addColumn<double>("value");
        // Shown as 12.3 while 12.346 is held, so reading the text back on Return would lose
        // digits.
        QTest::newRow("fewer digits shown") << 12.3456;
        QTest::newRow("large value") << 12345.6;
    }

    void returnOnUnchangedTextKeepsTheValue()
    {
        QFETCH(double, value);
        SpinBox spin;
        spin.setRange(-1e9, 1e9);
        spin.setDecimals(3);
        // The suffix is part of the displayed text, so it has to be coped with when Return is
        // handled.
        spin.setSuffix(" kg");
        spin.setValue(value);
        // The value after rounding to three decimals, for example 12.346; the raw 12.3456 would
        // not compare equal.
        const double stored = spin.value();
        spin.show();
        QVERIFY(QTest::qWaitForWindowExposed(&spin));
        QSignalSpy modified(&spin, &SpinBox::modified);

        QTest::keyClick(&spin, Qt::Key_Return);
        QCOMPARE(spin.value(), stored);
        QCOMPARE(modified.count(), 0);

        // An edited text is read as typed.
        spin.selectAll();
        // selectAll() leaves the suffix out, so typing replaces the number and " kg" stays.
        QTest::keyClicks(&spin, "7.25");
        QTest::keyClick(&spin, Qt::Key_Return);
        QCOMPARE(spin.value(), 7.25);
        QVERIFY(modified.count() > 0);
    }

    void syncShowsTheVariableAndWritesEveryChangeBack()
    {
        // Declared before the widget so that it outlives it: after sync() the widget writes
        // through this pointer.
        int variable = 40;
        SliderSpinBox pair;
        auto* slider = pair.findChild<Slider*>();
        auto* spin = pair.findChild<SpinBox*>();
        QSignalSpy modified(&pair, &SliderSpinBox::modified);
        pair.sync(&variable);
        QCOMPARE(slider->value(), 40);
        QCOMPARE(spin->value(), 40.0);
        QCOMPARE(pair.value(), 40);
        // Binding fills both controls but is not a change by the user, so it is not announced.
        QCOMPARE(modified.count(), 0);

        slider->setSliderPosition(55);
        QCOMPARE(variable, 55);
        QCOMPARE(spin->value(), 55.0);
        // Exactly one signal: the spin box following the slider must not count as a second change.
        QCOMPARE(modified.count(), 1);

        // One step up from 55, this time from the other control, to check the opposite direction.
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(variable, 56);
        QCOMPARE(slider->value(), 56);
        QCOMPARE(modified.count(), 2);

        pair.setSuffix(" %");
        QCOMPARE(spin->suffix(), QString(" %"));
    }

    void syncNeverRewritesTheVariable_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("shown");
        QTest::newRow("inside the range") << 40 << 40;
        QTest::newRow("the top of the range") << 99 << 99;
        // The controls can show at most 99, but the variable has to stay at 150 until the user
        // changes something.
        QTest::newRow("above the range") << 150 << 99;
        QTest::newRow("below the range") << -5 << 0;
    }

    void syncNeverRewritesTheVariable()
    {
        QFETCH(int, held);
        QFETCH(int, shown);
        SliderSpinBox pair;
        auto* slider = pair.findChild<Slider*>();
        auto* spin = pair.findChild<SpinBox*>();
        // One range for both controls, whole numbers as the bound variable.
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 99);
        QCOMPARE(spin->minimum(), 0.0);
        QCOMPARE(spin->maximum(), 99.0);

        int variable = held;
        QSignalSpy modified(&pair, &SliderSpinBox::modified);
        pair.sync(&variable);
        QCOMPARE(variable, held);
        // The value comes from the variable and not from the controls, so it may lie outside the
        // range they show.
        QCOMPARE(pair.value(), held);
        QCOMPARE(slider->value(), shown);
        QCOMPARE(spin->value(), double(shown));
        QCOMPARE(modified.count(), 0);

        // The user's next change is written as usual.
        slider->setSliderPosition(shown == 0 ? 1 : shown - 1);
        // The slider moves one step from what it shows, so that it really changes: 150 shown as 99
        // turns into 98, and -5 shown as 0 turns into 1.
        QCOMPARE(variable, slider->value());
        QCOMPARE(spin->value(), double(variable));
        QCOMPARE(modified.count(), 1);
    }

    void withoutVariableTheWidgetKeepsItsOwnValue()
    {
        SliderSpinBox pair;
        QCOMPARE(pair.value(), 0);
        auto* slider = pair.findChild<Slider*>();
        slider->setSliderPosition(30);
        QCOMPARE(pair.value(), 30);

        // A null variable binds nothing: changes still land in the widget's own value.
        QSignalSpy modified(&pair, &SliderSpinBox::modified);
        pair.sync(nullptr);
        // Passing null leaves the 30 set before in place and emits nothing.
        QCOMPARE(pair.value(), 30);
        QCOMPARE(modified.count(), 0);
        // Must reach both controls: the slider could not go to 150 within the default maximum of
        // 99, nor could the spin box follow it.
        pair.setRange(0, 200);
        QCOMPARE(pair.findChild<SpinBox*>()->maximum(), 200.0);
        slider->setSliderPosition(150);
        QCOMPARE(pair.value(), 150);
        QCOMPARE(modified.count(), 1);
    }
};

QTEST_MAIN(TestSliders)
#include "tst_sliders.moc"
