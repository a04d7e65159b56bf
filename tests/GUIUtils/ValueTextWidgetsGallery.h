#pragma once

// Pages that show the toolkit's sliders, spin boxes, line edits and auto-suggest field, for a
// gallery or a screenshot. Each returns a new widget owned by the caller.

#include "CurrencyUtils.h"
#include "LineEdit.h"
#include "LineEditAutoSuggest.h"
#include "LineEditAutoSuggestWidget.h"
#include "Slider.h"
#include "SliderFlatWidget.h"
#include "SliderSpinBox.h"
#include "SpinBox.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace Gallery {

inline QWidget* slidersPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    auto* slider = new Slider(Qt::Horizontal, page);
    slider->setValue(30);
    form->addRow(QStringLiteral("Slider"), slider);

    auto* flat = new SliderFlatWidget(page, false);
    flat->setRange(50, 300);
    flat->setMutedValue(300);
    form->addRow(QStringLiteral("Flat slider"), flat);

    // The end rings are white: they show on a darker strip.
    auto* strip = new QWidget(page);
    strip->setAutoFillBackground(true);
    QPalette dark = strip->palette();
    dark.setColor(QPalette::Window, QColor(70, 70, 70));
    strip->setPalette(dark);
    auto* stripLayout = new QVBoxLayout(strip);
    auto* ringed = new SliderFlatWidget(strip, true);
    ringed->setRange(0, 100);
    ringed->setMutedValue(60);
    stripLayout->addWidget(ringed);
    form->addRow(QStringLiteral("Flat slider, end rings"), strip);

    auto* spin = new SpinBox(page);
    spin->setRange(0, 1000);
    spin->setValue(42);
    form->addRow(QStringLiteral("Spin box"), spin);

    auto* precise = new SpinBox(page);
    precise->setRange(-1e9, 1e9);
    precise->setDecimals(3);
    precise->setValue(12.3456);
    form->addRow(QStringLiteral("Spin box, 3 digits"), precise);

    auto* large = new SpinBox(page);
    large->setRange(-1e9, 1e9);
    large->setDecimals(3);
    large->setSuffix(QStringLiteral(" kg"));
    large->setValue(12345.6);
    form->addRow(QStringLiteral("Spin box, large value"), large);

    auto* pair = new SliderSpinBox(page);
    pair->setRange(0, 100);
    pair->setSuffix(QStringLiteral(" %"));
    pair->setValue(75);
    form->addRow(QStringLiteral("Slider and spin box"), pair);

    page->resize(420, page->sizeHint().height());
    return page;
}

inline QWidget* lineEditsPage()
{
    CurrencyUtils::init();
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);

    auto* plain = new LineEdit(page);
    plain->setPlaceholderText(QStringLiteral("Type or paste"));
    form->addRow(QStringLiteral("Line edit"), plain);

    auto* weight = new LineEdit(page);
    weight->setSuffixe(QStringLiteral("kg"));
    weight->setText(QStringLiteral("72.5"));
    form->addRow(QStringLiteral("Unit suffix"), weight);

    auto* price = new LineEdit(page);
    price->setCurrencySuffixe(QStringLiteral("EUR"));
    price->setText(QStringLiteral("1234567890123456789"));
    form->addRow(QStringLiteral("Currency, long text"), price);

    auto* digits = new LineEdit(page);
    digits->setValidator(new QIntValidator(0, 999, digits));
    digits->setText(QStringLiteral("123"));
    form->addRow(QStringLiteral("At most 999"), digits);

    auto* readOnly = new LineEdit(page);
    readOnly->setText(QStringLiteral("Read only"));
    readOnly->setReadOnly(true);
    form->addRow(QStringLiteral("Read-only"), readOnly);

    page->resize(420, page->sizeHint().height());
    return page;
}

// A field with suggestions attached; autoSuggestOpen() types into it so that the popup shows.
inline QWidget* autoSuggestPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("City"), page));
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QStringLiteral("gallery_autosuggest_edit"));
    layout->addWidget(edit);
    layout->addStretch();
    auto* suggest = new LineEditAutoSuggest(edit);
    suggest->setPredefinedSuggests({ "Paris", "Parma", "Pamplona", "Saint-Paul", "Parakou",
        "Paramaribo", "Parbold", "Lyon", "Antananarivo", "Montparnasse" });
    page->resize(320, 220);
    return page;
}

// Types into the page's field and waits until the popup holds the whole result; the popup is
// a window of its own, so grab it (or the screen) separately.
inline LineEditAutoSuggestWidget* autoSuggestOpen(QWidget* page, const QString& typed)
{
    auto* edit = page->findChild<QLineEdit*>(QStringLiteral("gallery_autosuggest_edit"));
    if (!edit) {
        return nullptr;
    }
    auto* popup = edit->findChild<LineEditAutoSuggestWidget*>();
    QTest::keyClicks(edit, typed);
    // The height is fixed once the search has ended.
    const bool shown = QTest::qWaitFor(
        [popup]() { return popup->isVisible() && popup->maximumHeight() < QWIDGETSIZE_MAX; });
    return shown ? popup : nullptr;
}

} // namespace Gallery
