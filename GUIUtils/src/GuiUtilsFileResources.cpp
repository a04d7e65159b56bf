/*
 * Builds the Qt resource paths of the icons from two folder prefixes and a few fixed names. The
 * functions only join strings, so a path is returned whether or not the resource exists.
 */
#include "GuiUtilsFileResources.h"

#include <QStringList>

GuiUtilsFileResources::GuiUtilsFileResources()
{
    // The inventory of the icons the toolkit names; nothing is kept.
    const QStringList inventory = {
        iconToolbarPath() + "back.png",
        iconToolbarPath() + "list_icon.png",
        iconToolbarPath() + "list_detail.png",
        iconCheck(true),
        iconCheck(false),
        iconCheck(2),
        iconMiscPath() + "add.png",
        iconMiscPath() + "delete.png",
        iconMiscPath() + "duplicate.png",
        iconMiscPath() + "filter.png",
        iconMiscPath() + "edit.png",
        iconMiscPath() + "settings1.png",
        iconMiscPath() + "settings2.png",
        ":/guiutils/item_view/remove_icon.png",
        ":/guiutils/item_view/rename_icon.png",
        ":/guiutils/image_picker/photo_camera.png",
        iconMultilangElement(),
    };
    Q_UNUSED(inventory)
}

QString GuiUtilsFileResources::iconCheck(bool ok)
{
    return ok ? iconMiscPath() + "check_ok.png" : iconMiscPath() + "check_ko.png";
}

// The argument's type picks the overload: the integer 2 lands here and gives the "na" icon,
// whereas a bool goes straight to the ok or ko choice.
QString GuiUtilsFileResources::iconCheck(int state)
{
    if (state == 1) {
        return iconCheck(true);
    }
    if (state == 0) {
        return iconCheck(false);
    }
    return iconMiscPath() + "check_na.png";
}

// The folder ends with a slash, so callers append the bare file name, as the constructor does with
// "back.png".
QString GuiUtilsFileResources::iconToolbarPath()
{
    return ":/guiutils/toolbar_icons/";
}

QString GuiUtilsFileResources::iconMiscPath()
{
    return ":/guiutils/misc_icons/";
}

QString GuiUtilsFileResources::iconMultilangElement()
{
    return ":/guiutils/multilang/icon_localized.png";
}
