/*
 * Draws a month calendar with its own background and day cells on top of QCalendarWidget's
 * selection and paging. The constructor strips the built-in navigation and headers and makes the
 * palette transparent; after that paintEvent() lays down the background and paintCell() draws each
 * day. The hovered day is not stored: paintCell() compares the cursor with its cell, and
 * mouseMoveEvent() asks for the repaint that makes this visible.
 */
#include "CalendarWidgetCustom.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QLayout>
#include <QPainter>
#include <QPixmapCache>

CalendarWidgetCustom::CalendarWidgetCustom(QWidget* parent)
    : QCalendarWidget(parent)
{
    mSelectionFormat.setForeground(QColor(139, 139, 139));
    mSelectionFormat.setBackground(QColor(93, 93, 93));

    // Without tracking, a widget receives move events only while a mouse button is held down.
    setMouseTracking(true);
    setNavigationBarVisible(false);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);

    QFont bold = font();
    bold.setPixelSize(12);
    bold.setBold(true);
    setFont(bold);
    QTextCharFormat header;
    header.setFont(bold);
    header.setForeground(Qt::white);
    header.setBackground(Qt::transparent);
    setHeaderTextFormat(header);
    setWeekdayTextFormat(Qt::Saturday, header);
    setWeekdayTextFormat(Qt::Sunday, header);

    // A filled Window or Base colour in the child view would cover the pixmap that paintEvent()
    // draws behind it.
    QPalette transparent = palette();
    transparent.setColor(QPalette::Window, Qt::transparent);
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);

    if (QWidget* view = internal_calendarView())
        view->setMouseTracking(true);
}

// QCalendarWidget offers no public access to its inner view, and the view's class is private to
// Qt, so it is looked up in the layout by class name. The result is null when nothing matches,
// which callers have to check.
QWidget* CalendarWidgetCustom::internal_calendarView() const
{
    QWidget* found = nullptr;
    if (QLayout* items = layout()) {
        for (int i = 0; i < items->count(); ++i) {
            QWidget* widget = items->itemAt(i)->widget();
            if (widget && widget->inherits("QCalendarView"))
                found = widget;
        }
    }
    return found;
}

QPixmap CalendarWidgetCustom::backgroundPixmap() const
{
    const QString key = QStringLiteral("calendar_widget_background");
    QPixmap pixmap;
    // The pixmap cache may drop entries when it is full, in which case the image is simply loaded
    // again.
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(QStringLiteral(":/calendar_widget/background.png"));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QSize CalendarWidgetCustom::sizeHint() const
{
    return minimumSizeHint();
}

QSize CalendarWidgetCustom::minimumSizeHint() const
{
    return QCalendarWidget::minimumSizeHint();
}

void CalendarWidgetCustom::paintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    QTextCharFormat format;
    format.setFont(font());
    format.setForeground(Qt::white);
    format.setBackground(QColor(Qt::gray));
    if (date.month() == monthShown() && date.year() == yearShown()) {
        const QMap<QDate, QTextCharFormat> specific = dateTextFormat();
        // A format set for a date replaces the default one whole: its font, text colour and
        // background are used, not merged with the white on grey above. Days outside the shown
        // month skip this lookup, so with March on show, a format set for 29 February has no
        // effect.
        if (specific.contains(date))
            format = specific.value(date);
    } else {
        format.setForeground(QColor(49, 49, 49));
    }

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->fillRect(rect, format.background());
    // A one-pixel pen draws past the right and bottom of the rectangle it is given, so a 40 by 30
    // cell needs a 39 by 29 frame to stay inside.
    const QRect frame = rect.adjusted(0, 0, -1, -1);
    if (date == selectedDate()) {
        painter->setPen(mSelectionFormat.foreground().color());
        painter->setBrush(mSelectionFormat.background());
        painter->drawRect(frame);
    }
    QWidget* view = internal_calendarView();
    if (view && rect.contains(view->mapFromGlobal(QCursor::pos()))) {
        painter->setPen(Qt::red);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame);
    }
    // The number comes last so that neither the selection fill nor the hover frame covers it; the
    // pen must be set again, as it may still be red.
    painter->setFont(format.font());
    painter->setPen(format.foreground().color());
    painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    painter->restore();
}

void CalendarWidgetCustom::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, backgroundPixmap());
}

void CalendarWidgetCustom::mouseMoveEvent(QMouseEvent* event)
{
    QCalendarWidget::mouseMoveEvent(event);
    // The hover frame follows the mouse only when every cell is painted again.
    if (auto* view = qobject_cast<QAbstractItemView*>(internal_calendarView()))
        view->viewport()->update();
}
