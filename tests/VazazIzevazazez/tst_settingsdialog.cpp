/*
 * Qt Test suite for the categorised settings dialog: menu rows, sheet pages, information checks,
 * label styling, the save sequence and row painting. Tests add configurable sheets to a dialog,
 * then read the menu through rowTitles() and rowOf() or the visible page through shownSheet(). The
 * sheets' answers are plain fields, which must be set before the dialog asks for them. On Ok the
 * dialog calls validate() on the sheets in insertion order and saves them only if none refuses.
 * The last test drives the row delegate on its own, without a dialog.
 */
#include "SettingsCategorized/BaseSettingsSheet.h"
#include "SettingsCategorized/MenuPanelSettingsDelegate.h"
#include "SettingsCategorized/MenuSettingsPanelWidget.h"
#include "SettingsCategorized/SettingsCategorizedDialog.h"
#include "SettingsCategorized/SettingsCategorizedWidget.h"
#include "SettingsCategorized/SettingsPanelWidget.h"
#include "SettingsCategorized/SettingsSheetCheckInfos.h"
#include "SettingsCategorized/SettingsSheetValidationStatus.h"

#include "ModalDialogs.h"
#include "ShownSheet.h"
#include "VerdantoIdentity.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Sheet whose answers are set through its fields and which counts or logs the dialog's calls. Left
// alone, it accepts, saves and has nothing to report.
class TestSheet : public BaseSettingsSheet {
    Q_OBJECT

public:
    explicit TestSheet(const QString& title, const QString& subTitle = QString())
        : BaseSettingsSheet(title)
    {
        setSheetSubTitle(subTitle);
    }

    bool validate(SettingsSheetValidationStatus* status) override
    {
        if (mLog) {
            *mLog << "check " + sheetTitle();
        }
        // Tests for null and not for empty: a refusal of "" still refuses, but gives no text to
        // show.
        if (!mRefusal.isNull()) {
            status->setErrorString(mRefusal);
            return false;
        }
        return true;
    }
    bool validAndSave(SettingsSheetValidationStatus*) override
    {
        ++mSaved;
        if (mLog) {
            *mLog << "save " + sheetTitle();
        }
        return true;
    }
    bool checkInformationSettings(SettingsSheetCheckInfos* infos) override
    {
        ++mChecked;
        // Returning false leaves the sheet's own sub-title in the row. An empty but non-null text
        // is still reported and replaces that sub-title with nothing.
        if (mCheckText.isNull()) {
            return false;
        }
        infos->setSubTitle(mCheckText);
        // checkStepReplacesTheShownSubTitle() expects this colour to arrive in the row data as
        // #D8000C.
        infos->setCustomColorSubtitle(ColorUtils::NotificationError);
        return true;
    }

    QString mRefusal;
    QString mCheckText;
    int mSaved = 0;
    int mChecked = 0;
    // Not owned, and may be shared by several sheets to record their common order of calls; null
    // turns logging off.
    QStringList* mLog = nullptr;
};

// Ok saves the sheets, as the dialogs built on this one do.
class SavingDialog : public SettingsCategorizedDialog {
    Q_OBJECT

public:
    void accept() override
    {
        // QDialog::accept() is what hides the dialog and sets its result, so skipping it after a
        // refusal keeps the dialog open for correction.
        if (validAndSaveSheets()) {
            QDialog::accept();
        }
    }
};

// Titles from top to bottom as the menu shows them, which can differ from the order of sheets().
QStringList rowTitles(SettingsCategorizedDialog& dialog)
{
    QListWidget* list = dialog.categorizedWidget()->menu()->listWidget();
    QStringList titles;
    for (int row = 0; row < list->count(); ++row) {
        titles << list->item(row)->text();
    }
    return titles;
}

// Finds the row by the sheet's id and not by its position, so it still works when insertSheet()
// has moved rows.
QListWidgetItem* rowOf(SettingsCategorizedDialog& dialog, BaseSettingsSheet* sheet)
{
    return dialog.categorizedWidget()->menu()->itemById(sheet->uUid());
}

