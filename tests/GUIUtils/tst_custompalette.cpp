/*
 * Checks the custom palette of the colour picker and the file that stores the sixteen custom
 * colours of QColorDialog. Palette tests go through openPopup, which installs callbacks in the
 * static options of ColorPickerButton, clicks a button and returns its popup; the palettes
 * reported back collect in mReports. The file tests compare raw bytes, round trips, failed writes
 * and damaged records. Options, file and dialog colours outlive a single test, so init resets the
 * options and the file, while tests that use the dialog's slots set those they need first.
 */
#include "Widgets/ColorPicker/ColorCtrlFrame.h"
#include "Widgets/ColorPicker/ColorCustomFile.h"
#include "Widgets/ColorPicker/ColorPickerButton.h"
#include "Widgets/ColorPicker/CustomPaletteDatas.h"
#include "Widgets/ColorPicker/CustomPaletteEntryWidget.h"
#include "Widgets/ColorPicker/CustomPaletteWidget.h"

#include <QApplication>
#include <QColorDialog>
#include <QDataStream>
#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>

#include "FileFixtures.h"
#include "Screenshots.h"
#include "SyntheticMouse.h"
#include "WriteFaults.h"

namespace {

// Builds one stored colour by hand: a signed spec byte and five 16-bit words, 11 bytes in all. The
// channel arguments are raw 16-bit values, so an 8-bit channel has to be multiplied by 257 first.
QByteArray record(qint8 spec, quint16 alpha, quint16 a, quint16 b, quint16 c)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The last word is padding. The cast matters, since a plain 0 would be streamed as a four-byte
    // int and make the record 13 bytes long.
    stream << spec << alpha << a << b << c << quint16(0);
    return bytes;
}

// The dialog's sixteen custom colours, some of them translucent and in other specs.
QList<QColor> sixteenColours()
{
    QList<QColor> colours;
    // The factors keep all channels within 0 to 255: the last colour, i = 15, is red 240, green
    // 15, blue 555 % 256 = 43 and alpha 30.
    for (int i = 0; i < 16; ++i)
        colours.append(QColor::fromRgb(i * 16, 255 - i * 16, (i * 37) % 256, 255 - i * 15));
    colours[3] = QColor::fromHsv(200, 100, 50, 128);
    colours[7] = QColor::fromCmyk(10, 20, 30, 40, 200);
    // An invalid colour stands for an empty slot and has to survive the file as well.
    colours[9] = QColor();
    return colours;
}

} // namespace

