#pragma once

#include <QWidget>

class QMainWindow;
class QVBoxLayout;

// A frameless floating panel that opens directly below the left end of the button under the
// cursor, closes when the user turns to something else and is deleted once closed or hidden.
// Subclasses fill its content layout in initializeContent().
class PopupPanel : public QWidget {
    Q_OBJECT

public:
    explicit PopupPanel(QWidget* parent = nullptr);

public slots:
    void show();
    // Deleted 100 ms later.
    void hide();
    // Hidden, not deleted, while a drag from inside runs; closed once it has ended.
    void onButtonDragEnter();
    void onButtonDragFinished();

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
};
