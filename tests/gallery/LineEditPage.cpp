/*
 * Builds a form of five line edits, each set up for one feature. The first one's two signals raise
 * counters held in the page, and a common lambda writes both numbers into the label under it.
 */
#include "LineEditPage.h"

#include "GalleryPages.h"
#include "Widgets/LineEdit/LineEdit.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>

namespace {

const bool registered = GalleryPages::add(30, "Line edit", [] { return new LineEditPage; });

} // namespace

LineEditPage::LineEditPage(QWidget* parent)
    : QWidget(parent)
{
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* plain = new LineEdit(this);
    plain->setPlaceholderText("Pasted text is cleaned of extra blanks");
    auto* report = new QLabel("modified() 0, delayedModified() 0", this);
    // Reads the counters through the page at each call, so either signal refreshes both numbers.
    const auto showCounts = [this, report] {
        report->setText(
            QString("modified() %1, delayedModified() %2").arg(mModified).arg(mDelayed));
    };
    // The label is the connection's context: once it is destroyed, the lambda is no longer called.
    connect(plain, &LineEdit::modified, report, [this, showCounts] {
        ++mModified;
        showCounts();
    });
    connect(plain, &LineEdit::delayedModified, report, [this, showCounts] {
        ++mDelayed;
        showCounts();
    });
    form->addRow("Line edit:", plain);
    form->addRow(QString(), report);

    auto* digits = new LineEdit(this);
    // The validator is a child of the field it serves, so the two go together. It takes 0 to 999:
    // "123" passes, and a fourth digit after it is refused.
    digits->setValidator(new QIntValidator(0, 999, digits));
    digits->setText("123");
    form->addRow("At most three digits:", digits);

    auto* weight = new LineEdit(this);
    weight->setSuffixe("kg");
    weight->setText("12,5");
    form->addRow("Unit:", weight);

    auto* price = new LineEdit(this);
    price->setCurrencySuffixe("EUR");
    price->setText("49,90");
    form->addRow("Currency:", price);

    auto* fixed = new LineEdit(this);
    // Read only stops the user's edits, not the code's: the setText() that follows still works.
    fixed->setReadOnly(true);
    fixed->setText("Read only: no typing, no paste");
    form->addRow("Read only:", fixed);
}
