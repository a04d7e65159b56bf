#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// A transparent overlay over a target widget that, while active, paints a message in a rounded
// box centred on the target. It follows the target's size and lets every click through.
class PanelMessageWidget : public QWidget {
    Q_OBJECT

public:
    explicit PanelMessageWidget(QWidget* target);

    // Switching off keeps the last message.
    void setActive(bool active, const QString& text);
    bool isActive() const;

    // Places the target's children under the overlay (only while active).
    void rearrangeWidgets();
    void applyResizeEvent(const QSize& size);

public slots:
    // Re-stacks, repaints, and takes the target's size again once the calls have paused.
    void update();
    void updateSize();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* mTarget;
    bool mActive = false;
    QTimer mTimerResize;
    QString mText;
};
