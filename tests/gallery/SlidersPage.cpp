/*
 * Builds a gallery page with one form row per value widget, all wired in the constructor. Two rows
 * report into a label below them: the flat slider through the value its signal carries, the bound
 * slider through a number the page holds. The other rows have no connections and show their start
 * values.
 */
#include "SlidersPage.h"

#include "GalleryPages.h"
#include "Widgets/Controls/SliderFlatWidget.h"
#include "Widgets/Controls/SliderSpinBox.h"
#include "Widgets/Controls/SpinBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The constant exists for its initialiser, which runs before main(). It passes a function, not a
// finished page, because no QWidget can be made before the QApplication.
const bool registered
    = GalleryPages::add(20, "Sliders and spin boxes", [] { return new SlidersPage; });

// The rings of a flat slider are white: they are drawn for dark panels.
QWidget* darkPanel(QWidget* content, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    // A plain child widget leaves its background unpainted by default, so the palette colour would
    // not show without this.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor("#484646"));
    panel->setPalette(palette);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 6, 8, 6);
    content->setParent(panel);
    layout->addWidget(content);
    return panel;
}

} // namespace

SlidersPage::SlidersPage(QWidget* parent)
    : QWidget(parent)
{
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* flat = new SliderFlatWidget(this);
    flat->setRange(0, 100);
    flat->setMutedValue(30);
    auto* flatReport = new QLabel("Moves report 200 ms after the last one.", this);
    connect(flat, &SliderFlatWidget::valueChanged, flatReport,
        [flatReport](int value) { flatReport->setText(QString("valueChanged(%1)").arg(value)); });
    form->addRow("Flat slider:", flat);
    form->addRow(QString(), flatReport);

    auto* ringed = new SliderFlatWidget(nullptr, true);
    ringed->setRange(0, 100);
    ringed->setMutedValue(70);
    form->addRow("With end rings:", darkPanel(ringed, this));

    auto* whole = new SpinBox(this);
    whole->setRange(0, 1000);
    whole->setValueMuted(12);
    form->addRow("Spin box:", whole);

    auto* precise = new SpinBox(this);
    precise->setDecimals(3);
    precise->setRange(0, 1000);
    precise->setValueMuted(12.3456);
    form->addRow("Three significant digits:", precise);

    auto* bound = new SliderSpinBox(this);
    bound->setRange(0, 100);
    bound->setSuffix(" %");
    // The control gets the address of the page's own number. The handler below therefore takes no
    // argument and reads mBoundValue, which has to be up to date when modified() arrives.
    bound->sync(&mBoundValue);
    mBoundLabel = new QLabel(QString("Bound number: %1").arg(mBoundValue), this);
    connect(bound, &SliderSpinBox::modified, mBoundLabel,
        [this] { mBoundLabel->setText(QString("Bound number: %1").arg(mBoundValue)); });
    form->addRow("Slider and spin box:", bound);
    form->addRow(QString(), mBoundLabel);
}
