/*
 * Keeps the dialogs of the main window as a stack of frames in its central widget, with the top
 * one on show. Opening a frame hides the one below, and closing it brings that one back; the
 * bottom frame is not removed by closing. Frames are not deleted here: they leave the stack
 * through exec(), closeAllFrames() or their own destructor. The manager also filters the main
 * window's close event, so that each open frame can refuse.
 */
#include "FrameDialogMgr.h"

#include "FrameDialogBaseCommon.h"
#include "LogUtils.h"

#include <QEvent>
#include <QMainWindow>
#include <QVBoxLayout>

FrameDialogMgr* FrameDialogMgr::mSingleton = nullptr;

FrameDialogMgr::FrameDialogMgr(QWidget* parent)
    : QWidget(parent)
    , mLayout(new QVBoxLayout(this))
{
    mLayout->setContentsMargins(0, 0, 0, 0);
}

FrameDialogMgr::~FrameDialogMgr()
{
    if (mSingleton == this) {
        mSingleton = nullptr;
    }
}

bool FrameDialogMgr::installMainWindowCentralWidget(QMainWindow* window)
{
    if (!window) {
        LOG_WARN_DEV << "FrameDialogMgr::installMainWindowCentralWidget mainWindow ==0";
        return false;
    }
    if (!mSingleton) {
        // The window becomes the parent and owner; later calls reuse the same manager.
        mSingleton = new FrameDialogMgr(window);
    }
    window->setCentralWidget(mSingleton);
    window->installEventFilter(mSingleton);
    return true;
}

FrameDialogMgr* FrameDialogMgr::frameManager()
{
    if (!mSingleton) {
        LOG_WARN_DEV << QStringLiteral("FrameDialogMgr::installMainWindowCentralWidget doit etre "
                                       "appelé au depart avec un parent");
    }
    return mSingleton;
}

FrameDialogMgr* FrameDialogMgr::instance()
{
    // Unlike frameManager(), this logs nothing when no manager is installed, which suits callers
    // for whom that is normal.
    return mSingleton;
}

bool FrameDialogMgr::hasFrameManager()
{
    return mSingleton != nullptr;
}

bool FrameDialogMgr::currentFrameIsInMainWindowCentralWidget()
{
    return mSingleton && mSingleton->count() == 1;
}

int FrameDialogMgr::count() const
{
    return mStack.count();
}

FrameDialogBaseCommon* FrameDialogMgr::currentFrame() const
{
    return mStack.isEmpty() ? nullptr : mStack.last();
}

bool FrameDialogMgr::canCloseInternalCurrentFrame() const
{
    return mStack.count() > 1;
}

void FrameDialogMgr::openFrame(FrameDialogBaseCommon* frame)
{
    if (QLayoutItem* item = mLayout->itemAt(0)) {
        if (QWidget* shown = item->widget()) {
            // The hidden frame leaves the layout but stays in mStack, where
            // closeInternalCurrentFrame() finds it again.
            mLayout->removeWidget(shown);
            shown->setEnabled(false);
            shown->hide();
            if (auto* hidden = qobject_cast<FrameDialogBaseCommon*>(shown)) {
                hidden->onFrameHiddenByAnotherFrame();
            }
        }
    }
    mStack.append(frame);
    mLayout->addWidget(frame);
    frame->setEnabled(true);
    frame->show();
    frame->setFocus();
}

void FrameDialogMgr::finishCurrentFrame(int result)
{
    FrameDialogBaseCommon* frame = currentFrame();
    if (!frame) {
        return;
    }
    // FrameDialogBaseCommon::done() only asks the loop to quit, and exec() resumes after this call
    // has returned, so the frame is still stacked for the two calls below. Above the bottom frame,
    // done() has already made both of them once, so hooks must bear being run twice.
    frame->done(result);
    frame->aboutToCloseFrame();
    emit frame->isAboutToClose();
}

void FrameDialogMgr::acceptCurrentFrame()
{
    finishCurrentFrame(QDialog::Accepted);
}

void FrameDialogMgr::cancelCurrentFrame()
{
    finishCurrentFrame(QDialog::Rejected);
}

bool FrameDialogMgr::closeInternalCurrentFrame()
{
    // The bottom frame has nothing beneath it to show, so it is kept.
    if (mStack.count() < 2) {
        return false;
    }
    if (QLayoutItem* item = mLayout->itemAt(0)) {
        if (QWidget* shown = item->widget()) {
            mLayout->removeWidget(shown);
            shown->hide();
        }
    }
    // The top must be removed before last() is read again: with A below B, B goes and A is laid
    // out, enabled and told that it is raised.
    mStack.removeLast();
    FrameDialogBaseCommon* top = mStack.last();
    mLayout->addWidget(top);
    top->setEnabled(true);
    top->show();
    top->setFocus();
    top->onFrameRaise();
    return true;
}

bool FrameDialogMgr::refusesToClose(FrameDialogBaseCommon* frame)
{
    // -1 marks "no answer yet". A reject() that goes through stores QDialog::Rejected, which is 0;
    // an override that returns early leaves -1, which counts as a refusal. As reject() acts on the
    // current frame, the frame passed in must be the top one.
    frame->mResult = -1;
    frame->reject();
    return frame->mResult == -1;
}

bool FrameDialogMgr::closeAllFrames()
{
    while (mStack.count() > 1) {
        FrameDialogBaseCommon* frame = mStack.last();
        frame->show();
        if (refusesToClose(frame)) {
            // Shown again as the top frame, held once on the stack.
            mStack.removeLast();
            // openFrame() also clears out whatever the layout still holds. With A, B and C
            // stacked, if C agrees and B refuses, C is gone, B is shown again above A, and the
            // window stays open.
            openFrame(frame);
            return false;
        }
        frame->aboutToCloseFrame();
        emit frame->isAboutToClose();
        mStack.removeLast();
        frame->hide();
    }
    // The bottom frame is asked too, but it stays on the stack even when it agrees.
    if (mStack.count() == 1 && refusesToClose(mStack.last())) {
        return false;
    }
    return true;
}

void FrameDialogMgr::forgetFrame(FrameDialogBaseCommon* frame)
{
    mStack.removeAll(frame);
}

bool FrameDialogMgr::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && qobject_cast<QMainWindow*>(watched)) {
        if (!closeAllFrames()) {
            // Ignoring the event keeps the window open, and returning true stops it from reaching
            // the window's own handler.
            event->ignore();
            return true;
        }
    }
    return false;
}
