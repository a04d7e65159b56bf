/*
 * Checks the date field and its calendar: how text becomes a date, which signals a change sends,
 * how months are stepped through and how cells are painted. DateEdit reads its date from the text
 * by its display format and also keeps the date last set; the signal test shows where the two
 * part. Tests that depend on the locale replace the default through DefaultLocale before making
 * the widget. The later tests show real widgets, so they wait for exposure and poll wherever a
 * result comes through the event loop.
 */
#include "Widgets/DateEdit/CalendarFrame.h"
#include "Widgets/DateEdit/CalendarWidgetCustom.h"
#include "Widgets/DateEdit/DateEdit.h"
#include "Widgets/DateEdit/DateEditLinePrivate.h"

#include "Button.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QSignalSpy>
#include <QValidator>
#include <QtTest>

namespace {

// Restores the default locale when a test ends, passed or failed.
class DefaultLocale {
public:
    // The member initialiser of mPrevious runs before this body, so the old default is saved
    // before it is replaced.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(mPrevious); }

private:
    const QLocale mPrevious = QLocale();
};

// Gives the test the cell painting of the calendar.
class PaintableCalendar : public CalendarWidgetCustom {
public:
    using CalendarWidgetCustom::paintCell;
};

// Signals of a field in the order they came, as "modified" and "dateChanged:<ISO date>".
class SignalLog : public QObject {
public:
    // Connects with itself as context, so the connections end with the log. Lambdas need no slots,
    // which is why the class does without Q_OBJECT.
    explicit SignalLog(DateEdit* edit)
    {
        connect(edit, &DateEdit::modified, this, [this] { mEntries << "modified"; });
        connect(edit, &DateEdit::dateChanged, this,
            [this](const QDate& date) { mEntries << "dateChanged:" + date.toString(Qt::ISODate); });
    }
    // Returns the entries and clears them, so each check sees only the signals sent since the last
    // one.
    QStringList take()
    {
        const QStringList entries = mEntries;
        mEntries.clear();
        return entries;
    }

private:
    QStringList mEntries;
};

} // namespace