class TestCustomPalette : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The callbacks left by the previous test capture that test's palette, so they are
        // replaced before anything can call them.
        ColorPickerButton::mColorPickerGlobalOptions = ColorPickerGlobalOptions();
        mReports.clear();
        // For a file that does not exist this just returns false, so the result is not checked.
        QFile::remove(ColorCustomFile::filepath());
    }

    void cleanup()
    {
        // The button is null in tests that never call openPopup, and the popup may already be gone
        // after a colour was chosen.
        if (mButton && mButton->popup())
            mButton->popup()->close();
        delete mButton;
        // Runs pending deleteLater calls now, so that no widget of this test is left for the next
        // one to find.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void paletteIsExtendedTo24EntriesAsTheCellsAreBuilt_data()
    {
        QTest::addColumn<int>("handed");
        QTest::newRow("empty") << 0;
        QTest::newRow("five colours") << 5;
        // More colours than cells: none may be dropped from the palette, although only 24 of them
        // can be shown.
        QTest::newRow("thirty colours") << 30;
    }

    void paletteIsExtendedTo24EntriesAsTheCellsAreBuilt()
    {
        QFETCH(int, handed);
        CustomPaletteDatas palette;
        for (int i = 0; i < handed; ++i)
            palette.colors().append(QColor(i, 100, 200));
        ColorCtrlFrame* frame = openPopup(palette);
        const QList<QColor> colours = mButton->customPalette().colors();
        // The palette is filled up but never cut: 0 and 5 colours become 24, and 30 stay 30.
        QCOMPARE(colours.size(), qMax(24, handed));
        for (int i = 0; i < colours.size(); ++i)
            QCOMPARE(colours.at(i), i < handed ? QColor(i, 100, 200) : QColor());

        const QList<CustomPaletteEntryWidget*> cells
            = frame->findChildren<CustomPaletteEntryWidget*>();
        QCOMPARE(cells.size(), 24);
        // Each cell is matched through its own index, so the order in which findChildren returns
        // them does not matter.
        for (CustomPaletteEntryWidget* cell : cells) {
            QCOMPARE(cell->color(), colours.at(cell->index()));
            QCOMPARE(cell->size(), QSize(20, 20));
        }
        // Filling up the palette is not a change by the user and must not be reported.
        QVERIFY(mReports.isEmpty());
    }

    void disabledPaletteShowsNoCellsAndKeepsThePalette()
    {
        CustomPaletteDatas palette;
        palette.colors() << Qt::red << Qt::blue;
        ColorCtrlFrame* frame = openPopup(palette, false);
        QVERIFY(!frame->customPalette());
        QVERIFY(!frame->findChild<CustomPaletteEntryWidget*>());
        // Still two entries: without cells, the palette is not filled up to 24.
        QCOMPARE(mButton->customPalette().colors().size(), 2);
    }

    // Cells are numbered down each column first.
    void dropOnACellChangesItsEntryAndReportsThePaletteOnce()
    {
        ColorCtrlFrame* frame = openPopup(CustomPaletteDatas());
        CustomPaletteEntryWidget* cell = cellAt(frame, 5);
        QVERIFY(cell);
        auto* grid = frame->customPalette()->findChild<QGridLayout*>();
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(cell), &row, &column, &rowSpan, &columnSpan);
        // Entry 5 sits in column 2, row 1, which fits two rows per column: 2 * 2 + 1 = 5. The
        // point holds the column as x and the row as y.
        QCOMPARE(QPoint(column, row), QPoint(2, 1));

        const QColor dropped(30, 60, 90, 120);
        QMimeData data;
        data.setColorData(dropped);
        // The events are sent straight to the cell, with no real drag running. The enter event
        // comes first, as it would in a drag, and must be accepted.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &drop);
        QVERIFY(drop.isAccepted());

        QCOMPARE(cell->color(), dropped);
        QCOMPARE(mButton->customPalette().colors().at(5), dropped);
        QCOMPARE(mReports.size(), 1);
        // The report carries the whole palette, including the empty entries added when the popup
        // opened, not just the changed cell.
        QCOMPARE(mReports.first().size(), 24);
        QCOMPARE(mReports.first().at(5), dropped);
        // The tooltip gives red, green and blue in hex, 30, 60, 90 being 1e, 3c, 5a; the alpha of
        // 120 is left out.
        QCOMPARE(cell->toolTip(), QString("#1e3c5a"));
        // The drop also gives the cell the focus, so a Delete key pressed next would act on it.
        QCOMPARE(QApplication::focusWidget(), cell);
        TestSupport::saveScreenshot(*frame, "custom_palette_after_drop");
    }

    void deleteEmptiesTheFocusedCell_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Delete") << "delete";
        QTest::newRow("Backspace") << "backspace";
        QTest::newRow("the host's Edit menu") << "edit menu";
    }

    void deleteEmptiesTheFocusedCell()
    {
        QFETCH(QString, how);
        CustomPaletteDatas palette;
        palette.colors() << Qt::red << Qt::green << Qt::blue << Qt::yellow;
        ColorCtrlFrame* frame = openPopup(palette);
        CustomPaletteEntryWidget* cell = cellAt(frame, 3);
        // Deleting acts on the focused cell, so the focus is set and checked before any of the
        // three ways is tried.
        cell->setFocus();
        QCOMPARE(QApplication::focusWidget(), cell);

        if (how == "delete")
            QTest::keyClick(cell, Qt::Key_Delete);
        else if (how == "backspace")
            QTest::keyClick(cell, Qt::Key_Backspace);
        else
            QVERIFY(ColorCtrlFrame::hackFixShortcutEditHexa(ColorCtrlFrame::ShortcutDelete));

        QVERIFY(!cell->isValidColor());
        QVERIFY(!mButton->customPalette().colors().at(3).isValid());
        // The neighbouring entry must keep its colour.
        QCOMPARE(mButton->customPalette().colors().at(2), QColor(Qt::blue));
        QCOMPARE(mReports.size(), 1);
        QCOMPARE(cell->toolTip(), QString("Drag color a this custom color"));
    }

    void backspaceWithAModifierKeepsTheColour()
    {
        CustomPaletteDatas palette;
        palette.colors() << Qt::red;
        ColorCtrlFrame* frame = openPopup(palette);
        CustomPaletteEntryWidget* cell = cellAt(frame, 0);
        cell->setFocus();
        QTest::keyClick(cell, Qt::Key_Backspace, Qt::ShiftModifier);
        QCOMPARE(cell->color(), QColor(Qt::red));
        QVERIFY(mReports.isEmpty());
    }

    // A click chooses a filled cell's colour; an empty cell or a press that became a drag
    // chooses nothing.
    void clickingACell_data()
    {
        // Entry 1 holds the translucent colour and entry 10 lies beyond the two given colours, so
        // it is one of the empty ones added on opening.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("drag");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("filled cell") << 1 << false << true;
        QTest::newRow("empty cell") << 10 << false << false;
        QTest::newRow("filled cell dragged") << 1 << true << false;
    }

    void clickingACell()
    {
        QFETCH(int, index);
        QFETCH(bool, drag);
        QFETCH(bool, chosen);
        CustomPaletteDatas palette;
        palette.colors() << Qt::red << QColor(0, 128, 255, 100);
        QPointer<ColorCtrlFrame> frame = openPopup(palette);
        QSignalSpy selected(mButton.data(), &ColorPickerButton::colorSelected);
        CustomPaletteEntryWidget* cell = cellAt(frame, index);

        TestSupport::sendMouse(cell, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        if (drag) {
            // The move covers exactly the start distance, the smallest one that has to count as a
            // drag.
            TestSupport::sendMouse(cell, QEvent::MouseMove,
                QPoint(5, 5 + QApplication::startDragDistance()), Qt::LeftButton);
            // Drags cannot be run offscreen; the drag object shows that one was started.
            QDrag* started = TestSupport::startedDrag(cell);
            QVERIFY(started);
            QCOMPARE(
                qvariant_cast<QColor>(started->mimeData()->colorData()), QColor(0, 128, 255, 100));
            delete started;
        }
        TestSupport::sendMouse(cell, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);

        QCOMPARE(selected.count(), chosen ? 1 : 0);
        // Choosing a colour closes the popup; a click on an empty cell or a drag leaves it open.
        QCOMPARE(frame->isVisible(), !chosen);
        if (chosen)
            QCOMPARE(mButton->currentColor(), QColor(0, 128, 255, 100));
    }

    void hoveringAnEmptyCellShowsTheHintFor1500Ms()
    {
        CustomPaletteDatas palette;
        palette.colors() << Qt::red;
        ColorCtrlFrame* frame = openPopup(palette);
        CustomPaletteWidget* custom = frame->customPalette();
        QCOMPARE(custom->informationText(), QString("Custom palette"));

        // A filled cell comes first, to show that hovering alone does not bring up the hint.
        TestSupport::sendMouse(cellAt(frame, 0), QEvent::MouseMove, QPoint(5, 5), Qt::NoButton);
        QCOMPARE(custom->informationText(), QString("Custom palette"));
        TestSupport::sendMouse(cellAt(frame, 4), QEvent::MouseMove, QPoint(5, 5), Qt::NoButton);
        QCOMPARE(custom->informationText(), QString("Drag color a this custom color"));
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(custom->informationText(), QString("Custom palette"), 4000);
        // The clock starts only after the hint has appeared, so it can read a little under 1500;
        // the bound leaves 100 ms of slack.
        QVERIFY(clock.elapsed() >= 1400);
    }

    void coloursFileKeepsTranslucentColoursInItsFolder()
    {
        const QString folder = QFileInfo(ColorCustomFile::filepath()).absolutePath();
        // Writing must also create the missing folder. Removing a folder that is not there counts
        // as success, so this holds on a first run too.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(ColorCustomFile::filepath().endsWith("/Quorvane/custom_colors.color"));

        const QList<QColor> colours = sixteenColours();
        ColorCustomFile file;
        QString error;
        QVERIFY2(file.writeColors(colours, &error), qPrintable(error));
        const QByteArray bytes = TestSupport::contentOf(ColorCustomFile::filepath());
        // Sixteen records of 11 bytes. Colour 1 therefore starts at byte 11; it is red 16, green
        // 239, blue 37 and alpha 240.
        QCOMPARE(bytes.size(), 176);
        // QDataStream's QColor: spec, then alpha, red, green, blue and pad as v x 257.
        QCOMPARE(bytes.mid(11, 11), record(1, 240 * 257, 16 * 257, 239 * 257, 37 * 257));

        QList<QColor> back;
        QList<int> skipped;
        // A new object does the reading, so the colours must come from the disk and not from the
        // object that wrote them.
        QVERIFY(ColorCustomFile().readColors(&back, &skipped));
        QCOMPARE(back, colours);
        QVERIFY(skipped.isEmpty());
    }

    // Qt's dialog gives its custom colours back opaque, so the slots are compared in RGB.
    void dialogCustomColoursComeBackInTheirSlots()
    {
        const QList<QColor> colours = sixteenColours();
        QCOMPARE(QColorDialog::customCount(), 16);
        for (int i = 0; i < 16; ++i)
            QColorDialog::setCustomColor(i, colours.at(i));
        QVERIFY(ColorCustomFile().writeCustomColors());
        // Overwrites all slots, so that the colours compared below can only have come from the
        // file.
        for (int i = 0; i < 16; ++i)
            QColorDialog::setCustomColor(i, Qt::white);

        QVERIFY(ColorCustomFile().readCustomColor());
        for (int i = 0; i < 16; ++i)
            QCOMPARE(QColorDialog::customColor(i).rgb(), colours.at(i).rgb());
    }

    // The reason names the file, whether the disk is full or no temporary file can be made
    // beside it.
    void failedWriteReportsItAndKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("full disk") << false;
        QTest::newRow("read-only folder") << true;
    }
    void failedWriteReportsItAndKeepsTheOldFile()
    {
        QFETCH(bool, readOnlyFolder);
        ColorCustomFile file;
        // Leaves a valid file of two records, 22 bytes, which the failed write must not touch.
        QVERIFY(file.writeColors({ Qt::red, Qt::green }));
        const QString path = ColorCustomFile::filepath();
        const QString folder = QFileInfo(path).absolutePath();
        const QByteArray old = TestSupport::contentOf(path);
        QCOMPARE(old.size(), 22);

        QString error;
        if (readOnlyFolder) {
            TestSupport::ScopedReadOnlyFolder readOnly(folder);
            // Some accounts, such as root, can write despite the folder's permissions; the failure
            // cannot be produced there, so the row is skipped.
            if (!readOnly.isSet())
                QSKIP("Nothing keeps a file from being added to a folder here");
            QVERIFY(!file.writeColors(sixteenColours(), &error));
            QCOMPARE(
                error, QString("Cannot open (WriteOnly) %1 : %2").arg(path, readOnly.reason()));
        } else {
            bool written = true;
            {
                // The sixteen colours need 176 bytes, so a limit of 50 stops the write with EFBIG.
                // The inner block ends the limit before the checks, which may themselves write
                // output.
                TestSupport::ScopedFileSizeLimit limit(50);
                written = file.writeColors(sixteenColours(), &error);
            }
            QVERIFY(!written);
            QCOMPARE(error,
                QString("Cannot write datas (WriteOnly) in %1 : %2")
                    .arg(path, qt_error_string(EFBIG)));
        }
        // Both failures must leave the old bytes in place. The listing that follows includes
        // hidden files, so a leftover temporary file would be noticed too.
        QCOMPARE(TestSupport::contentOf(path), old);
        QCOMPARE(
            QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList("custom_colors.color"));
    }

    // A record of an unknown colour spec leaves its slot as it was; a partial one is ignored.
    void readingSkipsRecordsOfAnUnknownSpec()
    {
        // Four whole records followed by five stray bytes. Specs 9 and -1 are unknown, and the
        // alpha 0x8080 is 128 * 257.
        TestSupport::createFile(ColorCustomFile::filepath(),
            record(1, 0xffff, 0xffff, 0, 0) + record(9, 0xffff, 0, 0xffff, 0)
                + record(1, 0x8080, 0, 0, 0xffff) + record(-1, 0xffff, 0, 0, 0)
                + QByteArray("\x01\xff\xff\x00\x00", 5));
        // White marks the slots that reading must leave alone: 1 and 3 for their spec, 4 because
        // its record is incomplete.
        for (int i = 0; i < 16; ++i)
            QColorDialog::setCustomColor(i, Qt::white);

        QVERIFY(ColorCustomFile().readCustomColor());
        QCOMPARE(QColorDialog::customColor(0), QColor(Qt::red));
        QCOMPARE(QColorDialog::customColor(1), QColor(Qt::white));
        QCOMPARE(QColorDialog::customColor(2), QColor(Qt::blue));
        QCOMPARE(QColorDialog::customColor(3), QColor(Qt::white));
        QCOMPARE(QColorDialog::customColor(4), QColor(Qt::white));

        QList<QColor> colours;
        QList<int> skipped;
        // Skipped records keep their place in the list, so it has four entries and positions still
        // match slots. Here the alpha of 128 is kept, whereas the dialog's slot 2 came back
        // opaque.
        QVERIFY(ColorCustomFile().readColors(&colours, &skipped));
        QCOMPARE(colours.size(), 4);
        QCOMPARE(colours.at(2), QColor(0, 0, 255, 128));
        QCOMPARE(skipped, QList<int>({ 1, 3 }));
    }

    void missingFileReadsNothing()
    {
        // init has removed the file, so reading must return false and leave this colour in its
        // slot.
        QColorDialog::setCustomColor(0, Qt::cyan);
        QVERIFY(!ColorCustomFile().readCustomColor());
        QCOMPARE(QColorDialog::customColor(0), QColor(Qt::cyan));
    }

    void paletteRecordKeepsEmptyAndTranslucentCells()
    {
        CustomPaletteDatas palette;
        palette.colors() << QColor(Qt::red) << QColor() << QColor(10, 20, 30, 40);
        const QString xml = palette.toString("CustomPaletteDatas");
        QVERIFY2(xml.contains("List[QColor]"), qPrintable(xml));
        // The empty colour is written as an item too; leaving it out would move the third colour
        // to another cell.
        QCOMPARE(xml.count("<ITEM"), 3);
        QVERIFY(!xml.contains(" id="));

        CustomPaletteDatas back;
        QVERIFY(back.fromString(xml));
        QCOMPARE(back.colors(), palette.colors());

        CustomPaletteDatas moved;
        // Moving the palette must carry its colours along.
        moved = std::move(back);
        QCOMPARE(moved.colors(), palette.colors());
    }

