/*
 * Shows two date editors in a form, one filled and one empty, and a label that repeats each date
 * the filled one reports. The showcase clicks the button inside the filled field.
 */
#include "DateEditPage.h"

#include "Button.h"
#include "GalleryPages.h"
#include "Widgets/DateEdit/DateEdit.h"
#include "Widgets/DateEdit/DateEditLinePrivate.h"

#include <QFormLayout>
#include <QLabel>
#include <QTest>

namespace {

const bool registered = GalleryPages::add(
    50, "Date editor", [] { return new DateEditPage; },
    [](QWidget* page) { static_cast<DateEditPage*>(page)->showcase(); });

} // namespace

DateEditPage::DateEditPage(QWidget* parent)
    : QWidget(parent)
    , mEdit(new DateEdit(this))
{
    auto* form = new QFormLayout(this);
    // Set before the connection below, so this first date is not reported and the label keeps its
    // opening text.
    mEdit->setDate(QDate(2024, 5, 14));
    auto* empty = new DateEdit(this);
    auto* report = new QLabel("dateChanged() shows here.", this);
    connect(mEdit, &DateEdit::dateChanged, report, [report](const QDate& date) {
        // ISO format gives 2024-05-14, for example; a null date gives an empty string, so the
        // label reads "dateChanged()".
        report->setText(QString("dateChanged(%1)").arg(date.toString(Qt::ISODate)));
    });
    form->addRow("Date:", mEdit);
    form->addRow(QString(), report);
    form->addRow("Empty, with its placeholder:", empty);
}

void DateEditPage::showcase()
{
    QTest::mouseClick(mEdit->lineEdit()->button(), Qt::LeftButton);
}
