/*
 * Checks TransparencySlider, a control that keeps a label, a CustomSlider and a spin box in step
 * on a value from 0 to 100. The tests reach the inner widgets with findChild(), change the value
 * through one of them or through setValue(), and compare the exact order of the signals the
 * control sends. A change made in one place travels through the other widgets and is announced
 * more than once, and these repeats are part of what is expected. -1 is a special input that shows
 * an undefined value without any signal. Other tests cover the label modes, the layout for each
 * orientation and the size.
 */
#include "Widgets/ColorPicker/CustomSlider.h"
#include "Widgets/ColorPicker/TransparencySlider.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include "Screenshots.h"

namespace {

// The control's two signals in the order they came.
class SignalLog {
public:
    // Records what comes after its construction, so tests that need a starting value set it first.
    // The lambdas hold this, so the log must stay where it is, uncopied, and be alive whenever the
    // control emits.
    explicit SignalLog(TransparencySlider* control)
    {
        QObject::connect(control, &TransparencySlider::valueChanged, control,
            [this](int value) { entries.append(QString("valueChanged(%1)").arg(value)); });
        QObject::connect(control, &TransparencySlider::sliderReleased, control,
            [this] { entries.append("sliderReleased"); });
    }
    QStringList entries;
};

// Asks the style where it draws the handle, since that differs between platforms. The option is
// filled by hand because QSlider::initStyleOption() is protected; a changed value or size needs a
// new call.
QPoint handleCentre(QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.subControls = QStyle::SC_All;
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& position)
{
    // Follows Qt's convention: button is the one that caused the event, none for a move, while
    // held is the state after the event, so a release no longer contains the left button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, held, Qt::NoModifier);
    // Delivered synchronously, so the log is complete when this returns.
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestTransparencySlider : public QObject {
    Q_OBJECT

private slots:
    void startsAtZeroPercentWithItsLabel()
    {
        TransparencySlider control;
        auto* spin = control.findChild<QSpinBox*>();
        auto* label = control.findChild<QLabel*>();
        QVERIFY(spin && label);
        QCOMPARE(control.value(), 0);
        QCOMPARE(spin->text(), QString("0%"));
        QCOMPARE(label->text(), QString("Opacity"));
        QCOMPARE(control.labelMode(), TransparencySlider::LabelText);
        QCOMPARE(control.orientation(), Qt::Horizontal);
        QVERIFY(control.sliderIsVisible());
    }

    // The colour frame relies on these sequences, doubled signals included.
    void signalSequenceOfEachWayToChangeTheValue_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("expected");
        // The control sends sliderReleased here although no mouse is involved: a moved slider
        // counts as a finished change.
        QTest::newRow("slider moved")
            << "slider" << QStringList { "valueChanged(30)", "sliderReleased", "valueChanged(30)" };
        // The spin box and then the slider each report the new value back.
        QTest::newRow("value set by program")
            << "setValue"
            << QStringList { "valueChanged(30)", "valueChanged(30)", "sliderReleased",
                   "valueChanged(30)" };
        QTest::newRow("spin box confirmed with Return")
            << "spin box"
            << QStringList { "valueChanged(30)", "valueChanged(30)", "sliderReleased" };
        // setValue() announces even an unchanged value, but the inner widgets have nothing to
        // report, so one entry remains out of the four above.
        QTest::newRow("value set to the shown value")
            << "setValue same" << QStringList { "valueChanged(0)" };
    }

    void signalSequenceOfEachWayToChangeTheValue()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, expected);
        TransparencySlider control;
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        auto* slider = control.findChild<CustomSlider*>();
        auto* spin = control.findChild<QSpinBox*>();
        QVERIFY(slider && spin);
        SignalLog log(&control);

        if (way == "slider") {
            // Moves the inner slider without a press or release, as a program or a key would.
            slider->setSliderPosition(30);
        } else if (way == "setValue") {
            control.setValue(30);
        } else if (way == "setValue same") {
            control.setValue(0);
        } else {
            QLineEdit* edit = spin->findChild<QLineEdit*>();
            QVERIFY(edit);
            spin->setFocus();
            // With the shown "0%" selected, the typed 30 replaces it instead of being added to its
            // digits.
            edit->selectAll();
            QTest::keyClicks(edit, "30");
            // Without keyboard tracking, typing alone reports nothing.
            QCOMPARE(log.entries, QStringList());
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QCOMPARE(log.entries, expected);
        // The "same" case sets the 0 the control starts with; the other ways end at 30.
        const int value = way == "setValue same" ? 0 : 30;
        QCOMPARE(control.value(), value);
        QCOMPARE(spin->text(), QString("%1%").arg(value));
    }

