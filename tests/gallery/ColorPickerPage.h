#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class ColorPickerButton;
class QLabel;

// Colour picker buttons (opaque, translucent, undefined, disabled) with the text each writes
// into its owner's variable; the showcase opens the popup with the custom palette.
class ColorPickerPage : public QWidget {
    Q_OBJECT

public:
    explicit ColorPickerPage(QWidget* parent = nullptr);
    ~ColorPickerPage() override;

    void showcase();

private:
    ColorPickerButton* mTranslucent = nullptr;
    QLabel* mReport = nullptr;
    QString mTranslucentText;
    QColor mOpaqueColor;
};
