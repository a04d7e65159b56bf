#pragma once

#include <QLineEdit>
#include <QMargins>
#include <QPointer>

class Button;

// The line edit of a DateEdit, with the calendar button laid over its right end.
class DateEditLinePrivate : public QLineEdit {
    Q_OBJECT

public:
    explicit DateEditLinePrivate(QWidget* parent = nullptr);

    void updateGui();
    void computeTextMargings();
    Button* button() const;

signals:
    void buttonClicked();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMargins mInitialMargins;
    QPointer<Button> mButton;
};
