/*
 * Follows a colour through the picker: from the popup's hex field, opacity slider, palette, colour
 * dialog or screen grab to ColorPickerButton, and on to the variables its owner has bound. Signal
 * spies tell a mere preview, which is silent, from a choice, which emits colorSelected. Popups
 * delete themselves on close, so tests hold them in a QPointer, and cleanup() closes leftovers and
 * carries out pending deletions. init() resets the options that all buttons share. Screen sampling
 * is tested on a supplied picture, by a subclass that replaces the capture, and once on a real X
 * display.
 */
#include "Widgets/ColorPicker/ColorCtrlFrame.h"
#include "Widgets/ColorPicker/ColorCustomFile.h"
#include "Widgets/ColorPicker/ColorPickerButton.h"
#include "Widgets/ColorPicker/ColorPreviewWidget.h"
#include "Widgets/ColorPicker/CustomSlider.h"
#include "Widgets/ColorPicker/GrabMouseWidget.h"
#include "Widgets/ColorPicker/PaletteColorWiget.h"
#include "Widgets/ColorPicker/TransparencySlider.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDrag>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "ModalDialogs.h"
#include "Screenshots.h"
#include "SyntheticMouse.h"

namespace {

// A popup that samples a picture given by the test instead of the real screen.
class FrameWithScreen : public ColorCtrlFrame {
public:
    // The popup has neither control nor parent, starts at #336699 and offers the alpha choice.
    explicit FrameWithScreen(const QImage& screen)
        : ColorCtrlFrame(nullptr, nullptr, QColor("#336699"), true)
        , mScreen(screen)
    {
    }

    // Mutable because the overridden capture is const; the count shows how often a grab really
    // takes a picture.
    mutable int captures = 0;

protected:
    // The screen asked for is ignored: every screen yields the same picture, so positions are
    // meant for the primary one.
    QImage captureScreen(QScreen*) const override
    {
        ++captures;
        return mScreen;
    }

private:
    QImage mScreen;
};

QImage screenPicture(const QColor& fill, const QPoint& spot, const QColor& spotColor)
{
    // The picture is as large as the primary screen, so with that screen at the origin a cursor
    // position is also a pixel position. The spot has to lie inside it.
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(fill);
    picture.setPixelColor(spot, spotColor);
    return picture;
}

// Popups delete themselves on close: they are always made with new and watched.
QPointer<ColorCtrlFrame> shownFrame(const QColor& initial, bool alphaChoice)
{
    // No local variable owns the popup: closing it is what frees it, and the returned pointer
    // turns null at that moment.
    auto* frame = new ColorCtrlFrame(nullptr, nullptr, initial, alphaChoice);
    frame->show();
    return frame;
}

void typeInHexField(ColorCtrlFrame* frame, const QString& text)
{
    QLineEdit* edit = frame->editHexaColor();
    edit->setFocus();
    // With the old text selected, typing replaces it. Typing an empty string would send no key at
    // all, so the empty case deletes the selection with Backspace.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Recognises the button by its looks: it has an icon (a null icon has cache key 0), no tooltip and
// a width of 20. Changing one of these in the popup makes this return null, which the callers do
// not check.
QToolButton* applyButton(ColorCtrlFrame* frame)
{
    for (QToolButton* button : frame->findChildren<QToolButton*>()) {
        if (button->icon().cacheKey() != 0 && button->toolTip().isEmpty() && button->width() == 20)
            return button;
    }
    return nullptr;
}

QToolButton* customColorButton(ColorCtrlFrame* frame)
{
    // The tooltip identifies the button, so a reworded or translated text makes this return null.
    for (QToolButton* button : frame->findChildren<QToolButton*>()) {
        if (button->toolTip() == "Custom colors")
            return button;
    }
    return nullptr;
}

// Clicks "Custom colors" from the event loop, as a user does: the popup closed for the dialog
// is then deleted only once the dialog has returned.
void openColourDialog(ColorCtrlFrame* frame)
{
    bool returned = false;
    QToolButton* button = customColorButton(frame);
    // The button is the timer's context, so the click is dropped if the button is destroyed first.
    // The lambda uses local variables by reference, which works because the function waits below.
    QTimer::singleShot(0, button, [&] {
        button->click();
        returned = true;
    });
    // Runs the event loop, which fires the timer. click() comes back only when the modal dialog
    // has ended, so the flag marks the end of the whole exchange.
    QTRY_VERIFY(returned);
}

void deleteDrags(QObject* source)
{
    // The search returns a list of its own, so deleting the children does not disturb the loop.
    // Only direct children are taken, since a drag is a child of its source.
    qDeleteAll(source->findChildren<QDrag*>(QString(), Qt::FindDirectChildrenOnly));
}

} // namespace

// Tests that need several cases are fed by the slot of the same name ending in _data, and init()
// and cleanup() run around each of its rows.
class TestColorPicker : public QObject {
    Q_OBJECT

private slots:
    // The options are static and outlive a test. One test stores a callback there that refers to
    // its own local counter, so the options are put back to defaults before the next test can open
    // a popup.
    void init() { ColorPickerButton::mColorPickerGlobalOptions = ColorPickerGlobalOptions(); }