// Pixels of the painted row that are clearly red.
int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Adds 1 or 0 per pixel. The margin of 60 leaves out white, black and greys, whose
            // channels are equal, while #D8000C counts: its red of 216 exceeds both 0 + 60 and 12
            // + 60.
            count += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
        }
    }
    return count;
}

} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsFollowTheInsertCallsAndValidationTheCallOrder();
    void execShowsTheFirstSheetAndShortcutsSelect();
    void checkStepReplacesTheShownSubTitle();
    void aChangeInOneSheetRechecksEverySheet();
    void labelsAreStyledByNamePrefix_data();
    void labelsAreStyledByNamePrefix();
    void aRefusingSheetKeepsTheDialogOpenAndNothingIsSaved();
    void okSavesEverySheetOnceAndCloses();
    void rowPaintsTheCheckTextInItsColourUnlessSelected();
};

void TestSettingsDialog::initTestCase()
{
    TestSupport::setVerdantoIdentity();
}

// Menu order and validation order are separate. The closing check climbs two parents because
// QScrollArea places its widget inside a viewport, which is the sheet's direct parent.
void TestSettingsDialog::rowsFollowTheInsertCallsAndValidationTheCallOrder()
{
    SettingsCategorizedDialog dialog;
    auto* a = new TestSheet("A");
    auto* b = new TestSheet("B");
    auto* c = new TestSheet("C");
    auto* d = new TestSheet("D");
    dialog.addSheet(a);
    dialog.addSheet(b);
    dialog.addSheet(c);
    // The last call, but placed at menu row 1: the menu reads A, D, B, C while sheets() keeps A,
    // B, C, D.
    dialog.insertSheet(d, 1);
    QCOMPARE(rowTitles(dialog), QStringList({ "A", "D", "B", "C" }));
    QCOMPARE(dialog.sheets(), QList<BaseSettingsSheet*>({ a, b, c, d }));
    // Each sheet lives in its page, so the dialog deletes it.
    QVERIFY(qobject_cast<QScrollArea*>(d->parentWidget()->parentWidget()));
}

void TestSettingsDialog::execShowsTheFirstSheetAndShortcutsSelect()
{
    SettingsCategorizedDialog dialog;
    auto* a = new TestSheet("A");
    auto* b = new TestSheet("B");
    dialog.addSheet(a, "FIRST");
    dialog.addSheet(b, "SECOND");
    BaseSettingsSheet* shown = nullptr;
    ModalDialogs::onNextModal([&](QWidget*) {
        // The page is only recorded here and compared after exec() returns, so reject() runs
        // whatever the outcome.
        shown = shownSheet(dialog);
        dialog.reject();
    });
    dialog.exec();
    QCOMPARE(shown, a);

    dialog.setCurrentSheetShortcut("SECOND");
    QCOMPARE(shownSheet(dialog), b);
    // Neither an unknown nor a null shortcut may change the page, so B has to stay visible after
    // both calls.
    dialog.setCurrentSheetShortcut("NEVER_REGISTERED");
    dialog.setCurrentSheetShortcut(QString());
    QCOMPARE(shownSheet(dialog), b);
    QCOMPARE(dialog.firstSize(), QSize(800, 600));
}

