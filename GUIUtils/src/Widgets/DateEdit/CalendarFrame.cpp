/*
 * Builds a popup with previous and next buttons, month and year labels and a calendar, and passes
 * a clicked day on as dateSelected(). The page the calendar shows is the only record of the
 * current month: the navigation slots read it, turn it and then refresh the labels. The labels do
 * not listen to the calendar, so code that turns the page through calendar() must call
 * updateNavigator() afterwards.
 */
#include "CalendarFrame.h"

#include "Button.h"
#include "ButtonStyle.h"
#include "CalendarWidgetCustom.h"
#include "DrawUtils.h"
#include "StringUtils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

Button* navigationButton(const QString& image, QWidget* parent)
{
    auto* button = new Button(parent);
    ButtonStyle style;
    style.mImage = image;
    style.mColorBackground = Qt::transparent;
    style.mColorText = Qt::black;
    style.setPadding(2);
    button->applyStyle(style);
    return button;
}

} // namespace

CalendarFrame::CalendarFrame(QWidget* parent)
    : QDialog(parent, Qt::Popup)
{
    // Closing the popup deletes it along with its children, so a pointer kept elsewhere has to be
    // a guarded one.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* navigation = new QHBoxLayout;
    Button* previous = navigationButton(QStringLiteral(":/guiutils/calendar/previous.png"), this);
    mMonthLabel = new QLabel(this);
    mYearLabel = new QLabel(this);
    Button* next = navigationButton(QStringLiteral(":/guiutils/calendar/next.png"), this);
    DrawUtils::setWidgetColorText(mMonthLabel, Qt::black);
    DrawUtils::setWidgetColorText(mYearLabel, Qt::black);
    navigation->addWidget(previous);
    navigation->addWidget(mMonthLabel);
    navigation->addWidget(mYearLabel);
    navigation->addWidget(next);
    layout->addLayout(navigation);
    mCalendar = new CalendarWidgetCustom(this);
    layout->addWidget(mCalendar);

    connect(previous, &QAbstractButton::clicked, this, &CalendarFrame::goPrevMonth);
    connect(next, &QAbstractButton::clicked, this, &CalendarFrame::goNextMonth);
    // The click is only passed on; closing the popup is left to the receiver of dateSelected().
    connect(mCalendar, &QCalendarWidget::clicked, this, &CalendarFrame::dateSelected);
    updateNavigator();
}

CalendarWidgetCustom* CalendarFrame::calendar() const
{
    return mCalendar;
}

QLabel* CalendarFrame::monthLabel() const
{
    return mMonthLabel;
}

QLabel* CalendarFrame::yearLabel() const
{
    return mYearLabel;
}

void CalendarFrame::setCurrentDate(const QDate& date)
{
    // Selecting a date also turns the calendar to its month, so the labels are refreshed after it,
    // not before.
    mCalendar->setSelectedDate(date);
    updateNavigator();
}

void CalendarFrame::updateNavigator()
{
    // Many locales write month names in lower case, such as the French "janvier", hence the
    // capital.
    mMonthLabel->setText(StringUtils::capitalize(
        QLocale::system().monthName(mCalendar->monthShown(), QLocale::LongFormat)));
    mYearLabel->setText(QString::number(mCalendar->yearShown()));
}

void CalendarFrame::goPrevMonth()
{
    const int month = mCalendar->monthShown();
    const int year = mCalendar->yearShown();
    // January steps back into the year before: 1/2024 becomes 12/2023.
    if (month == 1)
        mCalendar->setCurrentPage(year - 1, 12);
    else
        mCalendar->setCurrentPage(year, month - 1);
    updateNavigator();
}

void CalendarFrame::goNextMonth()
{
    const int month = mCalendar->monthShown();
    const int year = mCalendar->yearShown();
    // December steps into the next year: 12/2024 becomes 1/2025.
    if (month == 12)
        mCalendar->setCurrentPage(year + 1, 1);
    else
        mCalendar->setCurrentPage(year, month + 1);
    updateNavigator();
}

void CalendarFrame::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
}
