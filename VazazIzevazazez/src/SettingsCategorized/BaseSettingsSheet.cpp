/*
 * Gives a settings page its titles, a generated identifier and label styling, plus check and save
 * steps that accept everything until a subclass overrides them. The identifier is made once and
 * links the page to its row in the sheet list, so it has no setter.
 */
#include "SettingsCategorized/BaseSettingsSheet.h"

#include "DrawUtils.h"
#include "HTMLUtils.h"

#include <QLabel>

BaseSettingsSheet::BaseSettingsSheet(const QString& title)
    : QWidget(nullptr)
    , mUuid(HTMLUtils::generateUUID())
    , mTitle(title)
    , mBaseFont(font())
{
}

QString BaseSettingsSheet::sheetTitle() const
{
    return mTitle;
}

void BaseSettingsSheet::setSheetTitle(const QString& title)
{
    mTitle = title;
}

QString BaseSettingsSheet::sheetSubTitle() const
{
    return mSubTitle;
}

void BaseSettingsSheet::setSheetSubTitle(const QString& subTitle)
{
    mSubTitle = subTitle;
}

QString BaseSettingsSheet::uUid() const
{
    return mUuid;
}

void BaseSettingsSheet::stylizeTitle(QLabel* label)
{
    if (!label) {
        return;
    }
    // Starts from the font kept at construction, not the label's own, so a repeated call gives the
    // same result.
    QFont bold = mBaseFont;
    bold.setBold(true);
    label->setFont(bold);
    label->setContentsMargins(0, 10, 0, 0);
}

void BaseSettingsSheet::stylizeDescription(QLabel* label)
{
    if (!label) {
        return;
    }
    label->setWordWrap(true);
    QFont font = mBaseFont;
    // pointSizeF() is -1 for a font sized in pixels, which must keep its size; otherwise a size
    // such as 9.75 becomes 10.
    if (font.pointSizeF() > 0) {
        font.setPointSize(qRound(font.pointSizeF()));
    }
    label->setFont(font);
    QColor color = label->palette().color(QPalette::Text);
    color.setAlphaF(0.6);
    DrawUtils::setWidgetColorText(label, color);
    // Adds to the present margin, so each further call on the same label widens it by 5.
    label->setMargin(label->margin() + 5);
}

bool BaseSettingsSheet::validAndSave(SettingsSheetValidationStatus*)
{
    return true;
}

bool BaseSettingsSheet::checkInformationSettings(SettingsSheetCheckInfos*)
{
    return false;
}

bool BaseSettingsSheet::validate(SettingsSheetValidationStatus*)
{
    return true;
}