void TestSettingsDialog::checkStepReplacesTheShownSubTitle()
{
    SettingsCategorizedDialog dialog;
    auto* plain = new TestSheet("Plain", "Own sub-title");
    auto* flagged = new TestSheet("Flagged", "Own sub-title");
    // Set before addSheet(), because no modified() signal follows in this test and the row gets
    // its content from the check made while adding.
    flagged->mCheckText = "Key missing !";
    auto* emptied = new TestSheet("Emptied", "Own sub-title");
    emptied->mCheckText = "";
    dialog.addSheet(plain);
    dialog.addSheet(flagged);
    dialog.addSheet(emptied);

    QListWidgetItem* row = rowOf(dialog, plain);
    QCOMPARE(row->data(MenuSettingsPanelWidget::RoleSubTitle).toString(), QString("Own sub-title"));
    QCOMPARE(row->data(MenuSettingsPanelWidget::RoleHasCustomColor).toBool(), false);

    row = rowOf(dialog, flagged);
    QCOMPARE(row->data(MenuSettingsPanelWidget::RoleSubTitle).toString(), QString("Key missing !"));
    QCOMPARE(row->data(MenuSettingsPanelWidget::RoleHasCustomColor).toBool(), true);
    QCOMPARE(
        row->data(MenuSettingsPanelWidget::RoleCustomColor).value<QColor>(), QColor("#D8000C"));
    // The tooltip keeps the sheet's own sub-title even while the row shows the check text in its
    // place.
    QCOMPARE(row->toolTip(), QString("Flagged\nOwn sub-title"));
    QCOMPARE(row->data(MenuSettingsPanelWidget::RoleSheetId).toString(), flagged->uUid());

    QCOMPARE(
        rowOf(dialog, emptied)->data(MenuSettingsPanelWidget::RoleSubTitle).toString(), QString());
}

void TestSettingsDialog::aChangeInOneSheetRechecksEverySheet()
{
    SettingsCategorizedDialog dialog;
    auto* a = new TestSheet("A");
    auto* b = new TestSheet("B");
    dialog.addSheet(a);
    dialog.addSheet(b);
    // Adding the sheets can already have run checks, so the test compares the increase and not an
    // absolute count.
    const int checksBefore = b->mChecked;
    // B changes without a signal and A sends one, so B's row is refreshed only if a change in one
    // sheet makes the dialog check the others too.
    b->mCheckText = "Now wrong";
    emit a->modified();
    QCOMPARE(b->mChecked, checksBefore + 1);
    QCOMPARE(rowOf(dialog, b)->data(MenuSettingsPanelWidget::RoleSubTitle).toString(),
        QString("Now wrong"));
}

// A style applies when the name starts with label_title or label_description in exactly that case.
// Anything may follow the prefix, as in label_title_service, but nothing may come before it.
void TestSettingsDialog::labelsAreStyledByNamePrefix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("description");
    QTest::newRow("title") << "label_title" << true << false;
    QTest::newRow("title with more") << "label_title_service" << true << false;
    QTest::newRow("description with more") << "label_description_2" << false << true;
    QTest::newRow("name only contains it") << "my_label_title" << false << false;
    QTest::newRow("other case") << "Label_Title" << false << false;
}

void TestSettingsDialog::labelsAreStyledByNamePrefix()
{
    QFETCH(QString, name);
    QFETCH(bool, title);
    QFETCH(bool, description);
    SettingsCategorizedDialog dialog;
    auto* sheet = new TestSheet("Sheet");
    auto* layout = new QVBoxLayout(sheet);
    auto* box = new QWidget(sheet);
    layout->addWidget(box);
    // Nested one level down: the search is recursive.
    auto* label = new QLabel("Some text", box);
    // The name decides the style and has to be set before addSheet(), since nothing later in the
    // test starts the search again.
    label->setObjectName(name);
    dialog.addSheet(sheet);

    // A label matching neither prefix must keep Qt's defaults: no bold, zero margins and no word
    // wrap.
    QCOMPARE(label->font().bold(), title);
    QCOMPARE(label->contentsMargins().top(), title ? 10 : 0);
    QCOMPARE(label->wordWrap(), description);
    QCOMPARE(label->margin(), description ? 5 : 0);
    if (description) {
        // QColor rounds the opacity when storing it, so 0.6 is compared with a tolerance.
        QVERIFY(qAbs(label->palette().color(QPalette::WindowText).alphaF() - 0.6) < 0.01);
    }
}

