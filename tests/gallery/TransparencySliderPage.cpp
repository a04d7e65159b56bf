/*
 * Shows five opacity controls that differ in label, orientation, buttons and start value, above
 * one label that lists the signals of the latest change. The constructor builds the rows first and
 * then hands the controls to follow(), which routes their signals into report(). Signals that
 * arrive before the event loop runs again are joined on one line there.
 */
#include "TransparencySliderPage.h"

#include "GalleryPages.h"
#include "Widgets/ColorPicker/TransparencySlider.h"

#include <QFormLayout>
#include <QLabel>
#include <QTimer>

namespace {

// Registers a factory, since this runs before main() and a widget needs a QApplication.
const bool registered
    = GalleryPages::add(70, "Transparency slider", [] { return new TransparencySliderPage; });

TransparencySlider* withValue(TransparencySlider* control, int value)
{
    control->setValue(value);
    return control;
}

} // namespace

TransparencySliderPage::TransparencySliderPage(QWidget* parent)
    : QWidget(parent)
{
    auto* form = new QFormLayout(this);
    // At their own size, as they stand in the colour popup.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    mReport = new QLabel("Change a value to see its signals.", this);

    auto* text = withValue(new TransparencySlider(this), 40);
    form->addRow("Text label:", text);

    auto* icon = withValue(new TransparencySlider(this), 75);
    icon->setLabelMode(TransparencySlider::LabelIcon);
    form->addRow("Icon label:", icon);

    auto* above = withValue(new TransparencySlider(this, Qt::Vertical), 25);
    form->addRow("Label above:", above);

    // As the colour popup shows it.
    auto* bare = withValue(new TransparencySlider(this), 60);
    bare->setLabelMode(TransparencySlider::LabelHidden);
    bare->setSliderButtonSymbols(QAbstractSpinBox::NoButtons);
    bare->setHorizontalAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow("No label, no buttons:", bare);

    auto* undefined = withValue(new TransparencySlider(this), -1);
    form->addRow("Undefined:", undefined);

    form->addRow(QString(), mReport);
    // Connected last, so that signals sent while the start values are set do not replace the hint
    // in the report label.
    for (TransparencySlider* control : { text, icon, above, bare, undefined })
        follow(control);
}

void TransparencySliderPage::follow(TransparencySlider* control)
{
    connect(control, &TransparencySlider::valueChanged, this,
        [this](int value) { report(QString("valueChanged(%1)").arg(value)); });
    connect(
        control, &TransparencySlider::sliderReleased, this, [this] { report("sliderReleased"); });
}

void TransparencySliderPage::report(const QString& signal)
{
    // The signals of one change come together; the next change starts a new line.
    if (mNewChange) {
        mSignals.clear();
        mNewChange = false;
        // The zero timer fires once control is back in the event loop, so valueChanged(50) and
        // sliderReleased sent in one go read "valueChanged(50), sliderReleased". With the page as
        // context, the timer does nothing once the page is gone.
        QTimer::singleShot(0, this, [this] { mNewChange = true; });
    }
    mSignals.append(signal);
    mReport->setText(mSignals.join(", "));
}
