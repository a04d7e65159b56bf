#pragma once

#include <QObject>

class PanelMessageWidget;

// Installed on an overlay's target: the overlay takes the target's size at each resize.
class PanelMessageEventFilter : public QObject {
    Q_OBJECT

public:
    explicit PanelMessageEventFilter(PanelMessageWidget* panel);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    PanelMessageWidget* mPanel;
};
