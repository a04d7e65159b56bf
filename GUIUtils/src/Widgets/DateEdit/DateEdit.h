#pragma once

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

class CalendarFrame;
class DateEditLinePrivate;

// A narrow date field: digits and date separators, the date shown in a display format, and a
// calendar button that opens a month calendar under the field.
class DateEdit : public QWidget {
    Q_OBJECT

public:
    explicit DateEdit(QWidget* parent = nullptr);

    DateEditLinePrivate* lineEdit() const;
    // What the text reads as now (typing does not change the stored date).
    QDate date() const;

    void setDisplayFormat(const QString& format);
    QString displayFormat() const;

    static QString defaultDateFormat();
    static QString getSystemDateFormat();
    static QDate createDateFromString(const QString& text, const QString& format);

    static QString mDefaultDateFormat;

signals:
    void frameCalendarOpened();
    void dateChanged(const QDate& date);
    void modified();

public slots:
    void setDate(const QDate& date, bool suppressSignals);
    void setDate(const QDate& date);
    void onDateSelected(const QDate& date);
    void getDate();

private:
    QString textFor(const QDate& date) const;

    QPointer<DateEditLinePrivate> mLine;
    QString mDisplayFormat;
    QPointer<CalendarFrame> mCalendar;
    QDate mDate;
};
