#pragma once

#include "ButtonStyle.h"

#include <QIcon>
#include <QPushButton>
#include <QVariant>

// A flat push button styled from a ButtonStyle: a generated style sheet, tinted icons,
// a hover icon, the checked state visible to style-sheet selectors and a value payload.
class Button : public QPushButton {
    Q_OBJECT

public:
    explicit Button(QWidget* parent = nullptr);
    explicit Button(const QString& text, QWidget* parent = nullptr);

    void setText(const QString& text);
    void applyStyle(const ButtonStyle& style);
    QVariant data() const;
    void setData(const QVariant& value);
    void decl_icons();

public slots:
    void onToggle(bool checked);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void init();
    QString styleSheetFor(const ButtonStyle& style) const;
    void buildIcons(const ButtonStyle& style);

    QVariant mData;
    bool mIsHover = false;
    QIcon mIconNormal;
    QIcon mIconHover;
};
