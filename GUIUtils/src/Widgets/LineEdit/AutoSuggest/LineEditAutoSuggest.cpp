/*
 * Drives the completion of a line edit from keystroke to chosen text. An edit restarts the pause
 * timer, its timeout replaces any running search by a new one, and the search's signals clear,
 * fill and finally size the popup. The popup receives the keys while it is open, so the event
 * filter sorts them into choosing, closing, moving in the list and typing on. Search signals count
 * only if they come from the search in mSearch.
 */
#include "LineEditAutoSuggest.h"

#include "LineEditAutoSuggestThread.h"
#include "LineEditAutoSuggestWidget.h"
#include "LogUtils.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
const int PAUSE_MS = 100;
} // namespace

LineEditAutoSuggest::LineEditAutoSuggest(QLineEdit* edit)
    : QObject(edit)
    , mLineEdit(edit)
{
    mTimer.setInterval(PAUSE_MS);
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &LineEditAutoSuggest::onTimeout);

    // Only the user's edits search; setText() by code does not.
    connect(mLineEdit, &QLineEdit::textEdited, this, &LineEditAutoSuggest::onTextEdited);

    mPopup = new LineEditAutoSuggestWidget(mLineEdit);
    mPopup->installEventFilter(this);
    connect(mPopup, &QTreeWidget::itemClicked, this, &LineEditAutoSuggest::doneCompletion);
    connect(mPopup, &QTreeWidget::itemEntered, this, &LineEditAutoSuggest::onItemEntered);
}

void LineEditAutoSuggest::setPredefinedSuggests(const QStringList& suggests)
{
    mCandidates = suggests;
}

QString LineEditAutoSuggest::lastText() const
{
    return mLastText;
}

void LineEditAutoSuggest::hideCompletion()
{
    mPopup->hide();
    mLineEdit->setFocus();
}

void LineEditAutoSuggest::onTimeout()
{
    if (mSearch) {
        // Disconnecting does not recall signals already queued, so the slots check the sender too.
        // The old thread is not waited for: it stops at its next check and deletes itself.
        disconnect(mSearch, nullptr, this, nullptr);
        mSearch->requestInterruption();
        mSearch.clear();
    }
    mSearch = new LineEditAutoSuggestThread();
    // Candidates must be handed over before start(), as the thread reads them without a lock.
    mSearch->setPredefinedSuggests(mCandidates);
    // Emitted on the search thread, so delivered queued on this one.
    connect(mSearch, &LineEditAutoSuggestThread::searchStarted, this,
        &LineEditAutoSuggest::onSearchStarted);
    connect(mSearch, &LineEditAutoSuggestThread::searchFinished, this,
        &LineEditAutoSuggest::onSearchFinished);
    connect(mSearch, &LineEditAutoSuggestThread::suggestionFound, this,
        &LineEditAutoSuggest::onSuggestionFound);
    mSearch->start(this);
}

void LineEditAutoSuggest::onTextEdited(const QString& txt)
{
    mLastText = txt;
    // Starting a running timer restarts it, so keystrokes less than 100 ms apart lead to a single
    // search after the last one.
    mTimer.start();
}

bool LineEditAutoSuggest::fromCurrentSearch() const
{
    // mSearch becomes null by itself when the thread object is deleted, so a finished search
    // leaves no dangling pointer.
    return mSearch && sender() == mSearch.data();
}

void LineEditAutoSuggest::onSearchStarted()
{
    if (!fromCurrentSearch()) {
        return;
    }
    mPopup->clearSuggests();
}

void LineEditAutoSuggest::onSearchFinished()
{
    if (!fromCurrentSearch()) {
        return;
    }
    // The popup already appeared with the first suggestion; its height can be settled now that the
    // number of rows is known. Without suggestions, a popup left from an earlier search is closed.
    if (mPopup->suggestCount() > 0) {
        mPopup->updateSuggestGeometry();
    } else {
        hideCompletion();
    }
}

void LineEditAutoSuggest::onSuggestionFound(const QString& suggest)
{
    if (!fromCurrentSearch()) {
        return;
    }
    mPopup->addSuggest(suggest);
    mPopup->updatePosition();
}

void LineEditAutoSuggest::doneCompletion()
{
    hideCompletion();
    // Hiding the popup does not clear it, so the current item can still be read.
    const QString suggest = mPopup->currentSuggest();
    // Nothing chosen: the typed text stays.
    if (!suggest.isEmpty()) {
        mLineEdit->setText(suggest);
        // setText() emits textChanged but not textEdited, so the latter is sent by hand for those
        // who listen to user edits.
        emit mLineEdit->textEdited(suggest);
    }
    // Must come last: the textEdited above also reached onTextEdited() and started the timer, and
    // a new search would reopen the popup on the text just chosen.
    mTimer.stop();
}

void LineEditAutoSuggest::onItemEntered(QTreeWidgetItem* item, int c)
{
    Q_UNUSED(c)
    mPopup->setCurrentItem(item);
}

bool LineEditAutoSuggest::eventFilter(QObject* object, QEvent* event)
{
    // Returning false lets an event go on to its target; true ends it here.
    if (object != mPopup) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        LOG_DEFAULT << "MouseButtonPress";
        mLineEdit->setFocus();
        // Presses on the list itself reach its viewport; one here fell outside.
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!mPopup->rect().contains(press->pos())) {
            mPopup->hide();
        }
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        doneCompletion();
        mLineEdit->setFocus();
        mPopup->hide();
        return true;
    case Qt::Key_Escape:
        mLineEdit->setFocus();
        mPopup->hide();
        return true;
    // These keys are left to the list, which moves its current item; Enter then takes that item.
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    default:
        // Typing goes on in the field; the list must not jump to a matching item on its own.
        mLineEdit->setFocus();
        // Handed over directly, since the open popup gets the key presses in place of the field.
        mLineEdit->event(event);
        return true;
    }
}
