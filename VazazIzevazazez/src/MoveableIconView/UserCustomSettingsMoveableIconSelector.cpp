/*
 * Carries the thumbnail size and splitter sizes between the icon selector dialog and the stored
 * settings. saveGeometry copies them from the dialog into the members, restoreGeometry copies them
 * back, and sync passes both members to syncMember under fixed keys.
 */
#include "UserCustomSettingsMoveableIconSelector.h"

#include "MoveableIconSelectorDialog.h"
#include "ToolbarMoveableIconSelector.h"

#include "SContext.h"
#include "Widgets/Controls/SliderFlatWidget.h"

#include <QSplitter>

UserCustomSettingsMoveableIconSelector::UserCustomSettingsMoveableIconSelector() = default;

void UserCustomSettingsMoveableIconSelector::sync()
{
    syncMember(QStringLiteral("thumb_size"), mThumbSize);
    syncMember(QStringLiteral("sizes_splitter"), mSizesSplitter);
}

void UserCustomSettingsMoveableIconSelector::restoreGeometry(QWidget* widget)
{
    // The cast gives null for a null widget as well as for another kind of dialog.
    auto* dialog = qobject_cast<MoveableIconSelectorDialog*>(widget);
    if (!dialog) {
        return;
    }
    // An empty list means no sizes were kept, so the dialog's own split stays.
    if (!mSizesSplitter.isEmpty()) {
        dialog->splitter()->setSizes(mSizesSplitter);
    }
    dialog->toolbar()->slider()->setMutedValue(mThumbSize);
    // Applies the restored size to the thumbnails, so it must follow the slider update.
    dialog->onRefreshThumbnailSize();
}

void UserCustomSettingsMoveableIconSelector::saveGeometry(QWidget* widget)
{
    auto* dialog = qobject_cast<MoveableIconSelectorDialog*>(widget);
    if (!dialog) {
        return;
    }
    mSizesSplitter = dialog->splitter()->sizes();
    mThumbSize = dialog->toolbar()->slider()->value();
}