    void cleanup()
    {
        // A failed check leaves its test at once, perhaps with a popup still open, so leftovers
        // are searched for here. Closing only schedules their deletion, which is then carried out
        // by hand.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<ColorCtrlFrame*>(widget))
                widget->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opacityConversionsRoundHalvesAway_data()
    {
        QTest::addColumn<int>("alpha255");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("back");
        // 128 of 255 is 50.2 percent, kept as 50; 50 percent of 255 is 127.5, which rounds up to
        // 128.
        QTest::newRow("128") << 128 << 50 << 128;
        // The way back starts from the rounded percentage, so values near the ends are not
        // restored: 1 becomes 0, and 254 becomes 100 percent and then 255.
        QTest::newRow("1") << 1 << 0 << 0;
        QTest::newRow("254") << 254 << 100 << 255;
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("255") << 255 << 100 << 255;
    }

    void opacityConversionsRoundHalvesAway()
    {
        QFETCH(int, alpha255);
        QFETCH(int, percent);
        QFETCH(int, back);
        QCOMPARE(ColorPickerButton::alpha255ToAlpha100(alpha255), percent);
        QCOMPARE(ColorPickerButton::alpha100ToAlpha255(percent), back);
    }

    // The colour kept and the texts written into the owner's variables.
    void setColorStoresAndWritesTheColour_data()
    {
        QTest::addColumn<bool>("transparency");
        QTest::addColumn<int>("format");
        QTest::addColumn<QColor>("input");
        QTest::addColumn<QColor>("stored");
        QTest::addColumn<QString>("text");
        const int hex = ColorPickerButton::FormatHexArgb;
        const int css = ColorPickerButton::FormatCss;
        const QColor red(Qt::red);
        const QColor halfRed(255, 0, 0, 128);
        const QColor translucent(18, 52, 86, 128);
        // The hex format writes the alpha first, even when opaque; the CSS format drops it for
        // opaque colours and uses rgba() for the others.
        QTest::newRow("opaque red, #aarrggbb") << true << hex << red << red << "#ffff0000";
        QTest::newRow("opaque red, CSS") << true << css << red << red << "#ff0000";
        // 128 / 255 written with six digits.
        QTest::newRow("half transparent, CSS")
            << true << css << halfRed << halfRed << "rgba(255,0,0,0.501961)";
        QTest::newRow("half transparent, #aarrggbb")
            << true << hex << translucent << translucent << "#80123456";
        // Without the transparency choice the alpha is discarded and not blended: the components
        // 18, 52 and 86 stay as they are.
        QTest::newRow("translucent without transparency choice is made opaque")
            << false << hex << translucent << QColor(18, 52, 86) << "#ff123456";
        QTest::newRow("invalid with transparency choice is transparent")
            << true << hex << QColor() << QColor(Qt::transparent) << "#00000000";
        QTest::newRow("invalid without transparency choice is black")
            << false << hex << QColor() << QColor(Qt::black) << "#ff000000";
        // Any value but 0 reads as CSS.
        QTest::newRow("unknown format is CSS")
            << true << 7 << QColor(0, 0, 255, 51) << QColor(0, 0, 255, 51) << "rgba(0,0,255,0.2)";
    }

    void setColorStoresAndWritesTheColour()
    {
        QFETCH(bool, transparency);
        QFETCH(int, format);
        QFETCH(QColor, input);
        QFETCH(QColor, stored);
        QFETCH(QString, text);
        ColorPickerButton button(nullptr, transparency, Qt::white, "picker");
        QCOMPARE(button.objectName(), QString("picker"));
        button.setFormatString(ColorPickerButton::FormatStringColor(format));
        QColor ownerColor;
        QString ownerText;
        button.synchronizeProperty(ownerColor);
        button.synchronizeProperty(ownerText);
        QSignalSpy selected(&button, &ColorPickerButton::colorSelected);
        QSignalSpy modified(&button, &ColorPickerButton::modified);

        // Marked undefined first, to show that setting a colour also ends that state.
        button.setUndefined(true);
        button.setColor(input);
        QVERIFY(!button.isUndefined());
        QCOMPARE(button.currentColor(), stored);
        QCOMPARE(ownerColor, stored);
        QCOMPARE(ownerText, text);
        // Setting a colour from code updates the bound variables but emits nothing; the signals
        // are kept for choices made by the user.
        QCOMPARE(selected.count(), 0);
        QCOMPARE(modified.count(), 0);
    }

    void synchronizingTakesTheOwnersValueSilently()
    {
        ColorPickerButton button(nullptr, true, Qt::white);
        button.setFormatString(ColorPickerButton::FormatCss);
        QSignalSpy selected(&button, &ColorPickerButton::colorSelected);
        // An opacity of 0.5 is 127.5 out of 255, read as alpha 128.
        QString css = "rgba(0,128,0,0.5)";
        button.synchronizeProperty(css);
        QCOMPARE(button.currentColor().green(), 128);
        QCOMPARE(button.currentColor().alpha(), 128);
        QColor colour(Qt::blue);
        button.synchronizeProperty(colour);
        QCOMPARE(button.currentColor(), QColor(Qt::blue));
        // Binding the colour variable made the button take its blue, and the text bound earlier
        // was rewritten to match. With several variables, the one bound last decides the value.
        QCOMPARE(css, QString("#0000ff"));
        QCOMPARE(selected.count(), 0);
    }

    void dropAndChoiceEmitColourThenModified()
    {
        ColorPickerButton button(nullptr, false, Qt::white);
        QColor owner;
        button.synchronizeProperty(owner);
        // Both signals write to one list, so their order is checked as well as their number.
        QStringList order;
        connect(&button, &ColorPickerButton::colorSelected, this,
            [&](const QColor& c) { order << "colorSelected " + c.name(QColor::HexArgb); });
        connect(&button, &ColorPickerButton::modified, this, [&] { order << "modified"; });

        QMimeData data;
        // The alpha of 40 is meant to get lost, as this button is made without the transparency
        // choice.
        data.setColorData(QColor(10, 20, 30, 40));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &drop);
        // Without the transparency choice the dropped colour is made opaque.
        QCOMPARE(order, QStringList({ "colorSelected #ff0a141e", "modified" }));
        // The owner's variable receives the same opaque colour that the signal carried.
        QCOMPARE(owner, QColor(10, 20, 30));

        QMimeData text;
        text.setText("red");
        QDragEnterEvent refused(
            QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // Starts from a known refused state, so acceptance could only come from the button itself.
        refused.setAccepted(false);
        QApplication::sendEvent(&button, &refused);
        QVERIFY(!refused.isAccepted());
    }

    // Drags cannot be run offscreen, but the drag object shows that one was started, and from
    // which source.
    void dragStartsAtTheDragDistanceFromThePress_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<bool>("started");
        const int d = QApplication::startDragDistance();
        // Distances are derived from the application's setting, so the rows hold whatever it is.
        QTest::newRow("short move") << d - 1 << 0 << false << false;
        // The two parts add up to exactly the distance, for example 5 and 5 for 10: neither is
        // enough alone, so the row passes only if both axes are summed.
        QTest::newRow("manhattan length reaches the distance")
            << (d + 1) / 2 << d - (d + 1) / 2 << false << true;
        QTest::newRow("from the main window when there is one") << d << 0 << true << true;
    }

