#pragma once

#include "DialogGeometry/Dialog.h"

#include <QPixmap>
#include <QSize>

class QLabel;

// The fixed-size about box: the application icon, name, version and the legal notice.
class AboutDialog : public Dialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    static int applicationYear();
    static QString titleAction();

    // Drawn at twice the display size, so it stays sharp on high-density screens.
    QPixmap iconPixmap() const;
    QSize iconDisplaySize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mIconPixmap;
    QSize mIconSize;
    int mIconBoxSide = 70;
    QLabel* mIconLabel = nullptr;
};
