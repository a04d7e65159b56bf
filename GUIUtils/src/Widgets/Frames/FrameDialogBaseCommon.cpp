/*
 * Lets a dialog run as a frame inside the main window while callers still use exec() and its
 * result. Construction puts the frame on the manager's stack; exec() then waits in a local event
 * loop. accept() and reject() go through the manager to done(), which stores the result and quits
 * that loop, and exec() takes the frame off the stack. With no manager, the calls fall back to the
 * ordinary dialog behaviour.
 */
#include "FrameDialogBaseCommon.h"

#include "FrameDialogMgr.h"
#include "LogUtils.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>

QColor FrameDialogBaseCommon::mBackgroundDefault = QColor(QStringLiteral("#ff0000"));

FrameDialogBaseCommon::FrameDialogBaseCommon(QWidget* parent, const QString& title)
    : DialogBase(parent, Qt::WindowFlags())
{
    // The frame is stacked and shown here, before exec() and before any subclass constructor has
    // run, and the frame shown until now is hidden.
    if (auto* manager = qobject_cast<FrameDialogMgr*>(frameDialogManager())) {
        manager->openFrame(this);
    }
    // toUpper() has already turned "&nbsp;" into "&NBSP;", so the capital spelling is the one to
    // replace: "Nom&nbsp;client" becomes "NOM CLIENT".
    mTitle = title.toUpper().replace(QStringLiteral("&NBSP;"), QStringLiteral(" "));
}

FrameDialogBaseCommon::~FrameDialogBaseCommon()
{
    // The stack holds plain pointers, so a dying frame must take itself off. A manager being
    // destroyed has cleared the singleton before its child frames go, hence the null check.
    if (FrameDialogMgr* manager = FrameDialogMgr::instance()) {
        manager->forgetFrame(this);
    }
}

QWidget* FrameDialogBaseCommon::frameDialogManager()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (qobject_cast<FrameDialogMgr*>(widget)) {
            return widget;
        }
    }
    return nullptr;
}

void FrameDialogBaseCommon::setDialogBackgroundDefault(const QColor& colour)
{
    mBackgroundDefault = colour;
}

void FrameDialogBaseCommon::initLayoutFrame()
{
    mLayout = new QVBoxLayout();
    mLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->setSpacing(0);
    setLayout(mLayout);
}

void FrameDialogBaseCommon::setContentWidget(QWidget* content)
{
    if (!mLayout) {
        // A frame whose subclass forgot initLayoutFrame() still shows its content.
        initLayoutFrame();
    }
    mScrollArea = new QScrollArea(this);
    mScrollArea->setFrameShape(QFrame::NoFrame);
    mScrollArea->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mScrollArea->setWidgetResizable(true);
    mLayout->addWidget(mScrollArea, 0);
    mScrollArea->setWidget(content);
    mContentWidget = content;
    // Only a layout already set on the content gets this spacing, so build the content before
    // passing it in.
    if (content && content->layout()) {
        content->layout()->setSpacing(15);
    }
}

void FrameDialogBaseCommon::closeWidget()
{
    QWidget::close();
}

int FrameDialogBaseCommon::exec()
{
    auto* manager = qobject_cast<FrameDialogMgr*>(frameDialogManager());
    if (!manager) {
        LOG_WARN_DEV << QStringLiteral("FrameDialogMgr n'est pas initilaisé !");
        setFocus();
        mResult = 0;
        return DialogBase::exec();
    }
    show();
    onFrameRaise();
    setFocus();
    // The frame may be deleted while the loop runs; no member may be touched afterwards until this
    // guard has been checked.
    QPointer<FrameDialogBaseCommon> self(this);
    QEventLoop loop;
    mEventLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (!self) {
        return QDialog::Rejected;
    }
    mEventLoop = nullptr;
    // A closing main window may already have taken this frame off the stack.
    if (manager->currentFrame() == this) {
        manager->closeInternalCurrentFrame();
    }
    return mResult;
}

void FrameDialogBaseCommon::done(int result)
{
    if (auto* manager = qobject_cast<FrameDialogMgr*>(frameDialogManager())) {
        // The bottom frame stays open, so its closing hooks are not run from here.
        if (manager->count() > 1) {
            aboutToCloseFrame();
            emit isAboutToClose();
        }
        mResult = result;
        // Only the loop is stopped; exec() does the unstacking once it resumes. QDialog::done() is
        // not reached on this path, so finished() is not emitted. A frame that is not in exec()
        // just keeps the result.
        if (mEventLoop) {
            mEventLoop->quit();
        }
        return;
    }
    aboutToCloseFrame();
    emit isAboutToClose();
    mResult = result;
    QDialog::done(result);
}

void FrameDialogBaseCommon::accept()
{
    if (FrameDialogMgr* manager = FrameDialogMgr::frameManager()) {
        // The manager ends whichever frame is on top and calls its done(), not accept(), so this
        // does not recurse.
        manager->acceptCurrentFrame();
    } else {
        QDialog::accept();
    }
}

void FrameDialogBaseCommon::reject()
{
    if (FrameDialogMgr* manager = FrameDialogMgr::frameManager()) {
        manager->cancelCurrentFrame();
    } else {
        QDialog::reject();
    }
}

void FrameDialogBaseCommon::tryForcedSave()
{
    emit requestForcedSave();
}

void FrameDialogBaseCommon::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        event->accept();
        return;
    }
    // Going to QWidget rather than QDialog keeps Enter from pressing a default button.
    QWidget::keyPressEvent(event);
}