void TestSettingsDialog::aRefusingSheetKeepsTheDialogOpenAndNothingIsSaved()
{
    SavingDialog dialog;
    auto* first = new TestSheet("First");
    auto* refusing = new TestSheet("Refusing");
    refusing->mRefusal = "Folder is not writable";
    auto* third = new TestSheet("Third");
    dialog.addSheet(first);
    dialog.addSheet(refusing);
    dialog.addSheet(third);
    dialog.show();

    QString shownText;
    // The dialog itself is shown without exec(), so the next modal window is the message box
    // raised inside accept().
    ModalDialogs::onNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        shownText = box->text();
        QCOMPARE(box->windowTitle(), QString());
        // The click ends the box's event loop; without it accept() would never return.
        box->button(QMessageBox::Ok)->click();
    });
    dialog.accept();

    QCOMPARE(shownText, QString("Folder is not writable"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(shownSheet(dialog), refusing);
    // The first sheet accepts, yet must not be saved, because saving starts only once every sheet
    // has passed. The counters never go below zero, so a sum of 0 means each one is 0.
    QCOMPARE(first->mSaved + refusing->mSaved + third->mSaved, 0);

    // A refusal without text only shows the sheet.
    refusing->mRefusal = "";
    // The refusing sheet is still shown from the first attempt, so another one is selected to
    // prove that accept() switches back. No modal handler is armed, because an empty refusal must
    // not open a message box.
    dialog.setCurrentSheet(first);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(shownSheet(dialog), refusing);
}

void TestSettingsDialog::okSavesEverySheetOnceAndCloses()
{
    SavingDialog dialog;
    QStringList log;
    QList<TestSheet*> sheets;
    for (const char* title : { "A", "B", "C" }) {
        sheets << new TestSheet(title);
        dialog.addSheet(sheets.last());
    }
    sheets << new TestSheet("D");
    dialog.insertSheet(sheets.last(), 1);
    // Attached after all the sheets have been added, so the log holds only calls made from here
    // on.
    for (TestSheet* sheet : sheets) {
        sheet->mLog = &log;
    }
    ModalDialogs::onNextModal([&](QWidget*) { dialog.accept(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Insertion order, not list order; every check before the first save.
    QCOMPARE(log,
        QStringList({ "check A", "check B", "check C", "check D", "save A", "save B", "save C",
            "save D" }));
}

void TestSettingsDialog::rowPaintsTheCheckTextInItsColourUnlessSelected()
{
    QListWidget list;
    // The roles are filled by hand with the kind of data the menu stores in its rows, so the
    // delegate can be tested without a dialog.
    auto* item = new QListWidgetItem("Translation service", &list);
    item->setData(MenuSettingsPanelWidget::RoleSubTitle, "No API key");
    item->setData(MenuSettingsPanelWidget::RoleHasCustomColor, true);
    item->setData(MenuSettingsPanelWidget::RoleCustomColor, QColor("#D8000C"));
    MenuPanelSettingsDelegate delegate;

    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.font.setPointSize(20);
    // Fixed colours make the pixel count independent of the platform theme, and none of them
    // passes as red in redPixels().
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::WindowText, Qt::black);
    option.palette.setColor(QPalette::Highlight, Qt::darkBlue);
    option.palette.setColor(QPalette::HighlightedText, Qt::white);
    const QModelIndex index = list.model()->index(0, 0);
    QItemDelegate plainDelegate;
    // Height is measured against a plain QItemDelegate with the same font, so the factor of three
    // holds whatever the font metrics are.
    QCOMPARE(delegate.sizeHint(option, index).height(),
        plainDelegate.sizeHint(option, index).height() * 3);

    auto paintRow = [&](bool selected) {
        QImage image(400, 90, QImage::Format_ARGB32);
        image.fill(Qt::white);
        // Each call works on its own copy, so the selected state set for one painting does not
        // carry over into the next.
        QStyleOptionViewItem o = option;
        o.rect = image.rect();
        if (selected) {
            o.state |= QStyle::State_Selected;
        }
        QPainter painter(&image);
        painter.setFont(o.font);
        delegate.paint(&painter, o, index);
        return image;
    };
    QVERIFY(redPixels(paintRow(false)) > 20);
    // A selected row has to drop the custom colour completely, so not a single red pixel is
    // tolerated.
    QCOMPARE(redPixels(paintRow(true)), 0);
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
