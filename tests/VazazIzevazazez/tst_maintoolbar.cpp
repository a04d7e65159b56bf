/*
 * Checks how a tool bar spaces its items, styles its buttons and reacts to a right click. The
 * tests put a MainToolBar into a QMainWindow, add their items and then call finalizeLayout, which
 * brings the buttons and custom items already on the bar to one look. The outcome is read back
 * through the bar's actions and child widgets. The windows live on the stack and own the bars, so
 * nothing is deleted by hand.
 */
#include "MainToolBar/CustomMainToolBarWidget.h"
#include "MainToolBar/MainToolBar.h"

#include "Screenshots.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

// Remembers the label sizes the tool bar tells it.
class RecordingItem : public CustomMainToolBarWidget {
public:
    using CustomMainToolBarWidget::CustomMainToolBarWidget;
    // Appends rather than overwrites, so that a test can tell one call from several.
    void setLabelFontSize(SizeItem size) override { sizes.append(size); }
    QList<SizeItem> sizes;
};

QIcon squareIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkCyan);
    return QIcon(pixmap);
}

// Returns the button the bar made for an action, or null when the action's widget is not a
// QToolButton.
QToolButton* buttonOf(QToolBar& bar, QAction* action)
{
    return qobject_cast<QToolButton*>(bar.widgetForAction(action));
}

// A right click on the bar, as the platform sends it.
bool rightClick(QWidget* bar)
{
    // Aims 3 pixels from the right edge at half height, to hit the bar itself rather than one of
    // the buttons at its start.
    const QPoint inside(bar->width() - 3, bar->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, bar->mapToGlobal(inside));
    // sendEvent delivers at once and passes an ignored context menu event on to the parent
    // widgets, so a menu opened by the window is already active on the next line.
    QApplication::sendEvent(bar, &event);
    return QApplication::activePopupWidget() != nullptr;
}

} // namespace

class TestMainToolBar : public QObject {
    Q_OBJECT

private slots:
    void spacesItemsWithInvisibleSpacers()
    {
        QMainWindow window;
        auto* bar = new MainToolBar(&window);
        window.addToolBar(bar);
        QCOMPARE(bar->parentWidget(), &window);
        QVERIFY(!bar->isMovable());

        auto* label = new QLabel("Project");
        bar->addWidget(label);
        bar->addSpacer(25);
        bar->addSeparator();
        bar->addStretch();
        bar->finalizeLayout();

        QList<QWidget*> items;
        for (QAction* action : bar->actions())
            items.append(bar->widgetForAction(action));
        // Four items were added but six are expected: the bar also has a narrow spacer at each
        // end.
        QCOMPARE(items.size(), 6);
        QCOMPARE(items.at(1), label);
        // Expected widths in bar order: end spacer, label, addSpacer(25), separator, stretch, end
        // spacer. The value -1 marks the label and the stretch, which have no fixed width and are
        // skipped in the loop.
        const QList<int> widths { 6, -1, 25, 10, -1, 6 };
        for (int i = 0; i < items.size(); ++i) {
            if (widths.at(i) < 0)
                continue;
            // Equal minimum and maximum sizes pin a spacer to its width and a height of 20.
            QCOMPARE(items.at(i)->minimumSize(), QSize(widths.at(i), 20));
            QCOMPARE(items.at(i)->maximumSize(), QSize(widths.at(i), 20));
            QVERIFY(items.at(i)->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        QWidget* stretch = items.at(4);
        QVERIFY(stretch->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(stretch->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(stretch->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    }

    // Mixes buttons made by the bar with buttons nested in a group widget, since both kinds must
    // be reached. The icon size is common to all of them, while the text goes under the icon only
    // on tool buttons that have an icon.
    void finalizeLayoutGivesEveryButtonOneLook()
    {
        QMainWindow window;
        auto* bar = new MainToolBar(&window);
        window.addToolBar(bar);
        QAction* open = bar->addAction(squareIcon(), "Open");
        QAction* plain = bar->addAction("Plain");

        auto* group = new QWidget;
        auto* layout = new QHBoxLayout(group);
        auto* push = new QPushButton(squareIcon(), "Push", group);
        auto* nested = new QToolButton(group);
        nested->setText("Nested");
        nested->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        auto* nestedIcon = new QToolButton(group);
        nestedIcon->setIcon(squareIcon());
        nestedIcon->setText("Icon");
        layout->addWidget(push);
        layout->addWidget(nested);
        layout->addWidget(nestedIcon);
        bar->addWidget(group);
        auto* item = new RecordingItem;
        bar->addWidget(item);
        // Read before finalizeLayout, so that the later comparison shows the button without an
        // icon was left alone.
        const Qt::ToolButtonStyle plainStyle = buttonOf(*bar, plain)->toolButtonStyle();

        bar->finalizeLayout();
        window.show();
        TestSupport::saveScreenshot(window, "main_toolbar");

        QCOMPARE(bar->iconSize(), QSize(20, 20));
        // findChildren searches recursively, so the push button and tool buttons inside the group
        // are covered too.
        for (QAbstractButton* button : bar->findChildren<QAbstractButton*>())
            QCOMPARE(button->iconSize(), QSize(20, 20));
        QCOMPARE(buttonOf(*bar, open)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(nestedIcon->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(buttonOf(*bar, plain)->toolButtonStyle(), plainStyle);
        // This button has no icon either, so the style set by hand survives.
        QCOMPARE(nested->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        // The list must hold exactly one entry: the item is told its size once.
        QCOMPARE(item->sizes, { CustomMainToolBarWidget::SizeItem(1) });
    }

    void rightClickOpensNoMenu()
    {
        QMainWindow window;
        auto* bar = new MainToolBar(&window);
        window.addToolBar(bar);
        bar->addAction("Open");
        bar->finalizeLayout();
        // Puts the second bar on a row of its own, so that both bars have free space at their
        // right end for the click.
        window.addToolBarBreak();
        auto* plain = new QToolBar("Plain", &window);
        plain->addAction("Other");
        window.addToolBar(plain);
        window.resize(400, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A plain tool bar leaves the click to the window, which offers its tool bars menu.
        QVERIFY(rightClick(plain));
        QApplication::activePopupWidget()->close();
        // The helper reports any active popup, so the first menu must be gone before the next
        // click.
        QTRY_VERIFY(!QApplication::activePopupWidget());

        QVERIFY(!rightClick(bar));
    }
};

QTEST_MAIN(TestMainToolBar)
#include "tst_maintoolbar.moc"
