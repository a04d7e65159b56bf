/*
 * Extends QLineEdit with cleaned-up pasting, a hint on rejected input, a painted suffix and a
 * delayed change signal. Typed characters, the paste shortcut and the Paste entry of the context
 * menu all end in specialInsert(), which tidies pasted text, tests the resulting text against the
 * validator and then inserts or shows the tooltip. The suffix is no part of the text: it is drawn
 * into a right margin reserved for it.
 */
#include "LineEdit.h"

#include "CurrencyUtils.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QToolTip>
#include <QValidator>

namespace {

const int DELAY_MS = 300;
const int TOOLTIP_MS = 2000;
const int SUFFIX_PADDING = 4;
const int SUFFIX_PIXEL_SIZE = 12;
const char* const STANDARD_MENU_NAME = "qt_edit_menu";

QString clipboardText()
{
    return QApplication::clipboard()->text(QClipboard::Clipboard);
}

// The Paste entry of the standard menu, recognised by what it is rather than by its place:
// the menu of a read-only field has no such entry and fewer entries altogether.
bool isPasteEntry(const QAction* action)
{
    if (action->isSeparator()) {
        return false;
    }
    if (action->objectName() == QLatin1String("edit-paste")) {
        return true;
    }
    const QList<QKeySequence> pasteKeys = QKeySequence::keyBindings(QKeySequence::Paste);
    if (!action->shortcut().isEmpty() && pasteKeys.contains(action->shortcut())) {
        return true;
    }
    // Qt writes the shortcut after a tab in the entry's text; without it (a shortcut that the
    // application took over), the entry still bears Qt's own "Paste" wording.
    const QString text = action->text();
    // Everything after the first tab: "&Paste\tCtrl+V" gives "Ctrl+V", and a text without a tab
    // gives an empty string, which must not count as a match.
    const QString shortcutText = text.section(QLatin1Char('\t'), 1);
    for (const QKeySequence& key : pasteKeys) {
        if (!shortcutText.isEmpty() && shortcutText == key.toString(QKeySequence::NativeText)) {
            return true;
        }
    }
    // Translated through QLineEdit, so the comparison also holds where Qt's own menu texts are
    // translated.
    return text.section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}

} // namespace

LineEdit::LineEdit(QWidget* parent)
    : QLineEdit(parent)
    , mPasteFixup([](const QString& text) { return text.simplified(); })
{
    const QMargins margins = textMargins();
    mSavedMarginLeft = margins.left();
    mSavedMarginTop = margins.top();
    mSavedMarginRight = margins.right();
    mSavedMarginBottom = margins.bottom();

    mDelayTimer.setSingleShot(true);
    mDelayTimer.setInterval(DELAY_MS);

    connect(this, &QLineEdit::textEdited, this, &LineEdit::modified);
    connect(&mDelayTimer, &QTimer::timeout, this, &LineEdit::onDelayedModification);
    // textChanged also fires for setText() by code, so the delayed signal covers such changes,
    // unlike the textEdited connection above.
    connect(this, &QLineEdit::textChanged, this, &LineEdit::onTextChange);
    updateGui();
}

bool LineEdit::pasteFixupHandling() const
{
    return mPasteFixupHandling;
}

void LineEdit::setPasteFixupHandling(bool on)
{
    mPasteFixupHandling = on;
}

bool LineEdit::toolTipValidatorHandling() const
{
    return mToolTipValidatorHandling;
}

void LineEdit::setToolTipValidatorHandling(bool on)
{
    mToolTipValidatorHandling = on;
}

void LineEdit::setSuffixe(const QString& suffix)
{
    mSuffixWidth = 0;
    mSuffix = suffix;
    if (mSuffix.isEmpty()) {
        setTextMargins(mSavedMarginLeft, mSavedMarginTop, mSavedMarginRight, mSavedMarginBottom);
    } else {
        // The margin is computed from the saved values and not from the current ones, so that
        // changing the suffix repeatedly does not add up.
        mSuffixWidth = fontMetrics().horizontalAdvance(mSuffix) + SUFFIX_PADDING;
        setTextMargins(mSavedMarginLeft, mSavedMarginTop, mSavedMarginRight + mSuffixWidth,
            mSavedMarginBottom);
    }
    update();
}

