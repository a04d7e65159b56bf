/*
 * Checks two kinds of container widget through their public calls, signals and visible state: a
 * stack that slides between its pages and a box whose content shows or hides with its title check
 * box. The stack tests share a three-page fixture, built afresh for each run, and follow one
 * pattern: request a slide, inspect the state at once, then let the event loop run until the
 * finishing signal. Two of them are table-driven, with rows supplied by a matching data slot. The
 * box tests find the title check box among the children, click or set it, and compare visibility
 * with signal counts.
 */
#include "Widgets/Containers/GroupBoxExpandable.h"
#include "Widgets/Containers/SlidingStackedWidget.h"
#include "Widgets/Controls/CheckBox.h"

#include <QLabel>
#include <QParallelAnimationGroup>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Entry points in the tables are multiples of this size, so the pages must really have it when a
// slide starts.
const QSize STACK_SIZE(300, 200);

// A shown stack of three plain pages, quick to slide.
struct ThreePages {
    SlidingStackedWidget stack;
    // Adding a page hands it to the stack, which deletes it, so these are plain pointers. One goes
    // stale when a test deletes its page.
    QWidget* pages[3];

    ThreePages()
    {
        // The loop variable is a reference to the pointer, so the assignment fills the array
        // itself.
        for (QWidget*& page : pages) {
            page = new QWidget;
            stack.addWidget(page);
        }
        stack.setSpeed(60);
        stack.resize(STACK_SIZE);
        // A child widget counts as visible only when its parents are shown, so the visibility
        // checks depend on this call.
        stack.show();
    }
};

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in "_data" runs before its
// namesake to fill the table. The two names must stay in step, or the test loses its rows.
class TestContainers : public QObject {
    Q_OBJECT

private slots:
    void slidesEnterFromTheRightSide_data();
    void slidesEnterFromTheRightSide();
    void secondSlideWhileOneRunsIsIgnored();
    void emptyStackNullAndForeignPagesDoNothing();
    void pageRemovedMidSlideLeavesOneShownPage_data();
    void pageRemovedMidSlideLeavesOneShownPage();

    void groupBoxWithoutContentEmitsNothing();
    void contentFollowsTheTitleBox();
    void mutedCheckShowsTheContentSilently();
};

void TestContainers::slidesEnterFromTheRightSide_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("call");
    // Read only when the call is "index"; the "next" and "prev" rows carry 0 as filler.
    QTest::addColumn<int>("index");
    // The page reached, -1 when nothing slides; where it enters from, in page sizes.
    QTest::addColumn<int>("expected");
    QTest::addColumn<QPoint>("enterFrom");

    QTest::newRow("next wraps from the last page, from the right")
        << false << true << 2 << "next" << 0 << 0 << QPoint(1, 0);
    QTest::newRow("next without wrap stays on the last page")
        << false << false << 2 << "next" << 0 << -1 << QPoint();
    QTest::newRow("next without wrap still moves on before the last page")
        << false << false << 0 << "next" << 0 << 1 << QPoint(1, 0);
    QTest::newRow("previous wraps from the first page, from the left")
        << false << true << 0 << "prev" << 0 << 2 << QPoint(-1, 0);
    QTest::newRow("previous without wrap stays on the first page")
        << false << false << 0 << "prev" << 0 << -1 << QPoint();
    // The side follows the requested number before it is wrapped. -1 lies below the current 0, so
    // the page enters from the left, although it wraps to 2, a later page.
    QTest::newRow("index -1 is the last page, from the left")
        << false << true << 0 << "index" << -1 << 2 << QPoint(-1, 0);
    QTest::newRow("index 5 is 5 modulo 3, from the right")
        << false << true << 0 << "index" << 5 << 2 << QPoint(1, 0);
    // -4 plus two rounds of 3 gives 2. Adding the page count just once would leave -1, which is no
    // valid index.
    QTest::newRow("index -4 wraps past a whole round")
        << false << true << 0 << "index" << -4 << 2 << QPoint(-1, 0);
    QTest::newRow("a later page comes from the right")
        << false << true << 0 << "index" << 1 << 1 << QPoint(1, 0);
    QTest::newRow("an earlier page comes from the left")
        << false << true << 2 << "index" << 1 << 1 << QPoint(-1, 0);
    QTest::newRow("the current page does nothing")
        << false << true << 1 << "index" << 1 << -1 << QPoint();
    // The vertical axis runs the other way round: going forward enters at a negative offset, here
    // y = -1 page, while going back enters at a positive one.
    QTest::newRow("vertical: next comes from the top")
        << true << true << 0 << "next" << 0 << 1 << QPoint(0, -1);
    QTest::newRow("vertical: index 5 comes from the top")
        << true << true << 0 << "index" << 5 << 2 << QPoint(0, -1);
    QTest::newRow("vertical: index -1 comes from the bottom")
        << true << true << 0 << "index" << -1 << 2 << QPoint(0, 1);
    QTest::newRow("vertical: previous comes from the bottom")
        << true << true << 2 << "prev" << 0 << 1 << QPoint(0, 1);
}

