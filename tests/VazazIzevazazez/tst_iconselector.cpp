/*
 * Tests a button that opens a modal dialog with two icon views, the library of offered images and
 * the chosen ones. A test offers four generated pictures under the keys a to d, sets a selection,
 * and lets choose() click the button and act on the dialog while it is shown. Afterwards it
 * compares the keys seen in the views with the button's selection, which takes over changes only
 * when the dialog is accepted. Drags are played by calling the viewport's handlers directly,
 * without a real drag. The stored geometry is removed before each test, so the dialog's first run
 * starts from its defaults.
 */
#include "DialogGeometry/DialogGeometryManager.h"
#include "MoveableIconView/ButtonMoveableIconSelector.h"
#include "MoveableIconView/DisplayMarkerWidget.h"
#include "MoveableIconView/MoveableIconItem.h"
#include "MoveableIconView/MoveableIconSelectorDialog.h"
#include "MoveableIconView/MoveableIconView.h"
#include "MoveableIconView/ToolbarMoveableIconSelector.h"

#include "ModalDialogs.h"
#include "Screenshots.h"
#include "SyntheticDrag.h"
#include "VerdantoIdentity.h"
#include "Widgets/Controls/SliderFlatWidget.h"

#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Gives the keys in the order of the viewport's items, which is the order the tests compare.
QStringList keysOf(MoveableIconView* view)
{
    QStringList keys;
    for (MoveableIconItem* item : view->viewport()->items())
        keys << item->key();
    return keys;
}

// Runs the button's dialog; while it is shown `whileShown` acts on it, then it ends with
// `result`.
void choose(ButtonMoveableIconSelector& button,
    const std::function<void(MoveableIconSelectorDialog*)>& whileShown, int result)
{
    // Stays false if no selector dialog appears, so a test cannot pass without its checks having
    // run.
    bool seen = false;
    // Must be set up before the click, because click() returns only after the dialog has ended.
    ModalDialogs::onNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<MoveableIconSelectorDialog*>(modal);
        if (dialog) {
            seen = true;
            whileShown(dialog);
        }
        // Ends whatever modal dialog came up, even an unexpected one, because the click would
        // otherwise never return. The modal widget must be a QDialog for this cast.
        static_cast<QDialog*>(modal)->done(result);
    });
    button.click();
    // A failure returns only from choose(); the calling test goes on with the values it has
    // collected.
    QVERIFY(seen);
}

void offer(ButtonMoveableIconSelector& button, const QString& folder)
{
    // Colours and keys are paired by index, so a fifth key needs a fifth colour.
    const QStringList colours { "#e76f51", "#2a9d8f", "#e9c46a", "#264653" };
    const QStringList keys { "a", "b", "c", "d" };
    for (int i = 0; i < keys.size(); ++i) {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor(colours.at(i)));
        // The file names are the same in each test, so the pictures in the shared folder are
        // simply written again.
        const QString path = folder + "/" + keys.at(i) + ".png";
        QVERIFY(picture.save(path));
        button.addItem(keys.at(i), path);
    }
}

// Drags the tile of `key` from one view of the dialog and drops it on the first cell of the
// other, as the user does it; returns whether the drop was taken.
bool dragTile(MoveableIconView* from, MoveableIconView* to, const QString& key)
{
    // A key the source view does not hold gives false, which the caller's QVERIFY reports.
    MoveableIconItem* tile = from->findItem(key);
    if (!tile)
        return false;
    // As the drag start leaves it.
    tile->setDragged(true);
    MoveableIconViewport* target = to->viewport();
    QMimeData data;
    // The data carries just the key, in UTF-8, under the type that the target viewport names.
    data.setData(target->mimeTypeSonnevald(), key.toUtf8());
    const QPoint pointer(10, 10);
    // Enter and move come before the drop, as in a real drag; they tell the target where the
    // pointer is.
    TestSupport::dragEnter(target, &data, pointer);
    TestSupport::dragMove(target, &data, pointer);
    QDropEvent drop(pointer, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that an accepted event afterwards can only be the work of handleDrop().
    drop.setAccepted(false);
    // The source view is handed over as an argument, because without a real drag the event itself
    // has no source.
    target->handleDrop(&drop, from);
    // What the tile does once its drag has returned.
    from->viewport()->clearDrag();
    return drop.isAccepted();
}

} // namespace