private:
    // Opens the picker on the given palette and returns the popup. The options have to be set
    // before the click, since opening the popup is what loads the palette.
    ColorCtrlFrame* openPopup(const CustomPaletteDatas& palette, bool enabled = true)
    {
        ColorPickerGlobalOptions& options = ColorPickerButton::mColorPickerGlobalOptions;
        options.enabledCustomPalette = enabled;
        // The callback holds its own copy, so the caller's palette need not outlive this call.
        options.customPaletteLoad = [palette] { return palette; };
        options.customPaletteChanged
            = [this](const CustomPaletteDatas& changed) { mReports.append(changed.colors()); };
        // The button has no parent; cleanup deletes it.
        mButton = new ColorPickerButton(nullptr, true, Qt::white);
        mButton->resize(40, 24);
        mButton->show();
        mButton->click();
        return mButton->popup();
    }

    // Finds a cell by its palette index and returns null if there is none, as when the custom
    // palette is disabled.
    static CustomPaletteEntryWidget* cellAt(ColorCtrlFrame* frame, int index)
    {
        for (CustomPaletteEntryWidget* cell : frame->findChildren<CustomPaletteEntryWidget*>()) {
            if (cell->index() == index)
                return cell;
        }
        return nullptr;
    }

    // Turns null by itself when the button is deleted, so cleanup can run after any test.
    QPointer<ColorPickerButton> mButton;
    // One entry per report, each holding the full list of colours.
    QList<QList<QColor>> mReports;
};

QTEST_MAIN(TestCustomPalette)
#include "tst_custompalette.moc"
