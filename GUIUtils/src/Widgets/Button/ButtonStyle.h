#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// The plain style record of a Button: colours, paddings, radius, font and image.
class ButtonStyle {
public:
    ButtonStyle();

    QString image() const;
    QPixmap imagePix() const;
    QColor colorText() const;
    void setPadding(int padding);

    QPixmap mImagePix;
    // Wins over mImagePix when not empty.
    QString mImage;
    QString mFontFamily;
    QColor mColorText;
    QColor mColorTextHover;
    QColor mColorTextPressed;
    QColor mColorBackground;
    QColor mColorBackgroundHover;
    QColor mColorBackgroundChecked;
    int mFontSize = 13;
    QColor mColorBackgroundDisabled;
    QColor mColorTextDisabled;
    bool mKeepImageColors = false;
    // Declarations added inside the main rule.
    QString mCustomCss;
    int mPaddingHorizontal = 6;
    int mPaddingVertical = 6;
    int mBorderRadius = 0;
    bool mBold = false;
    // Complete style-sheet text appended at the very end.
    QString mExtraStyleSheet;
};
