/*
 * Starts with equal paddings and lets both be changed together; the getters return copies of
 * public fields.
 */
#include "ButtonStyle.h"

ButtonStyle::ButtonStyle()
{
    setPadding(6);
}

QString ButtonStyle::image() const
{
    return mImage;
}

QPixmap ButtonStyle::imagePix() const
{
    return mImagePix;
}

QColor ButtonStyle::colorText() const
{
    return mColorText;
}

void ButtonStyle::setPadding(int padding)
{
    mPaddingHorizontal = padding;
    mPaddingVertical = padding;
}