QString LineEdit::suffix() const
{
    return mSuffix;
}

void LineEdit::setCurrencySuffixe(const QString& isoCode)
{
    setSuffixe(CurrencyUtils::currencySymbol(isoCode, QLocale::CurrencySymbol));
}

double LineEdit::stringEditToDouble(const QString& text, bool* ok)
{
    QString number = text;
    if (number.contains(QLatin1Char(','))) {
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return number.toDouble(ok);
}

void LineEdit::updateGui() { }

bool LineEdit::event(QEvent* event)
{
    // Qt builds a new standard menu for every right click; its Paste entry must clean up too.
    if (event->type() == QEvent::ChildPolished) {
        // The menu is looked at when polished, not when added: at that earlier moment it is still
        // being constructed and has neither its name nor its entries.
        auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child());
        if (menu && menu->objectName() == QLatin1String(STANDARD_MENU_NAME)) {
            const QList<QAction*> actions = menu->actions();
            for (QAction* action : actions) {
                if (isPasteEntry(action)) {
                    rewirePasteEntry(action);
                    break;
                }
            }
        }
    }
    return QLineEdit::event(event);
}

void LineEdit::rewirePasteEntry(QAction* paste)
{
    // Qt's own connection has to go first, or the clipboard text would be inserted twice. The
    // entry itself is the context of the new connection, which thus ends with the menu.
    disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(
        paste, &QAction::triggered, paste, [this]() { specialInsert(clipboardText(), true); },
        Qt::DirectConnection);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    // QLineEdit::insert() does not look at the read-only flag: leave everything to the base.
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        specialInsert(clipboardText(), true);
        event->accept();
        return;
    }
    const QString text = event->text();
    // Just a single printable character is handled here. Ctrl combinations, control characters
    // such as Backspace, and longer texts are left to the base class.
    if (text.size() == 1 && !(event->modifiers() & Qt::ControlModifier)
        && text.at(0).category() != QChar::Other_Control) {
        specialInsert(text, false);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (mSuffix.isEmpty()) {
        return;
    }
    const QRect field = rect();
    QRect area = field.adjusted(1, 1, -1, -1);
    area.setWidth(mSuffixWidth);
    // With a field 200 pixels wide and a suffix width of 20, the area runs from x 179 to 198,
    // inside the one pixel border.
    area.moveRight(field.right() - 1);

    QPainter painter(this);
    QFont font = painter.font();
    font.setPixelSize(SUFFIX_PIXEL_SIZE);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, Qt::AlignCenter, mSuffix);
}

void LineEdit::specialInsert(const QString& str, bool pasteMode)
{
    QString text = str;
    if (pasteMode && mPasteFixupHandling) {
        text = mPasteFixup(text);
    }
    // Validation needs the whole text as it would be after the insertion, not just the new piece.
    QString future = processFuturString(text);
    if (const QValidator* checker = validator()) {
        int pos = 0;
        // Intermediate results pass, as otherwise a value could not be typed character by
        // character. The validator may alter its argument, but that is a local copy; the text
        // inserted below is unaffected.
        if (checker->validate(future, pos) == QValidator::Invalid) {
            displayTooltipWrongInput();
            return;
        }
    }
    insert(text);
}

void LineEdit::displayTooltipWrongInput()
{
    if (!mToolTipValidatorHandling) {
        return;
    }
    QToolTip::showText(mapToGlobal(QPoint(0, 0)), tr("QLineEdit validator : Wrong input!"), this,
        rect(), TOOLTIP_MS);
}

QString LineEdit::processFuturString(const QString& str)
{
    QString future = text();
    if (hasSelectedText()) {
        // Inserting replaces a selection: with "23" selected in "12345", typing 9 gives "1945".
        future.replace(selectionStart(), selectedText().size(), str);
    } else {
        future.insert(cursorPosition(), str);
    }
    return future;
}

void LineEdit::onDelayedModification()
{
    emit delayedModified();
}

void LineEdit::onTextChange(const QString& str)
{
    Q_UNUSED(str)
    mDelayTimer.start();
}
