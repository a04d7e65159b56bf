#pragma once

#include <QColor>
#include <QWidget>

class Button;
class QHBoxLayout;

// A dark, flat bar of fixed height whose buttons, one-pixel separators, stretches and other
// widgets are placed from left to right.
class FlatToolbar : public QWidget {
    Q_OBJECT

public:
    explicit FlatToolbar(QWidget* parent = nullptr);

    void addStretch();
    QWidget* addSeparator();
    void addWidget(QWidget* widget);
    Button* addButton(const QString& text, const QString& imagePath);
    Button* addCheckableButton(const QString& text, const QString& imagePath);

private:
    QHBoxLayout* mLayout;
    QColor mColorSeparator;
};
