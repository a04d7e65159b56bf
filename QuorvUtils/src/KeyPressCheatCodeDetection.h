#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;

// Signals when a configured sequence of characters has been typed into its parent.
class KeyPressCheatCodeDetection : public QObject {
    Q_OBJECT

public:
    explicit KeyPressCheatCodeDetection(QObject* parent);

    void setKey(const QString& key);
    void keyPressEvent(QKeyEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void keyDetected();

private:
    QString mKey;
    int mPosition = 0;
};
