#pragma once

#include <QCalendarWidget>
#include <QPixmap>
#include <QTextCharFormat>

// A month calendar without navigation bar or headers whose day cells are painted here: grey
// cells, days of other months darker, the selected day filled, a red frame under the mouse.
class CalendarWidgetCustom : public QCalendarWidget {
    Q_OBJECT

public:
    explicit CalendarWidgetCustom(QWidget* parent = nullptr);

    QWidget* internal_calendarView() const;
    QPixmap backgroundPixmap() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintCell(QPainter* painter, const QRect& rect, const QDate& date) const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QTextCharFormat mSelectionFormat;
};
