/*
 * Checks how DialogBase treats window flags, its position and the button boxes it adds or wires
 * up. ProbeDialog counts calls to accept() and reject(), so a test can click a real button and
 * read off which override ran and whether the dialog closed. The data-driven test builds a box,
 * shows the dialog, clicks, then compares counters and visibility. The exec() test hands its click
 * to ModalDialogs beforehand, because exec() does not return until the dialog is finished.
 */
#include "DialogBase.h"
#include "ModalDialogs.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Records which of its overrides ran; accept() refuses while `refuse` is set, as a
// dialog with an invalid field does.
class ProbeDialog : public DialogBase {
public:
    using DialogBase::DialogBase;
    bool refuse = false;
    int accepts = 0;
    int rejects = 0;

    void accept() override
    {
        // Counted before the refusal is decided, so an attempt that leaves the dialog open still
        // shows up in the counter.
        ++accepts;
        if (!refuse) {
            DialogBase::accept();
        }
    }
    void reject() override
    {
        ++rejects;
        DialogBase::reject();
    }
};

QDialogButtonBox::StandardButtons boxButtons(QDialogButtonBox* box)
{
    return box->standardButtons();
}

} // namespace

class TestDialogBase : public QObject {
    Q_OBJECT

private slots:
    void contextHelpButtonIsRemoved()
    {
        // The hint is requested explicitly, so the constructor has to strip it from the caller's
        // flags while keeping the dialog type.
        DialogBase asked(nullptr, Qt::Dialog | Qt::WindowContextHelpButtonHint);
        QVERIFY(!(asked.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(asked.windowFlags() & Qt::Dialog);
        DialogBase plain;
        QVERIFY(!(plain.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    void positionKeptWithoutHiddenParent()
    {
        QWidget visibleParent;
        visibleParent.setGeometry(50, 50, 300, 200);
        visibleParent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&visibleParent));

        DialogBase orphan;
        DialogBase child(&visibleParent);
        // Neither a missing parent nor a visible one may trigger centring, so the position set by
        // move() has to survive the call.
        for (DialogBase* d : { &orphan, &child }) {
            d->resize(120, 80);
            d->move(7, 9);
            d->fixCenterPositionIfParentIsNotVisible();
            QCOMPARE(d->pos(), QPoint(7, 9));
        }
    }

    void hiddenParentCentresOnAvailableArea()
    {
        QWidget hiddenParent;
        DialogBase d(&hiddenParent);
        d.resize(200, 100);
        // Starts away from the centre, so a call that does nothing fails the comparison. The
        // parent is never shown, which is what makes it count as not visible.
        d.move(3, 4);
        d.fixCenterPositionIfParentIsNotVisible();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(d.frameGeometry().center(), available.center());
    }

    void buttonBoxesRunTheOverrides_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<int>("accepts");
        QTest::addColumn<int>("rejects");
        QTest::addColumn<bool>("stillOpen");
        QTest::newRow("ok accepted")
            << false << int(QDialogButtonBox::Ok) << false << 1 << 0 << false;
        // accepts is 1 although the dialog stays open: the click reaches the override, which then
        // does not call the base class.
        QTest::newRow("ok refused by validation")
            << false << int(QDialogButtonBox::Ok) << true << 1 << 0 << true;
        QTest::newRow("cancel") << false << int(QDialogButtonBox::Cancel) << false << 0 << 1
                                << false;
        // A Close button has the reject role in QDialogButtonBox, so closing counts as one reject
        // and no accept.
        QTest::newRow("close") << true << int(QDialogButtonBox::Close) << false << 0 << 1 << false;
    }

    void buttonBoxesRunTheOverrides()
    {
        QFETCH(bool, closeBox);
        QFETCH(int, button);
        QFETCH(bool, refuse);
        QFETCH(int, accepts);
        QFETCH(int, rejects);
        QFETCH(bool, stillOpen);

        ProbeDialog d;
        d.refuse = refuse;
        auto* layout = new QVBoxLayout(&d);
        // Takes index 0, so finding the box at index 1 shows that it was appended after the
        // existing content.
        layout->addWidget(new QWidget);
        QDialogButtonBox* box
            = closeBox ? d.addDialogBox_Close(layout) : d.addDialogBox_OkCancel(layout);
        QCOMPARE(box->parent(), static_cast<QObject*>(&d));
        QCOMPARE(layout->indexOf(box), 1);
        QCOMPARE(boxButtons(box),
            closeBox ? QDialogButtonBox::StandardButtons(QDialogButtonBox::Close)
                     : QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // button() returns null for a button the box does not hold, so closeBox and button in a
        // data row have to agree.
        box->button(QDialogButtonBox::StandardButton(button))->click();
        QCOMPARE(d.accepts, accepts);
        QCOMPARE(d.rejects, rejects);
        QCOMPARE(d.isVisible(), stillOpen);
    }

    void designerBoxIsWiredToo()
    {
        ProbeDialog d;
        // Declared after the dialog, so it is destroyed first and has left its parent before the
        // dialog deletes its remaining children.
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
        d.connectDialogBox_OkCancel(&box);
        box.button(QDialogButtonBox::Cancel)->click();
        box.button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.rejects, 1);
        QCOMPARE(d.accepts, 1);
    }

    void execReturnsTheResultCode()
    {
        ProbeDialog d;
        auto* layout = new QVBoxLayout(&d);
        QDialogButtonBox* box = d.addDialogBox_OkCancel(layout);
        // Has to be registered before exec(), which blocks in its own event loop; the click from
        // the callback is what ends that loop.
        ModalDialogs::onNextModal([box](QWidget*) { box->button(QDialogButtonBox::Ok)->click(); });
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        // The same dialog is run a second time, so the result has to follow the latest click and
        // not keep the earlier Accepted.
        ModalDialogs::onNextModal(
            [box](QWidget*) { box->button(QDialogButtonBox::Cancel)->click(); });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it.
QTEST_MAIN(TestDialogBase)
#include "tst_dialogbase.moc"
