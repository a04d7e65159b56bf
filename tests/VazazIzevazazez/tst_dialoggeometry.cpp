/*
 * Checks that a dialog's size, splitter sizes and extra record survive from one instance to the
 * next through the file at DialogGeometryManager::filepath(). Most of the tests run a dialog
 * modally with a callback that acts while it is shown, then open a new instance or read the stored
 * keys. Running a dialog with persistence also writes the file, so the order of runs matters
 * inside a test. The file is removed before each test and each data row, which therefore start
 * without an entry. The fixedGeometry rows need no dialog: they check the placing of a rectangle
 * on given screens.
 */
#include "DialogGeometry/Dialog.h"
#include "DialogGeometry/DialogGeometryFile.h"
#include "DialogGeometry/DialogGeometryManager.h"
#include "DialogGeometry/UserCustomPropertyDialog.h"

#include "FileFixtures.h"
#include "ModalDialogs.h"
#include "VerdantoIdentity.h"

#include <QFile>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtTest>

// Remembers one number beside the geometry. Outside the anonymous namespace: its class name
// is the root element of its text.
class ZoomRecord : public UserCustomPropertyDialog {
public:
    // This one call names the member for both directions: the value is written to the file under
    // "zoom" and read back from it.
    void sync() override { syncMember(QStringLiteral("zoom"), mZoom); }
    // Restoring copies from the record to the widget and saving copies back, so the record holds
    // the widget's value before it is written.
    void restoreGeometry(QWidget* widget) override { widget->setProperty("zoom", mZoom); }
    void saveGeometry(QWidget* widget) override { mZoom = widget->property("zoom").toInt(); }

    // The value a dialog gets when the file holds no entry for it.
    int mZoom = 100;
};

namespace {

// Its class name is the key of its entry. A suffix is appended to it: "_second" gives
// "KeptDialog_second".
class KeptDialog : public Dialog {
    Q_OBJECT

public:
    explicit KeptDialog(const QString& suffix = QString())
    {
        auto* layout = new QVBoxLayout(this);
        mSplitter = new QSplitter(this);
        mSplitter->addWidget(new QWidget(mSplitter));
        mSplitter->addWidget(new QWidget(mSplitter));
        layout->addWidget(mSplitter);
        enableAutoSaveGeometry(suffix);
    }
    // Names the splitter whose sizes are stored and restored along with the dialog's size.
    QSplitter* mainSplitterForGeometrySaving() override { return mSplitter; }

    // Owned by the dialog as its child; public so that a test can set and read its sizes.
    QSplitter* mSplitter;
};

// Exists to put a second key in the file beside KeptDialog.
class OtherDialog : public Dialog {
    Q_OBJECT

public:
    OtherDialog() { enableAutoSaveGeometry(); }
};

class ZoomDialog : public Dialog {
    Q_OBJECT

public:
    // The class keeps no pointer to the record; the test gets it back through
    // userCustomPropertyData().
    ZoomDialog() { enableAutoSaveGeometry(new ZoomRecord()); }
};

// Runs the dialog; while it is shown, `whileShown` acts on it, then the dialog ends with
// `result` through done().
void runDialog(
    Dialog& dialog, const std::function<void(Dialog&)>& whileShown, int result = QDialog::Rejected)
{
    // Must be set up before exec(), which blocks until done() is called. The references it
    // captures stay valid because exec() returns inside this function.
    ModalDialogs::onNextModal([&](QWidget*) {
        whileShown(dialog);
        dialog.done(result);
    });
    dialog.exec();
}

// Reads the size while the dialog is shown, after any stored size was applied. This is a full run,
// so a dialog with persistence also stores its geometry here.
QSize shownSize(Dialog& dialog)
{
    QSize size;
    runDialog(dialog, [&](Dialog& d) { size = d.size(); });
    return size;
}

QStringList storedKeys()
{
    // Reads the file from disk on each call, so the keys come in their stored order and not from
    // what a dialog remembers.
    DialogGeometryFile file;
    file.read(DialogGeometryManager::filepath());
    QStringList keys;
    for (const DialogGeometryFileEntry& entry : qAsConst(file.mEntries)) {
        keys << entry.key();
    }
    return keys;
}

} // namespace

class TestDialogGeometry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fixedGeometry_data();
    void fixedGeometry();
    void firstRunOpensAtFirstSizeAndStoresOneEntryByClassName();
    void sizeComesBackInTheNextInstance();
    void everyEndOfTheDialogStores_data();
    void everyEndOfTheDialogStores();
    void entriesKeepTheirOrderWhenReplaced();
    void keySuffixAndSubclassNameMakeTheKey();
    void splitterSizesComeBack();
    void customRecordComesBackWithTheGeometry();
    void damagedFileGivesDefaultGeometryAndIsReplaced();
    void withoutPersistenceNothingIsStored();
};

