#pragma once

#include "DialogBase.h"

#include <QColor>
#include <QPointer>
#include <QString>

class QEventLoop;
class QScrollArea;
class QVBoxLayout;

// A dialog that runs as a frame of the main window's FrameDialogMgr when one is installed,
// with a local event loop in place of the modal loop; otherwise an ordinary modal dialog.
class FrameDialogBaseCommon : public DialogBase {
    Q_OBJECT
    friend class FrameDialogMgr;

public:
    FrameDialogBaseCommon(QWidget* parent, const QString& title);
    ~FrameDialogBaseCommon() override;

    static QWidget* frameDialogManager();
    static void setDialogBackgroundDefault(const QColor& colour);

    static const int COMMON_WIDTH_FRAME = 1000;

    void initLayoutFrame();
    virtual void setContentWidget(QWidget* content);
    void closeWidget();

    int exec() override;

    // Hooks of the frame's life on the stack; they may run several times for one closing.
    virtual void aboutToCloseFrame() { }
    virtual void onFrameRaise() { }
    virtual void onFrameHiddenByAnotherFrame() { }

signals:
    void isAboutToClose();
    void requestForcedSave();

public slots:
    void tryForcedSave();
    void done(int result) override;
    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

    QPointer<QEventLoop> mEventLoop;
    int mResult = 0;
    QPointer<QWidget> mContentWidget;
    QPointer<QVBoxLayout> mLayout;
    QPointer<QScrollArea> mScrollArea;
    QString mTitle;

    static QColor mBackgroundDefault;
};