class TestIconSelector : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void chosenKeysComeInTheirOrderBesideTheRest_data();
    void chosenKeysComeInTheirOrderBesideTheRest();
    void givenBackImageReturnsToItsFirstPlace();
    void keyChosenTwiceIsChosenOnce_data();
    void keyChosenTwiceIsChosenOnce();
    void draggedFromTheLibraryLandsAtThePlaceholder();
    void draggedBackToTheLibraryIsGivenBack_data();
    void draggedBackToTheLibraryIsGivenBack();
    void secondRunRestoresSplitterAndThumbnailSize();

private:
    // One folder for the pictures of all tests; it is deleted together with the test object.
    QTemporaryDir mImages;
};

void TestIconSelector::initTestCase()
{
    TestSupport::setVerdantoIdentity();
    // A failure here makes QtTest skip the tests, which could not save their pictures.
    QVERIFY(mImages.isValid());
}

void TestIconSelector::init()
{
    // Runs before each data row too, so no row sees the splitter or thumbnail size of another.
    QFile::remove(DialogGeometryManager::filepath());
}

void TestIconSelector::chosenKeysComeInTheirOrderBesideTheRest_data()
{
    // "library" and "chosen" are what the two views show at the start, "after" is the selection
    // once the dialog is accepted. With c and a chosen out of a, b, c and d, the library keeps b
    // and d in the order they were offered.
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("library");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("accepted unchanged")
        << QStringList { "c", "a" } << int(QDialog::Accepted) << QStringList { "b", "d" }
        << QStringList { "c", "a" } << QStringList { "c", "a" };
    QTest::newRow("cancelled") << QStringList { "c", "a" } << int(QDialog::Rejected)
                               << QStringList { "b", "d" } << QStringList { "c", "a" }
                               << QStringList { "c", "a" };
    // A chosen key that is no longer offered is dropped.
    QTest::newRow("key not offered")
        << QStringList { "c", "z", "a" } << int(QDialog::Accepted) << QStringList { "b", "d" }
        << QStringList { "c", "a" } << QStringList { "c", "a" };
}

void TestIconSelector::chosenKeysComeInTheirOrderBesideTheRest()
{
    QFETCH(QStringList, selection);
    QFETCH(int, result);
    QFETCH(QStringList, library);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, after);

    ButtonMoveableIconSelector button;
    offer(button, mImages.path());
    button.setSelection(selection);
    // Made after setSelection(), so only changes caused by the dialog are counted.
    QSignalSpy changes(&button, &ButtonMoveableIconSelector::selectionChanged);

    QStringList shownLibrary;
    QStringList shownChosen;
    choose(
        button,
        [&](MoveableIconSelectorDialog* dialog) {
            // The keys are copied out while the dialog is shown and compared after it has ended.
            shownLibrary = keysOf(dialog->libraryView());
            shownChosen = keysOf(dialog->selectionView());
        },
        result);

    QCOMPARE(shownLibrary, library);
    QCOMPARE(shownChosen, chosen);
    // Cancelling must leave the selection as it was set.
    QCOMPARE(button.selection(), result == QDialog::Accepted ? after : selection);
    // One signal is expected only if the selection really differs: "c, z, a" becomes "c, a" and
    // counts one, while "c, a" accepted unchanged counts none.
    QCOMPARE(changes.count(), button.selection() == selection ? 0 : 1);
}

void TestIconSelector::givenBackImageReturnsToItsFirstPlace()
{
    ButtonMoveableIconSelector button;
    offer(button, mImages.path());
    button.setSelection({ "c", "a" });
    QSignalSpy changes(&button, &ButtonMoveableIconSelector::selectionChanged);

    QStringList afterGivingC;
    QStringList afterB;
    choose(
        button,
        [&](MoveableIconSelectorDialog* dialog) {
            MoveableIconView* chosen = dialog->selectionView();
            // Taken before the removal, because the item leaves this view with it. The tile that
            // appears in the library must show the same picture.
            const QString source = chosen->findItem("c")->iconSource();
            // Removing a tile from the chosen view is what gives it back to the library. A failed
            // check leaves only this lambda, and choose() still ends the dialog.
            QVERIFY(chosen->removeItem("c"));
            // Chosen at the start, it has no place of its own: it comes first.
            afterGivingC = keysOf(dialog->libraryView());
            QCOMPARE(dialog->libraryView()->findItem("c")->iconSource(), source);

            // b taken and given back goes between the others again.
            auto* b = new MoveableIconItem(chosen->viewport());
            b->setKey("b");
            // Adding the tile by hand does not go through a drop, so the next line takes b out of
            // the library itself.
            chosen->addItem(b, -1, true);
            QVERIFY(dialog->libraryView()->removeItem("b"));
            QVERIFY(chosen->removeItem("b"));
            afterB = keysOf(dialog->libraryView());
        },
        QDialog::Accepted);

    QCOMPARE(afterGivingC, QStringList({ "c", "b", "d" }));
    // Had b been appended on its return, the order would be c, d, b.
    QCOMPARE(afterB, QStringList({ "c", "b", "d" }));
    QCOMPARE(button.selection(), QStringList({ "a" }));
    // Taking b and giving it back leaves no trace: the selection goes from "c, a" to "a" with one
    // signal.
    QCOMPARE(changes.count(), 1);
}

