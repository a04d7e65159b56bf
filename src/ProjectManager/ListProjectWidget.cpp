/*
 * Fills the list from a scan of the current projects folder and links the list's signals to
 * project actions. refreshProjects() rebuilds the rows from nothing, and initItem() writes the
 * path and name that the delegate, the row widget and the base class read back. Removing a row
 * also drops its path from the user's settings.
 */
#include "ProjectManager/ListProjectWidget.h"

#include "ProjectManager/ListProjectDelegate.h"
#include "ProjectManager/ProjectFolderScanner.h"

#include "UserApplicationSettings.h"
#include "WorkingProjectFolderHelper.h"
#include "theme/ThemeApplication.h"

#include <QFileInfo>

ListProjectWidget::ListProjectWidget(QWidget* parent)
    : ListWithRemovableItemWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new ListProjectDelegate(this));
    connect(this, &ListWithRemovableItemWidget::itemRemoved, this,
        &ListProjectWidget::onProjectRemoved);
    connect(this, &ListWithRemovableItemWidget::itemButtonClicked, this,
        &ListProjectWidget::onProjectOpen);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ThemeApplication::color(ThemeApplication::COLOR_LIST_BACKGROUND));
    setPalette(pal);
}

// The selection is lost with the old rows; a caller that wants it back can save currentItemData()
// first and pass it to setCurrentItemAccordingData() afterwards.
void ListProjectWidget::refreshProjects()
{
    clear();
    const auto entries
        = ProjectFolderScanner::scan(WorkingProjectFolderHelper::currentWorkingFolder());
    for (const ProjectFolderScanner::Entry& entry : entries) {
        auto* item = new QListWidgetItem;
        initItem(item, entry.path);
        item->setData(ROLE_DAMAGED, entry.damaged);
        addRemovableItem(item);
    }
}

// Static because a row also calls it after a rename, to bring path, name and tooltip to the new
// file together.
void ListProjectWidget::initItem(QListWidgetItem* item, const QString& path)
{
    item->setData(ROLE_PATH, path);
    // Cuts just the last extension: "shop.v2.xyz" is shown as "shop.v2".
    item->setData(ROLE_NAME, QFileInfo(path).completeBaseName());
    item->setToolTip(path);
}

void ListProjectWidget::onProjectOpen(const QString& text)
{
    emit itemSelected(text);
}

void ListProjectWidget::onProjectRemoved(const QString& path)
{
    // The project file itself is not touched, so a later refreshProjects() lists it again while it
    // is still in the folder.
    if (UserApplicationSettings* settings = UserApplicationSettings::settings()) {
        settings->removeFromOpenedProjects(path);
    }
}