void TestDialogGeometry::initTestCase()
{
    // Runs once before the first test, so the identity is set before any dialog asks for the file
    // path.
    TestSupport::setVerdantoIdentity();
}

void TestDialogGeometry::init()
{
    QFile::remove(DialogGeometryManager::filepath());
}

void TestDialogGeometry::fixedGeometry_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("expected");

    const QList<QRect> large { QRect(0, 0, 2560, 1440) };
    const QList<QRect> laptop { QRect(0, 0, 1440, 900) };
    // A second screen to the right of the primary.
    const QList<QRect> two { QRect(0, 0, 1440, 900), QRect(1440, 0, 1920, 1080) };

    QTest::newRow("inside") << QRect(100, 100, 800, 600) << large << QRect(100, 100, 800, 600);
    QTest::newRow("touching an edge") << QRect(0, 0, 800, 600) << large << QRect(0, 0, 800, 600);
    // To the left and right 400 pixels may lie outside the screen, so x = -500 becomes -400 while
    // -300 in the next row stays.
    QTest::newRow("far to the left pulled back to the allowance")
        << QRect(-500, 100, 800, 600) << large << QRect(-400, 100, 800, 600);
    QTest::newRow("a little to the left stays")
        << QRect(-300, 100, 800, 600) << large << QRect(-300, 100, 800, 600);
    // 30 % of the height of 1000 is 300, so y = -350 becomes -300.
    QTest::newRow("far above pulled back to 30 % of the height")
        << QRect(100, -350, 1600, 1000) << large << QRect(100, -300, 1600, 1000);
    // To the right 2560 + 400 - 800 = 2160; below, 30 % of 600 is 180, so 1440 + 180 - 600 = 1020.
    QTest::newRow("far right and below")
        << QRect(2400, 1400, 800, 600) << large << QRect(2160, 1020, 800, 600);
    QTest::newRow("wider than the screen shrinks to it")
        << QRect(0, 100, 2000, 600) << laptop << QRect(0, 100, 1440, 600);
    // No screen holds x = 3000, so the primary counts: 1440 + 400 - 800 = 1040.
    QTest::newRow("screen gone: pulled toward the primary")
        << QRect(3000, 100, 800, 600) << laptop << QRect(1040, 100, 800, 600);
    QTest::newRow("on the second screen stays there")
        << QRect(1600, 100, 800, 600) << two << QRect(1600, 100, 800, 600);
    // The second screen ends at 1440 + 1920 = 3360, so x becomes 3360 + 400 - 1000 = 2760. The
    // allowance stays 400 for this wider dialog: it is not half the width.
    QTest::newRow("off the second screen's right edge")
        << QRect(2800, 100, 1000, 600) << two << QRect(2760, 100, 1000, 600);
}

void TestDialogGeometry::fixedGeometry()
{
    QFETCH(QRect, geometry);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, expected);
    // The middle of the top edge. In the last row it is at 2800 + 500 = 3300, on the second
    // screen, although the dialog reaches beyond that screen.
    const QPoint anchor(geometry.left() + geometry.width() / 2, geometry.top());
    QCOMPARE(DialogGeometryManager::fixedGeometry(geometry, anchor, screens), expected);
}

void TestDialogGeometry::firstRunOpensAtFirstSizeAndStoresOneEntryByClassName()
{
    KeptDialog dialog;
    // The size a dialog with persistence takes when there is no entry. The run also writes the
    // file that is read next.
    QCOMPARE(shownSize(dialog), QSize(850, 650));

    const QByteArray xml = TestSupport::contentOf(DialogGeometryManager::filepath());
    QVERIFY(xml.contains("<DialogGeometryFile>"));
    QVERIFY(xml.contains("<entries type=\"List[DialogGeometryFileEntry]\">"));
    QCOMPARE(xml.count("<ITEM>"), 1);
    QVERIFY(xml.contains("<key val=\"KeptDialog\"/>"));
}

void TestDialogGeometry::sizeComesBackInTheNextInstance()
{
    {
        KeptDialog first;
        // The size differs from the first size of 850 x 650, so the check below cannot pass by
        // default. The block destroys the first dialog before the second is built.
        runDialog(
            first, [](Dialog& d) { d.resize(420, 310); }, QDialog::Accepted);
    }
    KeptDialog second;
    QCOMPARE(shownSize(second), QSize(420, 310));
}

void TestDialogGeometry::everyEndOfTheDialogStores_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("ok") << 0;
    QTest::newRow("cancel") << 1;
    QTest::newRow("window closed") << 2;
}

