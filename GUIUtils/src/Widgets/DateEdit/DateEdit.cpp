#include "DateEdit.h"

#include "CalendarFrame.h"
#include "DateEditLinePrivate.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <limits>

QString DateEdit::mDefaultDateFormat;

namespace {

// Digits and the usual date separators; "-" is escaped so that it is a character of its own
// and not a range, since ISO formats put it between every field.
const QString DATE_CHARACTERS = QStringLiteral(" /\\.|0-9\\-");

} // namespace

DateEdit::DateEdit(QWidget* parent)
    : QWidget(parent)
    , mLine(new DateEditLinePrivate(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    mLine->setMaximumWidth(110);
    layout->addWidget(mLine);
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());

    const QString pattern = "[" + DATE_CHARACTERS + "][" + DATE_CHARACTERS + "\\_]+";
    mLine->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), mLine));
    mLine->setPlaceholderText(displayFormat().toLower());

    connect(mLine, &DateEditLinePrivate::buttonClicked, this, &DateEdit::getDate);
    connect(mLine, &QLineEdit::textChanged, this, &DateEdit::modified);
}

DateEditLinePrivate* DateEdit::lineEdit() const
{
    return mLine;
}

QDate DateEdit::date() const
{
    return createDateFromString(mLine->text(), displayFormat());
}

void DateEdit::setDisplayFormat(const QString& format)
{
    mDisplayFormat = format;
}

QString DateEdit::displayFormat() const
{
    return mDisplayFormat.isEmpty() ? defaultDateFormat() : mDisplayFormat;
}

QString DateEdit::defaultDateFormat()
{
    return mDefaultDateFormat.isEmpty() ? getSystemDateFormat() : mDefaultDateFormat;
}

QString DateEdit::getSystemDateFormat()
{
    // Every year field gets four digits, whether the locale writes two or four.
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    format.replace(QLatin1String("yyyy"), QLatin1String("yy"));
    format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QDate DateEdit::createDateFromString(const QString& text, const QString& format)
{
    QDate date = QDate::fromString(text, format);
    if (!date.isNull())
        return date;
    date = QDate::fromString(text, Qt::TextDate);
    if (!date.isNull())
        return date;
    bool ok = false;
    const qlonglong year = text.toLongLong(&ok, 10);
    // A year beyond int would wrap around into some other year.
    if (!ok || year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max())
        return QDate();
    date = QDate(int(year), 1, 1);
    return date.isValid() ? date : QDate();
}

QString DateEdit::textFor(const QDate& date) const
{
    if (!date.isValid())
        return QString();
    // Formats cannot write years before year 1.
    if (date.year() <= 0)
        return QString::number(date.year());
    return date.toString(displayFormat());
}

void DateEdit::setDate(const QDate& date)
{
    setDate(date, false);
}

void DateEdit::setDate(const QDate& date, bool suppressSignals)
{
    const bool changed = date != mDate;
    mDate = date;
    // A typed text that is not the date is replaced even when the date stays.
    const QString shown = textFor(date);
    if (mLine->text() != shown)
        mLine->setText(shown);
    if (changed && !suppressSignals) {
        emit dateChanged(date);
        emit modified();
    }
}

void DateEdit::getDate()
{
    auto* calendar = new CalendarFrame(this);
    const QDate current = date();
    if (current.isValid())
        calendar->setCurrentDate(current);
    connect(calendar, &CalendarFrame::dateSelected, this, &DateEdit::onDateSelected);
    mCalendar = calendar;
    calendar->resize(calendar->sizeHint());
    calendar->move(mapToGlobal(rect().bottomLeft()));
    calendar->show();
    emit frameCalendarOpened();
}

void DateEdit::onDateSelected(const QDate& date)
{
    setDate(date);
    if (mCalendar)
        mCalendar->deleteLater();
}