    void dragStartsAtTheDragDistanceFromThePress()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, mainWindow);
        QFETCH(bool, started);
        // Any main window counts, shown or not.
        std::unique_ptr<QMainWindow> window(mainWindow ? new QMainWindow : nullptr);
        auto* button = new ColorPickerButton(nullptr, true, QColor(1, 2, 3, 200));
        // The button is owned here until a main window takes it over.
        std::unique_ptr<ColorPickerButton> owned(button);
        if (window) {
            // setCentralWidget makes the window the owner, so the smart pointer has to let go or
            // the button would be deleted twice.
            owned.release();
            window->setCentralWidget(button);
        }
        // The drag object is a child of its source, so the test has to look under the main window
        // when there is one and under the button otherwise.
        QObject* source = window ? static_cast<QObject*>(window.get()) : button;

        const QPoint press(5, 5);
        TestSupport::sendMouse(button, QEvent::MouseButtonPress, press, Qt::LeftButton);
        TestSupport::sendMouse(button, QEvent::MouseMove, press + QPoint(dx, dy), Qt::LeftButton);
        QDrag* drag = TestSupport::startedDrag(source);
        QCOMPARE(drag != nullptr, started);
        if (drag) {
            // The alpha of 200 has to travel with the drag, not only the red, green and blue.
            QCOMPARE(qvariant_cast<QColor>(drag->mimeData()->colorData()), QColor(1, 2, 3, 200));
            QCOMPARE(drag->pixmap().size(), QSize(30, 30));
        }
        // The drag objects are deleted while their source still exists; the release then ends the
        // simulated press.
        deleteDrags(source);
        TestSupport::sendMouse(
            button, QEvent::MouseButtonRelease, press + QPoint(dx, dy), Qt::NoButton);
    }

    void previewGivesItsColourAway()
    {
        QPointer<ColorCtrlFrame> frame = shownFrame(QColor(200, 100, 50, 77), true);
        auto* preview = frame->findChild<ColorPreviewWidget*>();
        QCOMPARE(preview->size(), QSize(45, 23));
        TestSupport::sendMouse(preview, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        // The pointer moves straight down by exactly the drag distance, the shortest move that
        // counts.
        TestSupport::sendMouse(preview, QEvent::MouseMove,
            QPoint(5, 5 + QApplication::startDragDistance()), Qt::LeftButton);
        QDrag* drag = TestSupport::startedDrag(preview);
        QVERIFY(drag);
        QCOMPARE(qvariant_cast<QColor>(drag->mimeData()->colorData()), QColor(200, 100, 50, 77));
        deleteDrags(preview);
    }

    // With an invalid colour no drag object may be created at all, so none is found under the
    // widget.
    void invalidColourStartsNoDrag()
    {
        QWidget widget;
        ColorPickerButton::startStaticDrag(QColor(), &widget);
        QVERIFY(!TestSupport::startedDrag(&widget));
    }

    // The placement depends only on the rectangles: screens whose top or left is not 0 too.
    void popupPlacementOnAScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QPoint>("expected");
        // The popup is taken as 300x200. It starts on the button's last row of pixels, 100 + 20 -
        // 1 = 119, so the two overlap by one pixel.
        QTest::newRow("room below")
            << QRect(0, 0, 1920, 1080) << QRect(100, 100, 40, 20) << QPoint(100, 119);
        // 1800 + 300 would pass the right edge at 1920. The popup is moved to 1614 and so ends at
        // 1914, six pixels short of the edge.
        QTest::newRow("right edge shifts left")
            << QRect(0, 0, 1920, 1080) << QRect(1800, 100, 40, 20) << QPoint(1614, 119);
        // Below, it would reach 969 + 200 = 1169, past 1080, so it goes above the button: 950 -
        // 200 = 750.
        QTest::newRow("bottom edge opens above")
            << QRect(0, 0, 1920, 1080) << QRect(100, 950, 40, 20) << QPoint(100, 750);
        QTest::newRow("both edges")
            << QRect(0, 0, 1920, 1080) << QRect(1800, 950, 40, 20) << QPoint(1614, 750);
        // A screen under another one: its height alone would put every popup above.
        QTest::newRow("second screen below, room below")
            << QRect(0, 1080, 1920, 1080) << QRect(100, 1200, 40, 20) << QPoint(100, 1219);
        // This screen ends at y = 2160. From 2019 the popup would reach 2219, so it opens at 2000
        // - 200 = 1800.
        QTest::newRow("second screen below, bottom edge")
            << QRect(0, 1080, 1920, 1080) << QRect(100, 2000, 40, 20) << QPoint(100, 1800);
        // A screen right of another one: its width alone would shift every popup.
        QTest::newRow("second screen right, room right")
            << QRect(1920, 0, 1280, 1024) << QRect(2000, 100, 40, 20) << QPoint(2000, 119);
        // The right edge is at 1920 + 1280 = 3200, so the popup is moved to 3200 - 300 - 6 = 2894.
        QTest::newRow("second screen right, right edge")
            << QRect(1920, 0, 1280, 1024) << QRect(3100, 100, 40, 20) << QPoint(2894, 119);
        // Negative coordinates are ordinary positions: the popup ends at x = -950, left of this
        // screen's right edge at 0, so nothing is shifted.
        QTest::newRow("screen left of the origin")
            << QRect(-1280, -200, 1280, 1024) << QRect(-1250, 0, 40, 20) << QPoint(-1250, 19);
    }

    void popupPlacementOnAScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, button);
        QFETCH(QPoint, expected);
        // The function gets the button, the popup size and the screen as plain values, so
        // arrangements of several screens can be tested on a machine with one.
        QCOMPARE(ColorPickerButton::popupPosition(button, QSize(300, 200), screen), expected);
    }

    void clickOpensThePopupUnderTheButtonAndTakesItsChoice()
    {
        QWidget window;
        // Near the top left of the screen there is room below and to the right, as the position
        // expected further down is the unshifted one.
        window.setGeometry(40, 40, 200, 100);
        auto* button = new ColorPickerButton(&window, false, QColor("#f33428"));
        button->setGeometry(10, 10, 40, 24);
        int loads = 0;
        // Counts how often the palette is loaded and supplies an empty one; opening the popup
        // should load it once.
        ColorPickerButton::mColorPickerGlobalOptions.customPaletteLoad = [&] {
            ++loads;
            return CustomPaletteDatas();
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy selected(button, &ColorPickerButton::colorSelected);

        QTest::mouseClick(button, Qt::LeftButton);
        QPointer<ColorCtrlFrame> popup = button->popup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(loads, 1);
        // The same overlap of one pixel as in the placement test.
        QCOMPARE(popup->pos(), button->mapToGlobal(QPoint(0, button->height() - 1)));
        QCOMPARE(popup->initialColor(), QColor("#f33428"));
        QCOMPARE(popup->parentDialog(), &window);
        QVERIFY(!popup->findChild<TransparencySlider*>()->isVisible());

        auto* grid = popup->findChild<PaletteColorWiget*>();
        // This point lies in column 5, row 4 of the grid. One click has to choose the colour, pass
        // it to the button and close the popup.
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(55, 45));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(button->currentColor(), grid->colorAt(QPoint(55, 45), true));
        QVERIFY(!popup->isVisible());
        // Up to here the popup is merely hidden; its scheduled deletion is carried out now, so the
        // pointer becomes null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!popup);
    }

    void hexFieldPreviewsWhatIsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QColor>("preview");
        QTest::addColumn<bool>("applyShown");
        // Missing digits become zeros at the end; this is not the CSS shorthand, which would read
        // abc as #aabbcc.
        QTest::newRow("abc is filled with zeros on the right")
            << "abc" << QColor("#abc000") << true;
        QTest::newRow("a lone 7") << "7" << QColor("#700000") << true;
        QTest::newRow("with its #") << "#12ab5f" << QColor("#12ab5f") << true;
        // With no digit to read there is no new colour, so the one shown before stays.
        QTest::newRow("a lone # keeps the colour") << "#" << QColor("#336699") << true;
        QTest::newRow("an empty field keeps the colour") << "" << QColor("#336699") << true;
    }

    void hexFieldPreviewsWhatIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QColor, preview);
        QFETCH(bool, applyShown);
        QPointer<ColorCtrlFrame> frame = shownFrame(QColor("#336699"), false);
        QSignalSpy selected(frame.data(), &ColorCtrlFrame::colorSelected);
        typeInHexField(frame, typed);
        QCOMPARE(frame->currentColor(), preview);
        QCOMPARE(frame->findChild<ColorPreviewWidget*>()->color(), preview);
        // The preview replaces the popup's initial colour too, so that is what leaving the palette
        // would bring back.
        QCOMPARE(frame->initialColor(), preview);
        // The field keeps what was typed.
        QCOMPARE(frame->editHexaColor()->text(), typed);
        QCOMPARE(applyButton(frame)->isVisible(), applyShown);
        // Typing alone is no choice: nothing is announced and the popup stays open.
        QCOMPARE(selected.count(), 0);
        QVERIFY(frame->isVisible());
    }

    void typedColourTakesTheSliderOpacityOnlyWithTheAlphaChoice_data()
    {
        QTest::addColumn<bool>("alphaChoice");
        QTest::addColumn<int>("alpha");
        // The alpha of 128 shows as 50 on the slider and turns back into 128 for the typed colour.
        // Without the choice the slider still holds 50, but the colour is opaque.
        QTest::newRow("alpha choice") << true << 128;
        QTest::newRow("no alpha choice") << false << 255;
    }

    void typedColourTakesTheSliderOpacityOnlyWithTheAlphaChoice()
    {
        QFETCH(bool, alphaChoice);
        QFETCH(int, alpha);
        QPointer<ColorCtrlFrame> frame = shownFrame(QColor(0, 0, 0, 128), alphaChoice);
        auto* slider = frame->findChild<TransparencySlider*>();
        QCOMPARE(slider->isVisible(), alphaChoice);
        QCOMPARE(slider->value(), 50);
        typeInHexField(frame, "00ff00");
        QCOMPARE(frame->currentColor(), QColor(0, 255, 0, alpha));
    }

    // colorSelected comes only from the apply button or Return/Enter, which also closes.
    void hexColourIsChosenByApplyOrReturn_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closes");
        QTest::newRow("apply button") << "apply" << false;
        QTest::newRow("Return") << "return" << true;
        QTest::newRow("Enter") << "enter" << true;
    }

    void hexColourIsChosenByApplyOrReturn()
    {
        QFETCH(QString, how);
        QFETCH(bool, closes);
        QPointer<ColorCtrlFrame> frame = shownFrame(QColor("#336699"), false);
        QSignalSpy selected(frame.data(), &ColorCtrlFrame::colorSelected);
        typeInHexField(frame, "abc");
        // The three keys typed changed the preview only; the single signal counted below must come
        // from the confirmation.
        QCOMPARE(selected.count(), 0);

        if (how == "apply")
            QTest::mouseClick(applyButton(frame), Qt::LeftButton);
        else
            QTest::keyClick(
                frame->editHexaColor(), how == "return" ? Qt::Key_Return : Qt::Key_Enter);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor("#abc000"));
        QCOMPARE(frame->isVisible(), !closes);
        // Applying leaves the popup open, and its button disappears because nothing is left to
        // apply.
        if (!closes)
            QVERIFY(!applyButton(frame)->isVisible());
    }

    void sliderAnnouncesTheColour20msAfterItsLastMove()
    {
        QPointer<ColorCtrlFrame> frame = shownFrame(QColor("#336699"), true);
        QSignalSpy selected(frame.data(), &ColorCtrlFrame::colorSelected);
        auto* slider = frame->findChild<CustomSlider*>();
        QVERIFY(slider);
        QCOMPARE(slider->value(), 100);

        // The loop never returns to the event loop, so the delayed announcement cannot fire
        // between moves and the count of 0 is certain.
        for (int percent : { 80, 60, 40 }) {
            slider->setSliderPosition(percent);
            // The colour follows at once; the announcement waits.
            QCOMPARE(frame->initialColor().alpha(), ColorPickerButton::alpha100ToAlpha255(percent));
            QCOMPARE(selected.count(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(selected.count(), 1, 1000);
        // Only the last position is announced: 40 percent of 255 is 102.
        QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(0x33, 0x66, 0x99, 102));
        // Three times the delay, enough for a second announcement to show up if the earlier moves
        // had left one pending.
        QTest::qWait(60);
        QCOMPARE(selected.count(), 1);
    }

    void showingAColourIsNoOpacityChange()
    {
        QPointer<ColorCtrlFrame> frame = shownFrame(QColor(10, 10, 10, 51), true);
        QSignalSpy selected(frame.data(), &ColorCtrlFrame::colorSelected);
        auto* slider = frame->findChild<TransparencySlider*>();
        // An alpha of 51 out of 255 is 20 percent.
        QCOMPARE(slider->value(), 20);
        auto* grid = frame->findChild<PaletteColorWiget*>();
        // Hovering an opaque palette cell moves the slider without a report.
        TestSupport::sendMouse(grid, QEvent::MouseMove, QPoint(15, 15), Qt::NoButton);
        QCOMPARE(slider->value(), 100);
        QCOMPARE(frame->currentColor(), grid->colorAt(QPoint(15, 15), false));
        // Leaving the grid shows the initial colour again.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(grid, &leave);
        // The previewed colour is dropped as a whole, alpha included; the hex field shows only
        // red, green and blue.
        QCOMPARE(frame->currentColor(), QColor(10, 10, 10, 51));
        QCOMPARE(frame->editHexaColor()->text(), QString("#0a0a0a"));
        // Waits well beyond the slider's 20 ms delay, so an announcement set off by its changes of
        // value would have arrived.
        QTest::qWait(60);
        QCOMPARE(selected.count(), 0);
    }

    void laterInitialColoursLeaveTheGridMark()
    {
        QPointer<ColorCtrlFrame> frame = shownFrame(QColor("#f33428"), false);
        frame->setInitialColor(QColor("#0856fb"), true);
        // The grid keeps marking the colour the popup was opened with, while the hex field follows
        // the new one.
        QCOMPARE(frame->findChild<PaletteColorWiget*>()->initialColor(), QColor("#f33428"));
        QCOMPARE(frame->editHexaColor()->text(), QString("#0856fb"));
    }

    void frameWithoutParentControlHasNoCustomPalette()
    {
        // The option is on, yet no palette may appear, as this popup has no parent control.
        ColorPickerButton::mColorPickerGlobalOptions.enabledCustomPalette = true;
        QPointer<ColorCtrlFrame> frame = shownFrame(Qt::red, true);
        QVERIFY(!frame->parentControl());
        QVERIFY(!frame->parentDialog());
        QVERIFY(!frame->customPalette());
        QVERIFY(!frame->parentWidget());
        frame->close();
        QVERIFY(!frame->isVisible());
    }

    // The popup belongs to the button's window and can outlive the button.
    void frameOutlivesItsButton()
    {
        QWidget window;
        auto* button = new ColorPickerButton(&window, false, Qt::red);
        window.show();
        // Without a given dialog parent the button stands in for it, while the widget parent is
        // the button's window.
        QPointer<ColorCtrlFrame> frame = new ColorCtrlFrame(button, nullptr, Qt::red, false);
        QCOMPARE(frame->parentWidget(), &window);
        QCOMPARE(frame->parentDialog(), button);
        frame->show();
        // The popup is a child of the window, so it survives. Its references to the button have to
        // become null, or later calls would reach a deleted object.
        delete button;
        QVERIFY(frame);
        QVERIFY(!frame->parentControl());
        QVERIFY(!frame->parentDialog());
        frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!frame);
    }

    void editCommandsReachOnlyAVisibleFrame()
    {
        // No popup exists yet, as cleanup() has deleted those of earlier tests, so the command is
        // not taken.
        QVERIFY(!ColorCtrlFrame::hackFixShortcutEditHexa(ColorCtrlFrame::ShortcutCopy));
        QPointer<ColorCtrlFrame> frame = shownFrame(QColor("#123456"), false);
        // Copy and cut work on the selection. It is still there after the copy, so the cut empties
        // the whole field and the paste restores it from the clipboard.
        frame->editHexaColor()->selectAll();
        QVERIFY(ColorCtrlFrame::hackFixShortcutEditHexa(ColorCtrlFrame::ShortcutCopy));
        QCOMPARE(QApplication::clipboard()->text(), QString("#123456"));
        QVERIFY(ColorCtrlFrame::hackFixShortcutEditHexa(ColorCtrlFrame::ShortcutCut));
        QCOMPARE(frame->editHexaColor()->text(), QString());
        QVERIFY(ColorCtrlFrame::hackFixShortcutEditHexa(ColorCtrlFrame::ShortcutPaste));
        QCOMPARE(frame->editHexaColor()->text(), QString("#123456"));
        // The popup still exists here; being hidden is enough for it to refuse the commands.
        frame->hide();
        QVERIFY(!ColorCtrlFrame::hackFixShortcutEditHexa(ColorCtrlFrame::ShortcutCopy));
    }

    // The popup closes before the dialog; a cancelled dialog chooses nothing.
    void standardColourDialogFromThePopup_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancelled") << false;
        QTest::newRow("accepted") << true;
    }

    void standardColourDialogFromThePopup()
    {
        QFETCH(bool, accept);
        QPointer<ColorCtrlFrame> frame = shownFrame(QColor("#336699"), true);
        QSignalSpy selected(frame.data(), &ColorCtrlFrame::colorSelected);
        // Both flags start at the value that fails the test, so a handler that never runs is
        // noticed.
        bool frameHidden = false;
        bool editCommandTaken = true;
        QColor start;
        // The handler records what it sees, and the comparisons follow once the dialog has
        // returned: a failed check in here leaves only the lambda, before the dialog has been
        // closed.
        ModalDialogs::onNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            QVERIFY(dialog);
            // The popup is closed but not yet deleted, as its deletion waits until the dialog has
            // returned to the event loop.
            frameHidden = frame && !frame->isVisible();
            editCommandTaken
                = ColorCtrlFrame::hackFixShortcutEditHexa(ColorCtrlFrame::ShortcutCopy);
            start = dialog->currentColor();
            if (accept) {
                dialog->setCurrentColor(QColor(1, 2, 3, 4));
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        openColourDialog(frame);
        QVERIFY(frameHidden);
        QVERIFY(!editCommandTaken);
        QCOMPARE(start, QColor("#336699"));
        // A cancelled dialog emits nothing at all, not even the old colour; the accepted one keeps
        // its alpha of 4.
        QCOMPARE(selected.count(), accept ? 1 : 0);
        if (accept)
            QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor(1, 2, 3, 4));
        // The dialog's custom colours were kept, in a folder made for them.
        QVERIFY(QFileInfo(ColorCustomFile::filepath()).isFile());
    }

    void undefinedButtonOpensTheDialogOnWhite()
    {
        ColorPickerButton button(nullptr, false, QColor("#336699"));
        button.setUndefined(true);
        // Button and popup are given different colours, so white can come from neither of them.
        QPointer<ColorCtrlFrame> frame = new ColorCtrlFrame(&button, nullptr, Qt::red, false);
        frame->show();
        QColor start;
        ModalDialogs::onNextModal([&](QWidget* modal) {
            start = static_cast<QColorDialog*>(modal)->currentColor();
            static_cast<QColorDialog*>(modal)->reject();
        });
        openColourDialog(frame);
        QCOMPARE(start, QColor(Qt::white));
    }

    void screenSamplingReadsTheGivenPicture_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("the spot") << QPoint(40, 30) << QColor("#c0ffee");
        // One pixel beside the spot, which would catch a position that is off by one.
        QTest::newRow("elsewhere on the screen") << QPoint(41, 30) << QColor("#204060");
        // Where there is no screen there is no pixel to read, and the answer is opaque black.
        QTest::newRow("outside every screen") << QPoint(-5000, -5000) << QColor(Qt::black);
    }

    void screenSamplingReadsTheGivenPicture()
    {
        QFETCH(QPoint, point);
        QFETCH(QColor, expected);
        auto* frame
            = new FrameWithScreen(screenPicture("#204060", QPoint(40, 30), QColor("#c0ffee")));
        QPointer<ColorCtrlFrame> guard = frame;
        // A colour can be read without showing the popup or starting a grab.
        QCOMPARE(frame->grabScreenColor(point), expected);
        frame->close();
    }

    void grabCapturesEachScreenOnceAndFollowsTheCursor()
    {
        auto* frame
            = new FrameWithScreen(screenPicture("#204060", QPoint(40, 30), QColor("#c0ffee")));
        QPointer<ColorCtrlFrame> guard = frame;
        frame->show();
        // The cursor is placed before the grab starts, as the first sample is taken during the
        // call; the colour is compared below without waiting.
        QCursor::setPos(40, 30);
        frame->startGrabMouse();
        QVERIFY(frame->isGrabbing());
        auto* veil = frame->findChild<GrabMouseWidget*>();
        QVERIFY(veil && veil->isVisible());
        QCOMPARE(veil->geometry(), QGuiApplication::primaryScreen()->geometry());
        QCOMPARE(frame->currentColor(), QColor("#c0ffee"));
        QCOMPARE(frame->editHexaColor()->text(), QString("#c0ffee"));

        // The cursor magnifies 15 pixels around the spot 8 times, inside a circle, with a
        // mark at its centre.
        const QPixmap magnifier = veil->cursor().pixmap();
        TestSupport::saveScreenshot(magnifier, "color_picker_magnifier");
        const QImage zoomed = magnifier.toImage();
        // 15 * 8 = 120. The middle one of the 15 pixels has index 7, so the spot covers 56 to 63
        // in each direction.
        QCOMPARE(zoomed.size(), QSize(120, 120));
        // The corner lies outside the circle and has to be fully transparent.
        QCOMPARE(zoomed.pixelColor(2, 2).alpha(), 0);
        QCOMPARE(zoomed.pixelColor(59, 59), QColor("#c0ffee"));
        // 52 belongs to the source pixel left of the spot, which covers 48 to 55, so the fill
        // colour shows there.
        QCOMPARE(zoomed.pixelColor(52, 59), QColor("#204060"));
        QCOMPARE(zoomed.pixelColor(20, 60), QColor("#204060"));
        // This pixel lies within the magnified spot but on its edge, where the mark is drawn over
        // the colour.
        QVERIFY(zoomed.pixelColor(56, 60) != QColor("#c0ffee"));

        QCursor::setPos(100, 100);
        // The new position is picked up only by a later sampling round, so the comparison is
        // repeated while events are processed.
        QTRY_COMPARE(frame->currentColor(), QColor("#204060"));
        // The second position was read from the picture already taken. The veil covers the screen
        // during the grab, so another capture could include it.
        QCOMPARE(frame->captures, 1);
        frame->stopGrabMouse();
        QVERIFY(!frame->isGrabbing());
        frame->close();
    }

    // Escape ends the grab without a choice; any other key or a click chooses, once.
    void endingAGrab_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("choices");
        QTest::newRow("Escape") << "escape" << 0;
        QTest::newRow("Space") << "space" << 1;
        QTest::newRow("another key") << "key" << 1;
        QTest::newRow("click") << "click" << 1;
    }

    void endingAGrab()
    {
        QFETCH(QString, how);
        QFETCH(int, choices);
        auto* frame
            = new FrameWithScreen(screenPicture("#204060", QPoint(40, 30), QColor("#c0ffee")));
        QPointer<ColorCtrlFrame> guard = frame;
        frame->show();
        QSignalSpy selected(frame, &ColorCtrlFrame::colorSelected);
        QCursor::setPos(40, 30);
        frame->startGrabMouse();
        // Watched because ending the grab closes the popup, and the veil is its child.
        QPointer<GrabMouseWidget> veil = frame->findChild<GrabMouseWidget*>();
        QVERIFY(veil);

        // Keys go to the popup and the click goes to the veil, which covers the screen.
        if (how == "escape")
            QTest::keyClick(frame, Qt::Key_Escape);
        else if (how == "space")
            QTest::keyClick(frame, Qt::Key_Space);
        else if (how == "key")
            QTest::keyClick(frame, Qt::Key_A);
        else
            QTest::mouseClick(veil, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

        // Escape closes the popup as well; it differs from the other ways only in the number of
        // choices.
        QVERIFY(!frame->isVisible());
        QVERIFY(!frame->isGrabbing());
        QCOMPARE(selected.count(), choices);
        // In the click row the event is at (5, 5), but the colour expected is the one sampled
        // under the cursor at (40, 30).
        if (choices)
            QCOMPARE(selected.at(0).at(0).value<QColor>(), QColor("#c0ffee"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guard);
    }

    // With the cursor over no screen a grab samples nothing, and ending it chooses nothing:
    // the button keeps its colour.
    void grabThatSampledNothingChoosesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("popup closed") << "close";
        QTest::newRow("Space") << "space";
        QTest::newRow("click on the veil") << "click";
    }

    void grabThatSampledNothingChoosesNothing()
    {
        QFETCH(QString, how);
        QWidget window;
        auto* button = new ColorPickerButton(&window, false, QColor("#336699"));
        button->setGeometry(10, 10, 40, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy buttonSelected(button, &ColorPickerButton::colorSelected);
        QSignalSpy modified(button, &ColorPickerButton::modified);

        QTest::mouseClick(button, Qt::LeftButton);
        QPointer<ColorCtrlFrame> popup = button->popup();
        QVERIFY(popup && popup->isVisible());
        QSignalSpy selected(popup.data(), &ColorCtrlFrame::colorSelected);
        // Moved only after the popup was opened by a normal click. The next line makes sure that
        // no screen is there, or the test would prove nothing.
        QCursor::setPos(-5000, -5000);
        QVERIFY(!QGuiApplication::screenAt(QCursor::pos()));
        popup->startGrabMouse();
        QVERIFY(popup->isGrabbing());
        // Several sampling rounds, none of which finds a screen.
        QTest::qWait(100);

        // Three ways to end the grab; the last two would choose a colour if one had been sampled.
        if (how == "close") {
            popup->close();
        } else if (how == "space") {
            QTest::keyClick(popup, Qt::Key_Space);
        } else {
            auto* veil = popup->findChild<GrabMouseWidget*>();
            QVERIFY(veil);
            QTest::mouseClick(veil, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        }

        QVERIFY(!popup->isVisible());
        QVERIFY(!popup->isGrabbing());
        // Checked at both ends: the popup announces nothing, and the button emits nothing and
        // keeps its colour. A default colour passed on here would overwrite the owner's value.
        QCOMPARE(selected.count(), 0);
        QCOMPARE(buttonSelected.count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(button->currentColor(), QColor("#336699"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!popup);
    }

    // Under a real X display (run by hand with xvfb-run and QT_QPA_PLATFORM=xcb).
    void grabSamplesAKnownColourWindowOnX()
    {
        // The other tests replace the capture or avoid it; this one reads real screen pixels, so
        // it runs on xcb alone.
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("needs an X display");
        QWidget patch;
        // Without a frame the whole area shows the patch colour, and filling the background paints
        // it from the palette.
        patch.setWindowFlags(Qt::FramelessWindowHint);
        patch.setAutoFillBackground(true);
        QPalette palette = patch.palette();
        palette.setColor(QPalette::Window, QColor("#3a7bd5"));
        patch.setPalette(palette);
        patch.setGeometry(100, 100, 120, 90);
        patch.show();
        QVERIFY(QTest::qWaitForWindowExposed(&patch));
        // An exposed window may not be on the screen yet, so some time is given before the first
        // sample.
        QTest::qWait(300);

        QPointer<ColorCtrlFrame> frame = new ColorCtrlFrame(nullptr, nullptr, Qt::red, false);
        // The sample is taken again at each attempt until the colour appears. The point is the
        // middle of the 120x90 patch.
        QTRY_COMPARE(frame->grabScreenColor(patch.mapToGlobal(QPoint(60, 45))), QColor("#3a7bd5"));
        frame->close();
    }

    void undefinedButtonShowsTheCheckerboardWithoutRoundedOutline()
    {
        QWidget window;
        auto* plain = new ColorPickerButton(&window, true, QColor(220, 40, 40, 128));
        plain->setGeometry(10, 10, 40, 24);
        auto* undefined = new ColorPickerButton(&window, true, Qt::blue);
        undefined->setUndefined(true);
        undefined->setGeometry(60, 10, 40, 24);
        window.resize(110, 44);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TestSupport::saveScreenshot(window, "color_picker_buttons");
        const QImage picture = window.grab().toImage();
        const QColor background = window.palette().color(QPalette::Window);
        // The rounded swatch leaves its corner to the background; the undefined one tiles the
        // checkerboard (white at its top-left) right into the corner.
        QCOMPARE(picture.pixelColor(11, 11), background);
        QCOMPARE(picture.pixelColor(61, 11), QColor(Qt::white));
        // A translucent colour over the checkerboard's white.
        const QColor swatch = picture.pixelColor(14, 14);
        // At about half opacity over white, 220 becomes roughly 237 and 40 roughly 147: reddish,
        // with green well above the 40 of the bare colour.
        QVERIFY(swatch.red() > swatch.green() && swatch.green() > 100);

        // Hovered, the button shows a grey drop over its centre.
        const QPoint centre = plain->geometry().center();
        // The event is sent directly, so the real cursor need not be over the button.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(plain, &enter);
        TestSupport::saveScreenshot(window, "color_picker_button_hovered");
        const QColor dropped = window.grab().toImage().pixelColor(centre);
        QVERIFY2(dropped != picture.pixelColor(centre), qPrintable(dropped.name()));
        // A grey has equal components, so the drop must bring red and green closer together than
        // in the swatch, where they differ by about 90.
        QVERIFY(qAbs(dropped.red() - dropped.green()) < qAbs(swatch.red() - swatch.green()));
    }
};

QTEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"