    void mouseOnTheSliderReportsEachRelease()
    {
        TransparencySlider control;
        control.resize(300, 40);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        auto* slider = control.findChild<CustomSlider*>();
        QVERIFY(slider);
        SignalLog log(&control);

        // A click on the handle changes nothing and still counts as the user's.
        const QPoint handle = handleCentre(slider);
        sendMouse(slider, QEvent::MouseButtonPress, handle);
        sendMouse(slider, QEvent::MouseButtonRelease, handle);
        QCOMPARE(log.entries, QStringList({ "sliderReleased" }));
        QCOMPARE(control.value(), 0);

        // The click left the value at 0, so the handle has not moved and its centre can be used
        // again for the drag.
        log.entries.clear();
        sendMouse(slider, QEvent::MouseButtonPress, handle);
        sendMouse(slider, QEvent::MouseMove, handle + QPoint(slider->width() / 2, 0));
        sendMouse(slider, QEvent::MouseButtonRelease, handle + QPoint(slider->width() / 2, 0));
        const int moved = control.value();
        // How far half the width takes the value depends on the style, so the test asks for any
        // rise and builds the expected entries from the value reached.
        QVERIFY(moved > 0);
        const QString change = QString("valueChanged(%1)").arg(moved);
        // The first three entries are those of a plain slider move; the last sliderReleased comes
        // from letting go of the button.
        QCOMPARE(log.entries, QStringList({ change, "sliderReleased", change, "sliderReleased" }));
    }

    void undefinedValueShowsHashAndStaysQuiet()
    {
        TransparencySlider control;
        control.setValue(55);
        auto* spin = control.findChild<QSpinBox*>();
        auto* slider = control.findChild<CustomSlider*>();
        SignalLog log(&control);
        // Watches the inner slider itself: it goes from 55 to 100 without a signal, so the silence
        // does not come from the control alone.
        QSignalSpy sliderValues(slider, &QSlider::valueChanged);

        control.setValue(-1);
        QCOMPARE(spin->text(), QString("#100"));
        QCOMPARE(slider->value(), 100);
        // value() gives 100 for undefined as well as for a real 100, so just the "#" in place of
        // the "%" tells them apart.
        QCOMPARE(control.value(), 100);
        QCOMPARE(log.entries, QStringList());
        QCOMPARE(sliderValues.count(), 0);

        // A normal value brings the "%" back and is announced in full again, so the silence of -1
        // does not last.
        control.setValue(40);
        QCOMPARE(spin->text(), QString("40%"));
        QCOMPARE(log.entries,
            QStringList(
                { "valueChanged(40)", "valueChanged(40)", "sliderReleased", "valueChanged(40)" }));
    }