void TestIconSelector::keyChosenTwiceIsChosenOnce_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("after");

    // If the second "a" had its own tile, one would still be chosen after the first is given back.
    QTest::newRow("the same key twice")
        << QStringList { "a", "a" } << QStringList { "a" } << QStringList {};
    // The first place counts.
    QTest::newRow("again after another")
        << QStringList { "a", "b", "a" } << QStringList { "a", "b" } << QStringList { "b" };
}

void TestIconSelector::keyChosenTwiceIsChosenOnce()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, after);

    ButtonMoveableIconSelector button;
    offer(button, mImages.path());
    button.setSelection(selection);

    QStringList shownChosen;
    QStringList afterGivingA;
    QStringList library;
    choose(
        button,
        [&](MoveableIconSelectorDialog* dialog) {
            MoveableIconView* chosenView = dialog->selectionView();
            shownChosen = keysOf(chosenView);
            // Given back once, the key is no longer chosen.
            QVERIFY(chosenView->removeItem("a"));
            afterGivingA = keysOf(chosenView);
            library = keysOf(dialog->libraryView());
        },
        QDialog::Accepted);

    QCOMPARE(shownChosen, chosen);
    QCOMPARE(afterGivingA, after);
    // The library must get one tile back, even though the key stood in the selection twice.
    QCOMPARE(library.count("a"), 1);
    QCOMPARE(button.selection(), after);
}

