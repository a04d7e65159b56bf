#pragma once

#include "Widgets/Button/Button.h"

// The image button of the main toolbar: its size, icon size and colours follow from one of
// six looks and from the theme's colours.
class ButtonDunmark : public Button {
    Q_OBJECT
public:
    enum StyleButton {
        STYLE_SQUARE_BIG = 0,
        STYLE_SQUARE_MEDIUM = 1,
        STYLE_RECT_ACCENT = 2,
        STYLE_LOGO = 3,
        STYLE_BAR = 4,
        STYLE_BAR_SMALL = 5,
    };
    Q_ENUM(StyleButton)

    ButtonDunmark(QWidget* parent, StyleButton style);

    StyleButton styleButton() const { return mStyle; }
    void applySize(StyleButton style);
    void fillStyleFx(ButtonStyle& style) const;
    void setImage(const QString& path);
    void setImagePix(const QPixmap& pixmap);

    static QSize getSizeFromStyle(StyleButton style);
    static QSize getSizeIconFromStyle(StyleButton style);

private:
    const StyleButton mStyle;
};
