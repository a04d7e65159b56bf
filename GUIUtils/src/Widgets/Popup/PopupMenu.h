#pragma once

#include <QPointer>
#include <QWidget>

class QMainWindow;
class QVBoxLayout;

// A frameless floating menu that a toolbar button opens: it opens at the right end of the
// button under the cursor (or of a chosen reference widget), a little below it, stays on its
// screen, closes when the user turns to something else and deletes itself once hidden.
// Subclasses fill its content layout in initializeContent().
class PopupMenu : public QWidget {
    Q_OBJECT

public:
    // A tool-tip window when toolTipWindow is true; otherwise a tool window, shown at once.
    explicit PopupMenu(QWidget* parent = nullptr, bool toolTipWindow = true);

    void setWidgetPositionReference(QWidget* reference);

    // Moves a popup menu fully onto its screen, cut to the screen's size when larger; any
    // other widget is left alone.
    static void fixPositionAfterRestore(QWidget* widget);

public slots:
    void show();
    // Deleted 100 ms later, or once a drag from inside has ended.
    void hide();
    void onButtonDragEnter();
    void onButtonDragFinished();
    void hackDelayedShow();

protected:
    virtual void initializeContent();
    QVBoxLayout* contentLayout() const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    static QMainWindow* mainWindow();

    QVBoxLayout* mLayout = nullptr;
    bool mShowing = false;
    bool mDragging = false;
    QPointer<QWidget> mPositionReference;
};
