/*
 * Runs the WidgetUtils helpers on real widgets: choosing a screen, sizing and centring dialogs,
 * searching layouts and parents, fading, flags, masks and mapping to global coordinates. Most
 * widgets live on the stack of their test, so no test leaves a window behind for the next. Tests
 * that compare global positions first wait until the window is exposed, and those that fade let
 * the event loop run until the opacity has settled.
 */
#include "WidgetUtils.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

class TestWidgetUtils : public QObject {
    Q_OBJECT

private slots:
    void screenOfNullOrOffscreenWidgetIsPrimary()
    {
        QCOMPARE(WidgetUtils::widgetScreen(nullptr), QGuiApplication::primaryScreen());
        QWidget w;
        w.resize(100, 100);
        // The widget then covers -5000 to -4901 on both axes, away from any usual screen, so the
        // primary one is expected as the fallback.
        w.move(-5000, -5000);
        QCOMPARE(WidgetUtils::widgetScreen(&w), QGuiApplication::primaryScreen());
    }

    void oversizedDialogTakesWholeScreenAndIsCentred()
    {
        const QRect g = QGuiApplication::primaryScreen()->geometry();
        QDialog d;
        // Only the width is too large, yet the height of 300 is not kept either: the dialog is
        // expected to take the full screen size.
        WidgetUtils::restoreDialogSize(&d, QSize(g.width() + 1000, 300));
        QCOMPARE(d.size(), g.size());
        QDialog small;
        // A size that fits is applied as it is, and the result is false.
        QVERIFY(!WidgetUtils::restoreDialogSize(&small, QSize(200, 100)));
        QCOMPARE(small.size(), QSize(200, 100));
        QCOMPARE(QRect(small.pos(), small.size()).center(), g.center());
        QSize saved;
        WidgetUtils::saveDialogSize(&small, saved);
        QCOMPARE(saved, QSize(200, 100));
    }

    void centringOnParent()
    {
        QDialog orphan;
        orphan.move(12, 34);
        const QPoint before = orphan.pos();
        // Without a parent there is nothing to centre on: the call must return false and leave the
        // position alone.
        QVERIFY(!WidgetUtils::moveDialogToCenterOfParent(&orphan));
        QCOMPARE(orphan.pos(), before);

        QWidget parent;
        parent.setGeometry(100, 100, 400, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QDialog child(&parent);
        child.resize(100, 50);
        QVERIFY(WidgetUtils::moveDialogToCenterOfParent(&child));
        QRect outer = parent.rect();
        // rect() starts at (0, 0) in the parent's own coordinates, so it is moved to the global
        // position. With the client area at (100, 100) the centre is (299, 249), as QRect halves
        // 100 + 499 and 100 + 399 and rounds down.
        outer.moveTopLeft(parent.mapToGlobal(QPoint(0, 0)));
        QCOMPARE(QRect(child.pos(), child.size()).center(), outer.center());
    }

    void nestedLayoutIsFound()
    {
        QWidget container;
        auto* outer = new QVBoxLayout(&container);
        auto* inner = new QHBoxLayout;
        // The inner layout becomes a child of the outer one, so finding the first button takes a
        // search below the top level.
        outer->addLayout(inner);
        auto* button = new QPushButton;
        inner->addWidget(button);
        auto* direct = new QPushButton;
        outer->addWidget(direct);
        QCOMPARE(WidgetUtils::findParentLayout(&container, button), static_cast<QLayout*>(inner));
        QCOMPARE(WidgetUtils::findParentLayout(&container, direct), static_cast<QLayout*>(outer));
        QPushButton stranger;
        QCOMPARE(WidgetUtils::findParentLayout(&container, &stranger), nullptr);
        QWidget empty;
        QCOMPARE(WidgetUtils::findParentLayout(&empty, button), nullptr);
        // The cast picks the overload that takes a layout, since a bare nullptr would fit a widget
        // pointer too.
        QCOMPARE(WidgetUtils::findParentLayout(static_cast<QLayout*>(nullptr), button), nullptr);
    }

    void ancestorsNearestFirst()
    {
        QMainWindow window;
        auto* dialog = new QDialog(&window);
        auto* button = new QPushButton(dialog);
        // The list starts with the closest parent and leaves out the widget itself.
        QCOMPARE(WidgetUtils::parentsList(button), QStringList({ "QDialog", "QMainWindow" }));
        QCOMPARE(WidgetUtils::parentsList(&window), QStringList());
    }

    void mainWindowLookup()
    {
        // Must come before the window below is created, as it relies on no main window being
        // alive.
        QCOMPARE(WidgetUtils::topLevelMainWindow(), nullptr);
        QWidget plain;
        QMainWindow window;
        QCOMPARE(WidgetUtils::topLevelMainWindow(), &window);
    }

    void hideWithFadeIsImmediateAndLaterShowIsOpaque()
    {
        QWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        WidgetUtils::hideAnimated(&w, 50);
        // No events are processed since the call, so the widget has to be hidden at once and not
        // at the end of the fade.
        QVERIFY(!w.isVisible());
        // Keeps the event loop running until the opacity is back at 1; otherwise the next show
        // could appear transparent.
        QTRY_COMPARE(w.windowOpacity(), 1.0);
        w.show();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowOpacity(), 1.0);
    }

    void showWithFadeEndsOpaque()
    {
        QWidget w;
        WidgetUtils::showAnimated(&w, 30);
        QVERIFY(w.isVisible());
        QTRY_COMPARE(w.windowOpacity(), 1.0);
    }

    void flagsAndAttributes()
    {
        QDialog d;
        // Sets the flag by hand, so that its removal is tested whatever flags a dialog has by
        // default.
        d.setWindowFlags(d.windowFlags() | Qt::WindowContextHelpButtonHint);
        WidgetUtils::removeHelpToolBarButtonOnWindows(&d);
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QWidget w;
        WidgetUtils::setDeleteOnClose(&w);
        QVERIFY(w.testAttribute(Qt::WA_DeleteOnClose));
        // The widget is on the stack, so the attribute must be off again before anything closes
        // it; Qt would otherwise delete memory that did not come from new.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        WidgetUtils::RetainSizeWhenHidden(&w);
        QVERIFY(w.sizePolicy().retainSizeWhenHidden());
    }

    void roundedMaskCutsCorners()
    {
        QWidget w;
        w.resize(40, 40);
        // With radius 10 on a 40 by 40 widget, the pixel (0, 0) is cut off, while (20, 0) lies on
        // the straight part of the top edge and stays.
        WidgetUtils::createWidgetRoundedMask(&w, 10);
        const QRegion mask = w.mask();
        QVERIFY(!mask.contains(QPoint(0, 0)));
        QVERIFY(mask.contains(QPoint(20, 20)));
        QVERIFY(mask.contains(QPoint(20, 0)));
    }

    void globalRectangles()
    {
        QWidget w;
        w.setGeometry(50, 60, 70, 80);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect r = WidgetUtils::rectToGlobal(&w);
        QCOMPARE(r.topLeft(), w.mapToGlobal(QPoint(0, 0)));
        QCOMPARE(r.size(), QSize(70, 80));
        // Only the corner is mapped; the size of 7 by 8 carries over unchanged.
        QCOMPARE(WidgetUtils::mapToGlobal(&w, QRect(5, 6, 7, 8)),
            QRect(w.mapToGlobal(QPoint(5, 6)), QSize(7, 8)));
    }
};

QTEST_MAIN(TestWidgetUtils)
#include "tst_widgetutils.moc"