void TestDialogGeometry::everyEndOfTheDialogStores()
{
    QFETCH(int, how);
    {
        KeptDialog dialog;
        // Does not use runDialog(), which would end the dialog with done() and hide the
        // differences between the three ways.
        ModalDialogs::onNextModal([&](QWidget*) {
            dialog.resize(430, 320);
            if (how == 0) {
                dialog.accept();
            } else if (how == 1) {
                dialog.reject();
            } else {
                dialog.close();
            }
        });
        dialog.exec();
    }
    KeptDialog again;
    QCOMPARE(shownSize(again), QSize(430, 320));
}

void TestDialogGeometry::entriesKeepTheirOrderWhenReplaced()
{
    // Both dialogs are built before either runs, so neither starts out knowing the other's entry.
    KeptDialog kept;
    OtherDialog other;
    shownSize(kept);
    shownSize(other);
    QCOMPARE(storedKeys(), QStringList({ "KeptDialog", "OtherDialog" }));

    // The first dialog read the file before the second wrote it; its save merges.
    runDialog(kept, [](Dialog& d) { d.resize(440, 330); });
    // The new entry takes the place of the old one: it is neither moved to the end nor added a
    // second time.
    QCOMPARE(storedKeys(), QStringList({ "KeptDialog", "OtherDialog" }));
    KeptDialog again;
    QCOMPARE(shownSize(again), QSize(440, 330));
}

void TestDialogGeometry::keySuffixAndSubclassNameMakeTheKey()
{
    KeptDialog plain;
    KeptDialog suffixed(QStringLiteral("_second"));
    runDialog(plain, [](Dialog& d) { d.resize(300, 250); });
    runDialog(suffixed, [](Dialog& d) { d.resize(450, 340); });
    // The two dialogs share a class but not an entry, so the sizes below must not mix.
    QCOMPARE(storedKeys(), QStringList({ "KeptDialog", "KeptDialog_second" }));
    KeptDialog plainAgain;
    QCOMPARE(shownSize(plainAgain), QSize(300, 250));
    KeptDialog suffixedAgain(QStringLiteral("_second"));
    QCOMPARE(shownSize(suffixedAgain), QSize(450, 340));
}

void TestDialogGeometry::splitterSizesComeBack()
{
    QList<int> stored;
    {
        KeptDialog first;
        runDialog(first, [&](Dialog& d) {
            d.resize(500, 300);
            first.mSplitter->setSizes({ 100, 380 });
            // Reads the sizes back instead of trusting 100 and 380, because the splitter fits them
            // to the width it really has.
            stored = first.mSplitter->sizes();
        });
    }
    // An even split would pass the last check even if nothing had been restored.
    QVERIFY(stored.first() < stored.last());
    KeptDialog second;
    QList<int> restored;
    runDialog(second, [&](Dialog&) { restored = second.mSplitter->sizes(); });
    QCOMPARE(restored, stored);
}

void TestDialogGeometry::customRecordComesBackWithTheGeometry()
{
    {
        ZoomDialog first;
        QList<int> seen;
        runDialog(first, [&](Dialog& d) {
            // Read before the property is changed, so it shows what restoring has put on the
            // dialog.
            seen << d.property("zoom").toInt();
            d.setProperty("zoom", 150);
        });
        // Without an entry the record's defaults are applied.
        QCOMPARE(seen, QList<int> { 100 });
    }
    QVERIFY(TestSupport::contentOf(DialogGeometryManager::filepath()).contains("zoom"));
    ZoomDialog second;
    int zoom = 0;
    runDialog(second, [&](Dialog& d) { zoom = d.property("zoom").toInt(); });
    QCOMPARE(zoom, 150);
    // The cast holds because ZoomDialog creates its record as a ZoomRecord. Both the widget and
    // the record must carry the stored value.
    QCOMPARE(static_cast<ZoomRecord*>(second.userCustomPropertyData())->mZoom, 150);
}

void TestDialogGeometry::damagedFileGivesDefaultGeometryAndIsReplaced()
{
    // The text breaks off inside a tag, so it cannot be parsed as XML.
    TestSupport::createFile(DialogGeometryManager::filepath(), "<DialogGeometryFile><entries");
    KeptDialog dialog;
    QCOMPARE(shownSize(dialog), QSize(850, 650));
    // The run must leave a readable file with its own entry in place of the broken text.
    QCOMPARE(storedKeys(), QStringList({ "KeptDialog" }));
}

void TestDialogGeometry::withoutPersistenceNothingIsStored()
{
    // A plain Dialog that never calls enableAutoSaveGeometry() keeps the size given by resize()
    // instead of opening at 850 x 650.
    Dialog dialog;
    dialog.resize(300, 200);
    QCOMPARE(shownSize(dialog), QSize(300, 200));
    QVERIFY(!QFile::exists(DialogGeometryManager::filepath()));
}

// Supplies main() and the QApplication; the moc output is included below for the Q_OBJECT classes
// declared in this .cpp file.
QTEST_MAIN(TestDialogGeometry)
#include "tst_dialoggeometry.moc"
