#pragma once

#include <QDate>
#include <QDialog>
#include <QPointer>

class CalendarWidgetCustom;
class QLabel;

// The popup of a DateEdit: a month and year navigation row above a month calendar.
class CalendarFrame : public QDialog {
    Q_OBJECT

public:
    explicit CalendarFrame(QWidget* parent = nullptr);

    void setCurrentDate(const QDate& date);
    void updateNavigator();
    CalendarWidgetCustom* calendar() const;
    QLabel* monthLabel() const;
    QLabel* yearLabel() const;

signals:
    void dateSelected(const QDate& date);

public slots:
    void goPrevMonth();
    void goNextMonth();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPointer<CalendarWidgetCustom> mCalendar;
    QPointer<QLabel> mMonthLabel;
    QPointer<QLabel> mYearLabel;
};