void TestContainers::slidesEnterFromTheRightSide()
{
    QFETCH(bool, vertical);
    QFETCH(bool, wrap);
    QFETCH(int, start);
    QFETCH(QString, call);
    QFETCH(int, index);
    QFETCH(int, expected);
    QFETCH(QPoint, enterFrom);

    ThreePages fixture;
    SlidingStackedWidget& stack = fixture.stack;
    stack.setVerticalMode(vertical);
    stack.setWrap(wrap);
    stack.setCurrentIndex(start);
    // Created after the start page is set, so only the slide under test can be counted.
    QSignalSpy finished(&stack, &SlidingStackedWidget::animationFinished);

    if (call == "next")
        stack.slideInNext();
    else if (call == "prev")
        stack.slideInPrev();
    else
        stack.slideInIdx(index);

    // Nothing may have started: no animation group exists right after the call, and running the
    // event loop for a while brings no late signal or page change.
    if (expected < 0) {
        QVERIFY(stack.findChildren<QParallelAnimationGroup*>().isEmpty());
        QTest::qWait(120);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(stack.currentIndex(), start);
        return;
    }

    // These checks run before the event loop does, so the arriving page still stands at its entry
    // point. QPoint(1, 0) becomes (300, 0), and the vertical QPoint(0, -1) becomes (0, -200).
    QWidget* leaving = fixture.pages[start];
    QWidget* arriving = fixture.pages[expected];
    // While sliding both pages show, and the stack still names the leaving one.
    QCOMPARE(arriving->pos(),
        QPoint(enterFrom.x() * STACK_SIZE.width(), enterFrom.y() * STACK_SIZE.height()));
    QVERIFY(arriving->isVisible());
    QVERIFY(leaving->isVisible());
    QCOMPARE(stack.currentIndex(), start);

    QVERIFY(finished.wait(2000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(stack.currentIndex(), expected);
    QCOMPARE(arriving->pos(), QPoint(0, 0));
    QVERIFY(!leaving->isVisible());
    // The page that left must be back at the origin, not parked where the slide pushed it.
    QCOMPARE(leaving->pos(), QPoint(0, 0));
    // The slide's animations go once it has stopped.
    QTRY_VERIFY(stack.findChildren<QParallelAnimationGroup*>().isEmpty());
}

void TestContainers::secondSlideWhileOneRunsIsIgnored()
{
    ThreePages fixture;
    SlidingStackedWidget& stack = fixture.stack;
    QSignalSpy finished(&stack, &SlidingStackedWidget::animationFinished);
    stack.slideInIdx(1);
    // Both requests arrive while the first slide runs and must be dropped, not queued. A queued
    // one would raise the signal count or move the index past 1 during the extra wait below.
    stack.slideInIdx(2);
    stack.slideInNext();
    QCOMPARE(stack.findChildren<QParallelAnimationGroup*>().count(), 1);
    QVERIFY(finished.wait(2000));
    QTest::qWait(150);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(stack.currentIndex(), 1);
    QVERIFY(!fixture.pages[2]->isVisible());

    // Once it has ended the next request slides again.
    stack.slideInNext();
    QVERIFY(finished.wait(2000));
    QCOMPARE(stack.currentIndex(), 2);
}

void TestContainers::emptyStackNullAndForeignPagesDoNothing()
{
    SlidingStackedWidget empty;
    QSignalSpy emptyFinished(&empty, &SlidingStackedWidget::animationFinished);
    // With no pages there is no index to wrap to, so every request has to leave the current index
    // at -1.
    empty.slideInNext();
    empty.slideInPrev();
    empty.slideInIdx(-1);
    empty.slideInIdx(5);
    QCOMPARE(empty.currentIndex(), -1);

    ThreePages fixture;
    SlidingStackedWidget& stack = fixture.stack;
    QSignalSpy finished(&stack, &SlidingStackedWidget::animationFinished);
    QWidget foreign;
    stack.slideInWgt(nullptr);
    stack.slideInWgt(&foreign, SlidingStackedWidget::RIGHT2LEFT);
    QVERIFY(stack.findChildren<QParallelAnimationGroup*>().isEmpty());
    QTest::qWait(120);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(emptyFinished.count(), 0);
    QCOMPARE(stack.currentIndex(), 0);
    // The refused page must not have been adopted by the stack either.
    QVERIFY(foreign.parent() == nullptr);
}

void TestContainers::pageRemovedMidSlideLeavesOneShownPage_data()
{
    // Pages a, b, c; the slide goes from a to c and the pages named in "removed" leave the
    // stack meanwhile, deleted or taken out.
    QTest::addColumn<QString>("removed");
    // True deletes the page outright; false removes it from the stack but keeps the widget alive.
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("endsOn");
    QTest::newRow("a page between deleted") << "b" << true << "c";
    QTest::newRow("the leaving page deleted") << "a" << true << "c";
    QTest::newRow("the leaving page taken out") << "a" << false << "c";
    // Without its target the slide falls back to the page it was leaving. When both are gone, as
    // in the last row, the one remaining page is shown.
    QTest::newRow("the target deleted") << "c" << true << "a";
    QTest::newRow("the target taken out") << "c" << false << "a";
    QTest::newRow("both pages of the slide deleted") << "ac" << true << "b";
}

void TestContainers::pageRemovedMidSlideLeavesOneShownPage()
{
    QFETCH(QString, removed);
    QFETCH(bool, deleted);
    QFETCH(QString, endsOn);

    ThreePages fixture;
    SlidingStackedWidget& stack = fixture.stack;
    const QString names = "abc";
    for (int i = 0; i < 3; ++i) {
        fixture.pages[i]->setObjectName(names.at(i));
    }
    QSignalSpy finished(&stack, &SlidingStackedWidget::animationFinished);
    stack.slideInIdx(2);
    QVERIFY(fixture.pages[2]->isVisible());

    // Holds pages taken out of the stack, since removeWidget does not delete them. Being declared
    // after the fixture, it is destroyed first, so each page is deleted once and detaches from any
    // parent it still has.
    std::vector<std::unique_ptr<QWidget>> takenOut;
    for (const QChar name : removed) {
        QWidget* gone = fixture.pages[names.indexOf(name)];
        if (deleted) {
            delete gone;
        } else {
            stack.removeWidget(gone);
            takenOut.emplace_back(gone);
        }
    }
    QCOMPARE(stack.count(), 3 - removed.size());

    // The wait counts only signals sent from here on, so the slide must outlast the removals and
    // then finish exactly once, even with its pages gone.
    QVERIFY(finished.wait(2000));
    QCOMPARE(finished.count(), 1);
    QWidget* current = stack.currentWidget();
    QVERIFY(current);
    QCOMPARE(current->objectName(), endsOn);
    QVERIFY(current->isVisible());
    QCOMPARE(current->pos(), QPoint(0, 0));
    for (int i = 0; i < stack.count(); ++i) {
        if (stack.widget(i) != current) {
            QVERIFY2(!stack.widget(i)->isVisible(), qPrintable(stack.widget(i)->objectName()));
        }
    }
    for (const auto& page : takenOut) {
        QVERIFY(!page->isVisible());
    }
    QTRY_VERIFY(stack.findChildren<QParallelAnimationGroup*>().isEmpty());

    // The stack slides on from the page it shows.
    if (stack.count() > 1) {
        // With b deleted, the stack holds a and c and shows c at index 1, so next is (1 + 1) % 2 =
        // 0. This relies on wrapping being on by default, as the fixture never sets it.
        const int next = (stack.currentIndex() + 1) % stack.count();
        stack.slideInNext();
        QVERIFY(finished.wait(2000));
        QCOMPARE(stack.currentIndex(), next);
    }
}

void TestContainers::groupBoxWithoutContentEmitsNothing()
{
    GroupBoxExpandable box("Advanced");
    box.show();
    auto* title = box.findChild<CheckBox*>();
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Advanced"));
    QCOMPARE(box.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    // Without content the click still changes the check state and enabled(), but the box must not
    // announce it.
    QSignalSpy toggled(&box, &GroupBoxExpandable::toggled);
    title->click();
    QVERIFY(title->isChecked());
    QVERIFY(box.enabled());
    QCOMPARE(toggled.count(), 0);
    box.setTitle("Expert");
    QCOMPARE(title->text(), QStringLiteral("Expert"));
}

void TestContainers::contentFollowsTheTitleBox()
{
    GroupBoxExpandable box("Advanced");
    // Checked before the content arrives, so the first click below unchecks the box and only the
    // second one reveals the content.
    box.setCheckedMuted(true);
    auto* content = new QLabel("Options");
    box.setContent(content);
    box.show();
    // Set on a checked box, the content still starts hidden.
    QVERIFY(box.enabled());
    QVERIFY(!content->isVisible());
    QCOMPARE(content->parentWidget(), &box);

    QSignalSpy toggled(&box, &GroupBoxExpandable::toggled);
    auto* title = box.findChild<CheckBox*>();
    title->click();
    QVERIFY(!box.enabled());
    QVERIFY(!content->isVisible());
    title->click();
    QVERIFY(content->isVisible());
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
    QCOMPARE(toggled.at(1).at(0).toBool(), true);

    // Called directly, this changes only the content's visibility: the toggled count stays at 2.
    // Visibility is read without running the event loop, so it must change within the call.
    box.startFondu(false);
    QVERIFY(!content->isVisible());
    box.startFondu(true);
    QVERIFY(content->isVisible());
    QCOMPARE(toggled.count(), 2);
}

void TestContainers::mutedCheckShowsTheContentSilently()
{
    GroupBoxExpandable box("Advanced");
    auto* content = new QLabel("Options");
    box.setContent(content);
    box.show();
    auto* title = box.findChild<CheckBox*>();
    QSignalSpy toggled(&box, &GroupBoxExpandable::toggled);
    // The check box is watched as well as the group box. As its toggled signal must stay silent
    // too, the content has to follow a muted change by some other route.
    QSignalSpy boxToggled(title, &CheckBox::toggled);
    QSignalSpy modified(title, &CheckBox::modified);

    box.setCheckedMuted(true);
    QVERIFY(title->isChecked());
    QVERIFY(content->isVisible());
    box.setCheckedMuted(false);
    QVERIFY(!title->isChecked());
    QVERIFY(!content->isVisible());
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(boxToggled.count(), 0);
    QCOMPARE(modified.count(), 0);
}

// Supplies the main function, with an application object that widgets need. The moc file is
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestContainers)
#include "tst_containers.moc"
