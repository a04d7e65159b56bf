/*
 * Shows four colour picker buttons in a form and reports the text that the translucent one writes
 * into its bound member. The constructor first fills the picker's static options, common to all
 * picker buttons, with callbacks that load and store a custom palette; the destructor puts default
 * options back. As these options are global, only one such page should be alive at a time.
 */
#include "ColorPickerPage.h"

#include "GalleryPages.h"
#include "Widgets/ColorPicker/ColorPickerButton.h"

#include <QFormLayout>
#include <QLabel>

#include <memory>

namespace {

// The cast holds because the gallery passes a showcase the widget that the same entry's factory
// made.
const bool registered = GalleryPages::add(
    75, "Colour picker", [] { return new ColorPickerPage; },
    [](QWidget* page) { static_cast<ColorPickerPage*>(page)->showcase(); });

CustomPaletteDatas samplePalette()
{
    CustomPaletteDatas palette;
    // A default QColor() is invalid, so the third and sixth of the seven places hold no colour.
    // The fourth number of the others is alpha: 140 of 255 is about 55 percent.
    palette.colors() << QColor("#f33428") << QColor(8, 86, 251, 140) << QColor()
                     << QColor("#69f128") << QColor("#fdc92b") << QColor() << QColor(0, 0, 0, 60);
    return palette;
}

ColorPickerButton* button(QWidget* parent, bool transparency, const QColor& color)
{
    auto* picker = new ColorPickerButton(parent, transparency, color);
    picker->setFixedSize(48, 26);
    return picker;
}

} // namespace

ColorPickerPage::ColorPickerPage(QWidget* parent)
    : QWidget(parent)
{
    // The host keeps the custom palette; here it lives as long as the page.
    auto palette = std::make_shared<CustomPaletteDatas>(samplePalette());
    ColorPickerGlobalOptions& options = ColorPickerButton::mColorPickerGlobalOptions;
    options.enabledCustomPalette = true;
    // Both lambdas hold the shared pointer by value, which keeps the palette alive after this
    // constructor returns. A change stored by one is what the other loads next.
    options.customPaletteLoad = [palette] { return *palette; };
    options.customPaletteChanged
        = [palette](const CustomPaletteDatas& changed) { *palette = changed; };

    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    mReport = new QLabel(this);

    // A bound variable gives the button its value.
    mOpaqueColor = QColor("#0856fb");
    auto* opaque = button(this, false, Qt::white);
    // Bound to a member, as a local variable would be gone once the constructor returns.
    opaque->synchronizeProperty(mOpaqueColor);
    form->addRow("Opaque:", opaque);

    // Filled before the binding below, since the button takes its value from the variable.
    mTranslucentText = "rgba(243,52,40,0.5)";
    mTranslucent = button(this, true, Qt::white);
    mTranslucent->setFormatString(ColorPickerButton::FormatCss);
    mTranslucent->synchronizeProperty(mTranslucentText);
    form->addRow("Translucent (CSS text):", mTranslucent);

    auto* undefined = button(this, true, Qt::white);
    undefined->setUndefined(true);
    form->addRow("Undefined:", undefined);

    auto* disabled = button(this, false, QColor("#69f128"));
    disabled->setEnabled(false);
    form->addRow("Disabled:", disabled);

    form->addRow(QString(), mReport);
    mReport->setText(QString("Text written: %1").arg(mTranslucentText));
    // Reads the bound member, not an argument of the signal, so the label shows the text as the
    // variable holds it at that moment.
    connect(mTranslucent, &ColorPickerButton::colorSelected, this,
        [this] { mReport->setText(QString("Text written: %1").arg(mTranslucentText)); });
}

ColorPickerPage::~ColorPickerPage()
{
    // The options are static and would outlast the page; the reset drops the callbacks and their
    // hold on the palette.
    ColorPickerButton::mColorPickerGlobalOptions = ColorPickerGlobalOptions();
}

void ColorPickerPage::showcase()
{
    mTranslucent->click();
}
