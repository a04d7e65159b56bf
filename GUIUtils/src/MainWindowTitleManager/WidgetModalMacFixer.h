#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Keeps raising one widget every 500 ms, for as long as the fixer lives.
class WidgetModalMacFixer : public QObject {
    Q_OBJECT

public:
    explicit WidgetModalMacFixer(QWidget* widget);

public slots:
    void fixModalDialog();

private:
    QTimer mTimer;
    QPointer<QWidget> mWidget;
};
