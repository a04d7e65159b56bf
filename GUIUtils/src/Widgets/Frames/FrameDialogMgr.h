#pragma once

#include <QList>
#include <QWidget>

class FrameDialogBaseCommon;
class QMainWindow;
class QVBoxLayout;

// The main window's central widget when dialogs run as frames: a stack of frames of which
// only the top one is shown and enabled. It does not own the frames.
class FrameDialogMgr : public QWidget {
    Q_OBJECT

public:
    ~FrameDialogMgr() override;

    static bool installMainWindowCentralWidget(QMainWindow* window);
    // Logs when no manager is installed.
    static FrameDialogMgr* frameManager();
    static FrameDialogMgr* instance();
    static bool hasFrameManager();
    static bool currentFrameIsInMainWindowCentralWidget();

    int count() const;
    FrameDialogBaseCommon* currentFrame() const;
    bool canCloseInternalCurrentFrame() const;

    void openFrame(FrameDialogBaseCommon* frame);
    void cancelCurrentFrame();
    bool closeInternalCurrentFrame();
    // Asks every frame, top first, to close; false as soon as one refuses.
    bool closeAllFrames();

    // Drops a frame that is being destroyed, so the stack never holds a dangling pointer.
    void forgetFrame(FrameDialogBaseCommon* frame);

public slots:
    void acceptCurrentFrame();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameDialogMgr(QWidget* parent);
    void finishCurrentFrame(int result);
    // True when the frame refused the reject() of a closing main window.
    static bool refusesToClose(FrameDialogBaseCommon* frame);

    QList<FrameDialogBaseCommon*> mStack;
    QVBoxLayout* mLayout = nullptr;

    static FrameDialogMgr* mSingleton;
};