class TestDateEdit : public QObject {
    Q_OBJECT

private slots:
    void textsReadAsDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDate>("expected");
        const QString french = "dd/MM/yyyy";
        // A text that is a whole number is read as a year and stands for its first of January,
        // whatever the format.
        QTest::newRow("lone year") << "2023" << french << QDate(2023, 1, 1);
        QTest::newRow("day first") << "01/05/2024" << french << QDate(2024, 5, 1);
        // The format decides: this text gives no date here, but is read in the next row, where the
        // format matches it.
        QTest::newRow("ISO text, day-first format") << "2024-05-01" << french << QDate();
        QTest::newRow("ISO text, ISO format") << "2024-05-01"
                                              << "yyyy-MM-dd" << QDate(2024, 5, 1);
        QTest::newRow("Qt text date") << "Wed May 1 2024" << french << QDate(2024, 5, 1);
        QTest::newRow("negative year") << "-5" << french << QDate(-5, 1, 1);
        QTest::newRow("year 0 does not exist") << "0" << french << QDate();
        // The limit lies exactly at the int range: 2147483647 is still a year, one more gives no
        // date instead of wrapping round to a negative year.
        QTest::newRow("largest int year") << "2147483647" << french << QDate(2147483647, 1, 1);
        QTest::newRow("just beyond int") << "2147483648" << french << QDate();
        QTest::newRow("far beyond int") << "-9000000000" << french << QDate();
        QTest::newRow("beyond 64 bits") << "99999999999999999999" << french << QDate();
        QTest::newRow("empty") << "" << french << QDate();
        QTest::newRow("letters") << "soon" << french << QDate();
    }

    void textsReadAsDates()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QDate, expected);
        const QDate date = DateEdit::createDateFromString(text, format);
        if (expected.isNull()) {
            // When no date is expected, a failure prints the date that was read instead.
            QVERIFY2(date.isNull(), qPrintable(date.toString(Qt::ISODate)));
        } else {
            QCOMPARE(date, expected);
        }
    }

    void fieldReadsItsTextInItsFormat()
    {
        DateEdit edit;
        edit.setDisplayFormat("dd/MM/yyyy");
        edit.lineEdit()->setText("2023");
        QCOMPARE(edit.date(), QDate(2023, 1, 1));
        // An emptied field has a null date, not the last one it showed.
        edit.lineEdit()->clear();
        QVERIFY(edit.date().isNull());
    }

    void inputPatternTakesDigitsAndSeparators_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("day first") << "01/05/2024" << true;
        QTest::newRow("ISO") << "2024-05-01" << true;
        QTest::newRow("dots") << "01.05.2024" << true;
        QTest::newRow("negative year") << "-5" << true;
        QTest::newRow("underscore after the first") << "1_2" << true;
        // An underscore may stand between digits but cannot open the text.
        QTest::newRow("underscore first") << "_1" << false;
        QTest::newRow("letter") << "2024-05-0a" << false;
    }

    void inputPatternTakesDigitsAndSeparators()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        DateEdit edit;
        const QValidator* validator = edit.lineEdit()->validator();
        QVERIFY(validator);
        // validate takes the cursor position by reference and may change it, so a variable is
        // needed.
        int position = 0;
        // Only Acceptable counts as taken; Intermediate and Invalid both count as refused.
        QCOMPARE(validator->validate(text, position) == QValidator::Acceptable, accepted);
    }

    void systemFormatHasFourDigitYears_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        // Short locale formats may give the year two digits. It is widened to four, while the
        // order and the separators of the locale stay.
        QTest::newRow("French, two-digit year") << "fr_FR"
                                                << "dd/MM/yyyy";
        QTest::newRow("Swedish, ISO with four digits") << "sv_SE"
                                                       << "yyyy-MM-dd";
        QTest::newRow("American") << "en_US"
                                  << "M/d/yyyy";
    }

    void systemFormatHasFourDigitYears()
    {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        // The locale is set before the field is made, so that the field starts with that locale's
        // format.
        const DefaultLocale scoped { QLocale(locale) };
        QCOMPARE(DateEdit::getSystemDateFormat(), format);
        QCOMPARE(DateEdit::defaultDateFormat(), format);
        DateEdit edit;
        QCOMPARE(edit.displayFormat(), format);
        // The hint shown in the empty field is the same format in lower case.
        QCOMPARE(edit.lineEdit()->placeholderText(), format.toLower());
    }

    void isoLocaleFieldTakesItsOwnText()
    {
        const DefaultLocale scoped { QLocale("sv_SE") };
        DateEdit edit;
        edit.setDate(QDate(2024, 5, 1));
        QCOMPARE(edit.lineEdit()->text(), QString("2024-05-01"));
        edit.lineEdit()->clear();
        // The keys pass through the input check one by one, so the partial texts such as "2024-"
        // have to be let through as well.
        QTest::keyClicks(edit.lineEdit(), "2024-06-02");
        QCOMPARE(edit.lineEdit()->text(), QString("2024-06-02"));
        QCOMPARE(edit.date(), QDate(2024, 6, 2));
    }

    void setDateSignalsInOrder()
    {
        DateEdit edit;
        edit.setDisplayFormat("dd/MM/yyyy");
        SignalLog log(&edit);

        edit.setDate(QDate(2024, 5, 1));
        QCOMPARE(edit.lineEdit()->text(), QString("01/05/2024"));
        // The first "modified" comes from the new text and the second follows the date signal.
        // Listeners to dateChanged can therefore already read the new text.
        QCOMPARE(log.take(), QStringList({ "modified", "dateChanged:2024-05-01", "modified" }));

        edit.setDate(QDate(2024, 5, 1));
        // Setting the stored date again while the text shows it sends nothing.
        QCOMPARE(log.take(), QStringList());

        // With true as second argument the text changes and reports itself, but dateChanged and
        // the "modified" after it are left out.
        edit.setDate(QDate(2024, 6, 2), true);
        QCOMPARE(edit.lineEdit()->text(), QString("02/06/2024"));
        QCOMPARE(log.take(), QStringList({ "modified" }));

        // Typing changes the text only; the stored date brings its text back without a
        // dateChanged.
        edit.lineEdit()->setText("03/07/2025");
        QCOMPARE(log.take(), QStringList({ "modified" }));
        QCOMPARE(edit.date(), QDate(2025, 7, 3));
        // The stored date is still 2 June, since typing did not alter it. Only the text has to be
        // put back, hence a single "modified".
        edit.setDate(QDate(2024, 6, 2));
        QCOMPARE(edit.lineEdit()->text(), QString("02/06/2024"));
        QCOMPARE(log.take(), QStringList({ "modified" }));

        // The text already shows the new date: only the date signals.
        edit.lineEdit()->setText("04/08/2026");
        // Drops the "modified" caused by setText, so that the next check sees setDate alone.
        log.take();
        edit.setDate(QDate(2026, 8, 4));
        QCOMPARE(log.take(), QStringList({ "dateChanged:2026-08-04", "modified" }));

        edit.setDate(QDate());
        QVERIFY(edit.lineEdit()->text().isEmpty());
        // A null date has an empty ISO text, so its entry ends at the colon.
        QCOMPARE(log.take(), QStringList({ "modified", "dateChanged:", "modified" }));
    }

    void yearsBeforeOneShowAsTheirNumber()
    {
        DateEdit edit;
        edit.setDisplayFormat("dd/MM/yyyy");
        edit.setDate(QDate(-5, 3, 4));
        // Only the year is shown, so day and month are lost: 4 March of year -5 reads back as 1
        // January.
        QCOMPARE(edit.lineEdit()->text(), QString("-5"));
        QCOMPARE(edit.date(), QDate(-5, 1, 1));
    }

    void monthNavigationCrossesYearEnds_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::newRow("January back to December") << QDate(2024, 1, 15) << false << 2023 << 12;
        QTest::newRow("December on to January") << QDate(2024, 12, 15) << true << 2025 << 1;
        QTest::newRow("within a year, back") << QDate(2024, 6, 15) << false << 2024 << 5;
        QTest::newRow("within a year, on") << QDate(2024, 6, 15) << true << 2024 << 7;
    }

    void monthNavigationCrossesYearEnds()
    {
        QFETCH(QDate, start);
        QFETCH(bool, forward);
        QFETCH(int, year);
        QFETCH(int, month);
        const DefaultLocale scoped { QLocale("fr_FR") };
        CalendarFrame frame;
        // Setting the date also brings its month into view, which is where the step starts.
        frame.setCurrentDate(start);
        QCOMPARE(frame.calendar()->selectedDate(), start);
        if (forward)
            frame.goNextMonth();
        else
            frame.goPrevMonth();
        QCOMPARE(frame.calendar()->yearShown(), year);
        QCOMPARE(frame.calendar()->monthShown(), month);
        QCOMPARE(frame.yearLabel()->text(), QString::number(year));
        // The month name comes from the system locale and not from the default set above, so the
        // expected text is built from the same source. Its first letter is made upper case, since
        // French, for one, writes months in lower case.
        const QString name = QLocale::system().monthName(month, QLocale::LongFormat);
        QCOMPARE(frame.monthLabel()->text(), name.left(1).toUpper() + name.mid(1));
    }

    void buttonOpensCalendarOnTheFieldDate()
    {
        QWidget window;
        auto* edit = new DateEdit(&window);
        edit->setDisplayFormat("dd/MM/yyyy");
        edit->setDate(QDate(2024, 5, 1));
        window.show();
        // The position of the calendar is checked below, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy opened(edit, &DateEdit::frameCalendarOpened);
        QTest::mouseClick(edit->lineEdit()->button(), Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        auto* frame = edit->findChild<CalendarFrame*>();
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->calendar()->selectedDate(), QDate(2024, 5, 1));
        // Under the field (the platform may add its frame margins).
        const QPoint bottomLeft = edit->mapToGlobal(QPoint(0, edit->height() - 1));
        // The calendar must start at the field's last row or lower, and its left edge may differ
        // by up to 4 pixels.
        QVERIFY(frame->geometry().top() >= bottomLeft.y());
        QVERIFY(qAbs(frame->geometry().left() - bottomLeft.x()) <= 4);

        QSignalSpy changed(edit, &DateEdit::dateChanged);
        // Tells when the calendar is gone, as the plain pointer would dangle after its deletion.
        QPointer<CalendarFrame> guard(frame);
        // Sends the calendar's own signal in place of a mouse click, so the test need not know
        // where the 20th is drawn.
        emit frame->calendar()->clicked(QDate(2024, 5, 20));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(edit->lineEdit()->text(), QString("20/05/2024"));
        // The calendar goes away later, through the event loop, so the check has to poll.
        QTRY_VERIFY(guard.isNull());

        // Text no rule reads: the calendar opens on today.
        edit->lineEdit()->setText("99");
        edit->lineEdit()->setText("");
        QTest::mouseClick(edit->lineEdit()->button(), Qt::LeftButton);
        // The first calendar has been deleted, so the new one has to be looked up.
        frame = edit->findChild<CalendarFrame*>();
        QVERIFY(frame);
        QCOMPARE(frame->calendar()->selectedDate(), QDate::currentDate());
        frame->close();
    }

    void calendarButtonSitsInsideTheRightEnd_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("inset");
        // The side is the height less the inset on both ends: 30 - 2 * 3 = 24 and 25 - 2 * 2 = 21.
        QTest::newRow("30 pixels") << 30 << 24 << 3;
        QTest::newRow("25 pixels") << 25 << 21 << 2;
    }

    void calendarButtonSitsInsideTheRightEnd()
    {
        QFETCH(int, height);
        QFETCH(int, side);
        QFETCH(int, inset);
        DateEditLinePrivate line;
        line.resize(110, height);
        line.show();
        QVERIFY(QTest::qWaitForWindowExposed(&line));
        const QRect button = line.button()->geometry();
        QCOMPARE(button.size(), QSize(side, side));
        // QRect::right() is the last column inside the rectangle, one less than left plus width,
        // hence the + 1.
        QCOMPARE(line.width() - (button.right() + 1), inset);
        QCOMPARE(button.top(), (height - side) / 2);
        QCOMPARE(line.button()->cursor().shape(), Qt::PointingHandCursor);
    }

    void cellsArePaintedByTheCalendar()
    {
        PaintableCalendar calendar;
        // Also turns the calendar to May 2024, which makes 30 April a day of another month.
        calendar.setSelectedDate(QDate(2024, 5, 15));
        QWidget* view = calendar.internal_calendarView();
        QVERIFY(view);
        // The mouse far from the cell, then over it.
        QCursor::setPos(view->mapToGlobal(QPoint(500, 500)));
        // The cell lies at the origin of the view, so the cursor at (5, 5) is over it and at (500,
        // 500) is not. Image coordinates then match cell coordinates.
        const QRect cell(0, 0, 30, 20);
        const auto paint = [&](const QDate& date) {
            QImage image(cell.size(), QImage::Format_ARGB32);
            // Starts from black, which none of the expected colours is, so a pixel left unpainted
            // fails the check.
            image.fill(Qt::black);
            QPainter painter(&image);
            calendar.paintCell(&painter, cell, date);
            return image;
        };
        const QImage otherMonth = paint(QDate(2024, 4, 30));
        QCOMPARE(otherMonth.pixelColor(2, 2), QColor(Qt::gray));
        bool darkText = false;
        // Where the letters fall depends on the font, so the whole cell is searched until one
        // pixel has the exact text colour.
        for (int x = 0; x < cell.width() && !darkText; ++x)
            for (int y = 0; y < cell.height() && !darkText; ++y)
                darkText = otherMonth.pixelColor(x, y) == QColor(49, 49, 49);
        QVERIFY(darkText);

        const QImage selected = paint(QDate(2024, 5, 15));
        // Pixel (0, 0) lies on the frame of the cell and (2, 2) inside it, so the two checks tell
        // border and filling apart.
        QCOMPARE(selected.pixelColor(0, 0), QColor(139, 139, 139));
        QCOMPARE(selected.pixelColor(2, 2), QColor(93, 93, 93));

        const QImage plain = paint(QDate(2024, 5, 16));
        QCOMPARE(plain.pixelColor(0, 0), QColor(Qt::gray));

        // Only the cursor moves between the two paintings of 16 May, so the red frame must come
        // from its position at the time of painting.
        QCursor::setPos(view->mapToGlobal(QPoint(5, 5)));
        const QImage hovered = paint(QDate(2024, 5, 16));
        QCOMPARE(hovered.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(hovered.pixelColor(2, 2), QColor(Qt::gray));
    }

    void hoverFrameFollowsTheMouse()
    {
        CalendarWidgetCustom calendar;
        calendar.setSelectedDate(QDate(2024, 5, 15));
        calendar.resize(calendar.sizeHint());
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        // The cast gives access to visualRect and the viewport, which a plain QWidget does not
        // have.
        auto* view = qobject_cast<QAbstractItemView*>(calendar.internal_calendarView());
        QVERIFY(view);
        QWidget* viewport = view->viewport();
        const QRect first = view->visualRect(view->model()->index(1, 1));
        const QRect second = view->visualRect(view->model()->index(3, 4));
        // Grabs the viewport as it is drawn now and tests the top left pixel of the cell, which
        // belongs to its frame.
        const auto frameIsRed = [&](const QRect& cell) {
            const QImage picture = viewport->grab().toImage();
            return picture.pixelColor(cell.topLeft()) == QColor(Qt::red);
        };
        QTest::mouseMove(viewport, first.center());
        // The repaint follows the mouse event through the event loop, so the frame may take a
        // moment to appear.
        QTRY_VERIFY(frameIsRed(first));
        QVERIFY(!frameIsRed(second));
        QTest::mouseMove(viewport, second.center());
        QTRY_VERIFY(frameIsRed(second));
        // Moving on has to repaint the cell that was left as well, or its red frame would stay
        // behind.
        QVERIFY(!frameIsRed(first));
    }
};

QTEST_MAIN(TestDateEdit)
#include "tst_dateedit.moc"
