/*
 * Turns a ButtonStyle into a style sheet and a pair of icons, and keeps both in step with the
 * button's state. Colours for hover, pressed, checked and disabled are handled by style-sheet
 * rules, while the icon is swapped by hand in the enter and leave handlers. applyStyle() is the
 * entry point: it builds the sheet, then the icons, and installs the sheet in one call. An invalid
 * colour in the style generally means that its declaration or icon variant is left out.
 */
#include "Button.h"

#include "ColorUtils.h"
#include "ImageUtils.h"
#include "LogUtils.h"

#include <QStyle>

namespace {

QString css(const QColor& color)
{
    return ColorUtils::colorToCss(color, false);
}

QString declaration(const char* property, const QColor& color)
{
    // An empty result leaves the property out of the rule, so the value from the main rule stays
    // in force.
    return color.isValid() ? QString("%1:%2;").arg(property, css(color)) : QString();
}

} // namespace

Button::Button(QWidget* parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover, true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    init();
}

Button::Button(const QString& text, QWidget* parent)
    : QPushButton(parent)
{
    setText(text);
    init();
}

void Button::init()
{
    // toggled() comes from checkable buttons, so onToggle() has no effect on the others.
    connect(this, &QAbstractButton::toggled, this, &Button::onToggle);
}

void Button::setText(const QString& text)
{
    QAbstractButton::setText(text);
}

void Button::onToggle(bool checked)
{
    // A dynamic property, so that QAbstractButton[checked="true"] is evaluated again.
    setProperty("checked", checked);
    // Qt does not evaluate property selectors again when a dynamic property changes; removing and
    // reapplying the style forces it.
    style()->unpolish(this);
    style()->polish(this);
}

void Button::enterEvent(QEvent* event)
{
    if (isEnabled() && !mIsHover) {
        mIsHover = true;
        // Null when the style has no image or no hover text colour; the current icon then stays.
        if (!mIconHover.isNull()) {
            setIcon(mIconHover);
        }
    }
    QPushButton::enterEvent(event);
}

void Button::leaveEvent(QEvent* event)
{
    if (isEnabled() && mIsHover) {
        mIsHover = false;
        if (!mIconNormal.isNull()) {
            setIcon(mIconNormal);
        }
    }
    QPushButton::leaveEvent(event);
}

QString Button::styleSheetFor(const ButtonStyle& s) const
{
    QString sheet = "QAbstractButton{background-color:" + css(s.mColorBackground) + ";";
    sheet += "color:" + css(s.mColorText) + ";";
    if (!s.mFontFamily.isEmpty()) {
        sheet += "font-family:" + s.mFontFamily + ";";
    }
    sheet += "border-style: outset;";
    sheet += QString("padding-left:%1px;").arg(s.mPaddingHorizontal);
    sheet += QString("padding-right:%1px;").arg(s.mPaddingHorizontal);
    sheet += QString("padding-top:%1px;").arg(s.mPaddingVertical);
    sheet += QString("padding-bottom:%1px;").arg(s.mPaddingVertical);
    sheet += QString("border-radius:%1px;").arg(s.mBorderRadius);
    sheet += QString("font-size: %1px;").arg(s.mFontSize);
    if (s.mBold) {
        sheet += "font-weight: bold;";
    }
    sheet += s.mCustomCss + "}\n";

    // The direction is read at this moment, so a later change of layout direction needs another
    // applyStyle().
    if (layoutDirection() == Qt::RightToLeft) {
        sheet += "QPushButton {text-align:left;}QToolButton {text-align:left;}";
    }
    // The attribute selector and the state selectors below weigh the same in a style sheet, so the
    // later rule wins. A checked button under the mouse thus takes mColorBackgroundChecked if that
    // is valid, and the hover background otherwise.
    sheet += "QAbstractButton[checked=\"true\"] {"
        + declaration("background-color", s.mColorBackgroundHover) + "}\n";
    sheet += "QAbstractButton:hover{" + declaration("background-color", s.mColorBackgroundHover)
        + declaration("color", s.mColorTextHover) + "}\n";
    if (s.mColorTextPressed.isValid()) {
        sheet += "QAbstractButton:pressed{color:" + css(s.mColorTextPressed) + ";}\n";
    }
    if (s.mColorBackgroundChecked.isValid()) {
        sheet += "QAbstractButton:checked{background-color:" + css(s.mColorBackgroundChecked)
            + ";}\n";
    }
    // The pressed text colour serves the checked state too.
    if (s.mColorTextPressed.isValid()) {
        sheet += "QAbstractButton:checked{color:" + css(s.mColorTextPressed) + ";}\n";
    }

    // Disabled colours fall back on the normal ones: the same background, and the text colour with
    // its alpha set to 0.6.
    const QColor disabledBackground
        = s.mColorBackgroundDisabled.isValid() ? s.mColorBackgroundDisabled : s.mColorBackground;
    QColor disabledText = s.mColorTextDisabled;
    if (!disabledText.isValid()) {
        disabledText = s.mColorText;
        if (disabledText.isValid()) {
            disabledText.setAlphaF(0.6);
        }
    }
    sheet += "QAbstractButton:disabled{" + declaration("background-color", disabledBackground)
        + declaration("color", disabledText) + "}\n";
    return sheet;
}