void TestIconSelector::draggedFromTheLibraryLandsAtThePlaceholder()
{
    ButtonMoveableIconSelector button;
    offer(button, mImages.path());
    // The marker takes up room above the tiles, so the pointer below is placed by its height.
    button.enabledDisplayMarker("Cover");
    button.setSelection({ "c", "a" });

    choose(
        button,
        [&](MoveableIconSelectorDialog* dialog) {
            // Small thumbnails, so that the chosen ones stand side by side.
            dialog->toolbar()->slider()->setMutedValue(100);
            // Called directly, so the new size is applied here and not left to a signal from the
            // slider.
            dialog->onRefreshThumbnailSize();
            MoveableIconViewport* target = dialog->selectionView()->viewport();
            // The layout may follow later, so this waits. With fewer columns the pointer at x =
            // 150 could miss the second cell.
            QTRY_VERIFY(target->columns() > 2);
            // The second cell, below the caption.
            const QPoint pointer(150, target->marker()->height() + 10);
            QMimeData data;
            data.setData(target->mimeTypeSonnevald(), QByteArray("d"));
            // Straight to the handlers, as the drop: nothing stays with Qt's drag manager.
            QVERIFY(TestSupport::dragEnter(target, &data, pointer));
            TestSupport::dragMove(target, &data, pointer);
            // Index 1 is the place between c at 0 and a at 1, which is where d must land.
            QCOMPARE(target->dropIndex(), 1);
            QDropEvent drop(pointer, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            // The drop uses the placeholder set by the move before it, so the order becomes c, d,
            // a.
            target->handleDrop(&drop, dialog->libraryView());
            QCOMPARE(keysOf(dialog->libraryView()), QStringList({ "b" }));
            // After the drop there must be no placeholder left, which -1 stands for.
            QCOMPARE(target->dropIndex(), -1);
            TestSupport::saveScreenshot(*dialog, "icon_selector");
        },
        QDialog::Accepted);

    QCOMPARE(button.selection(), QStringList({ "c", "d", "a" }));
}

void TestIconSelector::draggedBackToTheLibraryIsGivenBack_data()
{
    // "library" is what the library shows after the tile has been dragged back, "after" is what
    // remains chosen and what the button reports.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("library");
    QTest::addColumn<QStringList>("after");

    // Chosen at the start, it has no place of its own in the library: it comes first.
    QTest::newRow("chosen at the start")
        << "c" << QStringList { "c", "b", "d" } << QStringList { "a" };
    // Unlike c, b began in the library, so it returns to its place before d and the selection ends
    // as it started.
    QTest::newRow("taken during the run")
        << "b" << QStringList { "b", "d" } << QStringList { "c", "a" };
}

void TestIconSelector::draggedBackToTheLibraryIsGivenBack()
{
    QFETCH(QString, key);
    QFETCH(QStringList, library);
    QFETCH(QStringList, after);

    ButtonMoveableIconSelector button;
    offer(button, mImages.path());
    button.setSelection({ "c", "a" });

    QStringList shownLibrary;
    QStringList shownChosen;
    choose(
        button,
        [&](MoveableIconSelectorDialog* dialog) {
            MoveableIconView* libraryView = dialog->libraryView();
            MoveableIconView* chosenView = dialog->selectionView();
            // A key that is not chosen yet is first dragged over from the library, so that both
            // rows then start the way back from the chosen view.
            if (!chosenView->containsKey(key))
                QVERIFY(dragTile(libraryView, chosenView, key));
            QVERIFY(chosenView->containsKey(key));
            // Read before the drag back, which takes the item out of this view; the picture must
            // survive the move.
            const QString source = chosenView->findItem(key)->iconSource();

            QVERIFY(dragTile(chosenView, libraryView, key));
            shownLibrary = keysOf(libraryView);
            shownChosen = keysOf(chosenView);
            QCOMPARE(libraryView->findItem(key)->iconSource(), source);
        },
        QDialog::Accepted);

    QCOMPARE(shownLibrary, library);
    QCOMPARE(shownChosen, after);
    QCOMPARE(button.selection(), after);
}

void TestIconSelector::secondRunRestoresSplitterAndThumbnailSize()
{
    ButtonMoveableIconSelector button;
    offer(button, mImages.path());
    button.setSelection({ "b" });

    // These live outside the lambda because they are compared with the second run.
    QList<int> firstSizes;
    int firstHint = 0;
    choose(
        button,
        [&](MoveableIconSelectorDialog* dialog) {
            // The first run starts at the largest thumbnails.
            firstHint = dialog->libraryView()->itemSizeHint().width();
            const QList<int> sizes = dialog->splitter()->sizes();
            const int total = sizes.value(0) + sizes.value(1);
            // The second part gets the remainder, so that rounding loses no pixel: a total of 800
            // gives 266 and 534.
            dialog->splitter()->setSizes({ total / 3, total - total / 3 });
            // Read back because the splitter may adjust the wanted sizes to the limits of its
            // widgets.
            firstSizes = dialog->splitter()->sizes();
            dialog->toolbar()->slider()->setValue(120);
            // Made after setValue() and still in time, because the slider sends this signal later,
            // from the event loop that wait() runs.
            QSignalSpy applied(dialog->toolbar()->slider(), &SliderFlatWidget::valueChanged);
            QVERIFY(applied.wait(1000));
            // The thumbnails follow the signal, so their size can be checked only after the wait.
            QCOMPARE(dialog->selectionView()->itemSizeHint(), QSize(120, 120));
        },
        QDialog::Accepted);
    // The geometry file was removed before the test, so this is the default and not a stored size.
    QCOMPARE(firstHint, 300);

    QList<int> secondSizes;
    QSize libraryHint;
    QSize chosenHint;
    int slider = 0;
    // The second run changes nothing and is cancelled; it only reads what the accepted first run
    // has stored.
    choose(
        button,
        [&](MoveableIconSelectorDialog* dialog) {
            secondSizes = dialog->splitter()->sizes();
            libraryHint = dialog->libraryView()->itemSizeHint();
            chosenHint = dialog->selectionView()->itemSizeHint();
            slider = dialog->toolbar()->slider()->value();
        },
        QDialog::Rejected);
    QCOMPARE(secondSizes, firstSizes);
    QCOMPARE(slider, 120);
    // The one slider value must reach both views, not only the toolbar.
    QCOMPARE(libraryHint, QSize(120, 120));
    QCOMPARE(chosenHint, QSize(120, 120));
}

// Supplies main() and the QApplication; the moc include that follows belongs to the test class
// declared in this .cpp file.
QTEST_MAIN(TestIconSelector)
#include "tst_iconselector.moc"