    // From 40%: a value outside 0-100 is clamped, -1 stays "undefined", and only values the
    // control holds are announced.
    void setValueKeepsTheValueInRange_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("expected");
        // The four entries of a value set by program. They hold for these rows because each one
        // ends on a value other than the starting 40; setting 40 again would give a single entry.
        const auto changedTo = [](int v) {
            const QString change = QString("valueChanged(%1)").arg(v);
            return QStringList { change, change, "sliderReleased", change };
        };
        QTest::newRow("150 is clamped to 100") << 150 << 100 << "100%" << changedTo(100);
        // -1 is matched exactly, before any clamping: -7 becomes 0 and is announced as 0, while -1
        // becomes a silent 100.
        QTest::newRow("-7 is clamped to 0") << -7 << 0 << "0%" << changedTo(0);
        QTest::newRow("-1 is undefined") << -1 << 100 << "#100" << QStringList();
        QTest::newRow("0") << 0 << 0 << "0%" << changedTo(0);
        QTest::newRow("100") << 100 << 100 << "100%" << changedTo(100);
        QTest::newRow("50") << 50 << 50 << "50%" << changedTo(50);
    }

    void setValueKeepsTheValueInRange()
    {
        QFETCH(int, set);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(QStringList, expected);
        TransparencySlider control;
        // Set before the log exists, so its own signals are not recorded.
        control.setValue(40);
        auto* spin = control.findChild<QSpinBox*>();
        auto* slider = control.findChild<CustomSlider*>();
        QVERIFY(spin && slider);
        SignalLog log(&control);

        control.setValue(set);
        QCOMPARE(log.entries, expected);
        QCOMPARE(control.value(), value);
        QCOMPARE(slider->value(), value);
        QCOMPARE(spin->value(), value);
        QCOMPARE(spin->text(), shown);
    }

    void labelModes()
    {
        TransparencySlider control;
        auto* label = control.findChild<QLabel*>();
        control.setLabelMode(TransparencySlider::LabelIcon);
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
        // An icon has no words, so the tooltip takes over the text; going back to LabelText below
        // must clear it again.
        QCOMPARE(label->toolTip(), QString("Opacity"));
        // isHidden() tells what was asked of the label itself. isVisible() would be false here in
        // any mode, because the control has not been shown.
        QVERIFY(!label->isHidden());

        control.setLabelMode(TransparencySlider::LabelHidden);
        QVERIFY(label->isHidden());
        QCOMPARE(control.labelMode(), TransparencySlider::LabelHidden);

        control.setLabelMode(TransparencySlider::LabelText);
        QCOMPARE(label->text(), QString("Opacity"));
        QCOMPARE(label->toolTip(), QString());
        QVERIFY(!label->isHidden());
    }

    void orientationPlacesTheLabel_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("boxDirection");
        QTest::newRow("horizontal")
            << Qt::Horizontal << Qt::LeftToRight << int(QBoxLayout::LeftToRight);
        QTest::newRow("horizontal, right to left")
            << Qt::Horizontal << Qt::RightToLeft << int(QBoxLayout::RightToLeft);
        QTest::newRow("vertical") << Qt::Vertical << Qt::LeftToRight
                                  << int(QBoxLayout::TopToBottom);
    }

    void orientationPlacesTheLabel()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, boxDirection);
        // The control picks its box direction while it is constructed, so the application
        // direction is switched just around that line and put back at once, before a failing check
        // could leave it reversed for later tests.
        QApplication::setLayoutDirection(direction);
        TransparencySlider control(nullptr, orientation);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        auto* box = qobject_cast<QBoxLayout*>(control.layout());
        QVERIFY(box);
        QCOMPARE(int(box->direction()), boxDirection);
        QCOMPARE(control.orientation(), orientation);

        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        const QRect label = control.findChild<QLabel*>()->geometry();
        const QRect slider = control.findChild<CustomSlider*>()->geometry();
        // Spaces and commas are taken out of the row name to make a plain file name: "horizontal,
        // right to left" gives transparency_slider_horizontal_right_to_left.
        TestSupport::saveScreenshot(control,
            QString("transparency_slider_%1")
                .arg(QTest::currentDataTag())
                .replace(' ', '_')
                .remove(','));
        // Vertical puts the label above the slider. Horizontal accepts either side, since the
        // layout direction decides which one it is.
        if (orientation == Qt::Vertical)
            QVERIFY(label.bottom() <= slider.top());
        else
            QVERIFY(label.right() <= slider.left() || slider.right() <= label.left());
    }

    void minimumHeightIsAtLeast25()
    {
        TransparencySlider control;
        // Without the label and the spin box buttons, less is left to give the control its height,
        // and the minimum of 25 must still hold.
        control.setLabelMode(TransparencySlider::LabelHidden);
        control.setSliderButtonSymbols(QAbstractSpinBox::NoButtons);
        QCOMPARE(control.sliderButtonSymbols(), QAbstractSpinBox::NoButtons);
        QVERIFY(control.minimumSizeHint().height() >= 25);
    }

    void sliderVisibilityAndAttributes()
    {
        TransparencySlider control;
        auto* slider = control.findChild<CustomSlider*>();
        // Its own visibility, before the control is shown.
        QVERIFY(control.sliderIsVisible());
        control.setSliderVisible(false);
        QVERIFY(!control.sliderIsVisible());

        // Set on the control, the attribute must reach the inner slider as well, so that both use
        // the small size.
        control.setAttribute(Qt::WA_MacSmallSize, true);
        QVERIFY(control.testAttribute(Qt::WA_MacSmallSize));
        QVERIFY(slider->testAttribute(Qt::WA_MacSmallSize));
    }
};

QTEST_MAIN(TestTransparencySlider)
#include "tst_transparencyslider.moc"