void Button::buildIcons(const ButtonStyle& s)
{
    // Cleared first, so that after a restyle without an image the hover handlers do not bring back
    // icons of the earlier style.
    mIconNormal = QIcon();
    mIconHover = QIcon();

    const QPixmap image = s.mImage.isEmpty() ? s.mImagePix : QPixmap(s.mImage);
    if (!s.mImage.isEmpty() && image.isNull()) {
        LOG_WARN_DEV << s.mImage << "n'existe pas";
    }
    if (image.isNull()) {
        return;
    }
    // With mKeepImageColors set, the picture is used as it is and the colour is ignored.
    const auto tinted = [&](const QColor& color) {
        return s.mKeepImageColors ? image : ImageUtils::colorized(image, color);
    };

    QIcon normal;
    if (s.mKeepImageColors) {
        normal.addPixmap(image, QIcon::Normal, QIcon::Off);
    } else if (s.mColorText.isValid()) {
        normal.addPixmap(ImageUtils::colorized(image, s.mColorText), QIcon::Normal, QIcon::Off);
    }
    if (s.mColorTextDisabled.isValid()) {
        normal.addPixmap(
            ImageUtils::colorized(image, s.mColorTextDisabled), QIcon::Disabled, QIcon::Off);
    }
    if (s.mColorTextHover.isValid()) {
        normal.addPixmap(tinted(s.mColorTextHover), QIcon::Selected, QIcon::On);
        normal.addPixmap(tinted(s.mColorTextHover), QIcon::Active, QIcon::On);
        if (!s.mKeepImageColors) {
            QColor faded = s.mColorText;
            faded.setAlphaF(0.6);
            normal.addPixmap(ImageUtils::colorized(image, faded), QIcon::Disabled, QIcon::Off);
        }
    }
    mIconNormal = normal;
    setIcon(mIconNormal);

    if (s.mColorTextHover.isValid()) {
        // Changing this copy leaves mIconNormal untouched. Its Normal entries carry the hover
        // tint, so a plain setIcon() in enterEvent() is enough to show it.
        QIcon hover = normal;
        hover.addPixmap(tinted(s.mColorTextHover), QIcon::Normal, QIcon::On);
        hover.addPixmap(tinted(s.mColorTextHover), QIcon::Normal, QIcon::Off);
        mIconHover = hover;
    }
}

void Button::applyStyle(const ButtonStyle& style)
{
    QString sheet = styleSheetFor(style);
    buildIcons(style);
    // Placed last, so at equal selector weight the caller's rules override the generated ones.
    sheet += "\n" + style.mExtraStyleSheet;
    setStyleSheet(sheet);
}

QVariant Button::data() const
{
    return mData;
}

void Button::setData(const QVariant& value)
{
    mData = value;
}

void Button::decl_icons() { }
