/*
 * Handles what can be done to one list row: showing its open button, removing its entry and
 * renaming its project file. The list owns both the item and this widget, and mItem is only a
 * plain pointer that becomes null once the entry is removed. Removal asks first, signals the path,
 * then deletes the item. A rename goes through the dialog, a lock check, the move on disk, the
 * open project if it is the one renamed, and last the row and the settings.
 */
#include "ProjectManager/ListWidgetRemovableItem.h"

#include "ProjectManager/EditProjectNameDialog.h"
#include "ProjectManager/ListProjectWidget.h"
#include "ProjectManager/ListWithRemovableItemWidget.h"

#include "MainWindowTitleManager.h"
#include "MessageBoxQuorv.h"
#include "Project.h"
#include "ProjectFileLocker.h"
#include "ProjectProxyGlobal.h"
#include "UserApplicationSettings.h"
#include "Widgets/Button/Button.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>

ListWidgetRemovableItem::ListWidgetRemovableItem(QListWidgetItem* item)
    : QWidget(nullptr)
    , mItem(item)
{
    setAttribute(Qt::WA_Hover);
    mOpenButton = new Button(this);
    mOpenButton->setCursor(Qt::PointingHandCursor);
    ButtonStyle style;
    style.mImage = QStringLiteral(":/welcome_dialog/open_button.png");
    style.mColorText = Qt::white;
    style.mColorBackground = Qt::transparent;
    mOpenButton->applyStyle(style);
    mOpenButton->setIconSize(QSize(25, 25));
    mOpenButton->hide();
    connect(
        mOpenButton.data(), &QPushButton::clicked, this, &ListWidgetRemovableItem::onClickOnItem);
    updateVisibilityOpenButton();
}

ListWidgetRemovableItem::~ListWidgetRemovableItem() = default;

// The button shows on a selected row and also on the current one, since a list can have a current
// row that is not selected. The constructor calls this too, so the item should already be in its
// list by then.
void ListWidgetRemovableItem::updateVisibilityOpenButton()
{
    if (!mOpenButton) {
        return;
    }
    bool visible = false;
    if (mItem) {
        QListWidget* list = mItem->listWidget();
        visible = mItem->isSelected() || (list && list->currentItem() == mItem);
    }
    mOpenButton->setVisible(visible);
}

void ListWidgetRemovableItem::activeButtons(bool on)
{
    Q_UNUSED(on)
    updateVisibilityOpenButton();
}

void ListWidgetRemovableItem::onClickOnItem()
{
    emit itemButtonClicked(
        mItem ? mItem->data(ListWithRemovableItemWidget::ROLE_BUTTON_VALUE).toString() : QString());
}

void ListWidgetRemovableItem::onRemoveItem()
{
    if (!mItem) {
        return;
    }
    const QString path = mItem->data(ListWithRemovableItemWidget::ROLE_PATH).toString();
    const QString name = mItem->data(ListWithRemovableItemWidget::ROLE_NAME).toString();
    // No is the default button, so a stray Enter keeps the entry.
    const auto answer = MessageBoxQuorv::question(this, QString(),
        tr("Confirm remove recent tr projet %1 entry ?").arg(name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        return;
    }
    // Sent while the item is still in the list. Connected slots must not clear the list or delete
    // the item, because it is used again just below.
    emit itemRemoved(path);
    QListWidgetItem* item = mItem;
    // This widget outlives the item until the event loop deletes it; a null mItem makes calls
    // arriving in between do nothing.
    mItem = nullptr;
    if (QListWidget* list = item->listWidget()) {
        // The list deletes this widget later; the file stays on disk.
        list->removeItemWidget(item);
    }
    delete item;
}

// The existence test comes first to give the user a clear reason; the rename can still fail
// afterwards, for instance on missing rights, and then reports the system's error.
bool ListWidgetRemovableItem::renameFile(const QString& oldPath, const QString& newPath)
{
    if (QFileInfo::exists(newPath)) {
        MessageBoxQuorv::warning(
            this, QString(), tr("The file %1 already exists !").arg(QFileInfo(newPath).fileName()));
        return false;
    }
    QFile file(oldPath);
    if (!file.rename(newPath)) {
        MessageBoxQuorv::warning(this, QString(),
            tr("The project %1 could not be renamed : %2")
                .arg(QFileInfo(oldPath).fileName(), file.errorString()));
        return false;
    }
    return true;
}

void ListWidgetRemovableItem::onEditNameItem()
{
    if (!mItem) {
        return;
    }
    Project* open = ProjectProxyGlobal::project();
    const QString oldPath = mItem->data(ListWithRemovableItemWidget::ROLE_PATH).toString();
    // A plain text comparison: the row's path and the open project's path must be spelled the same
    // way to match.
    const bool isOpenProject = open && open->projectAbsoluteFilePath() == oldPath;
    const QFileInfo oldInfo(oldPath);

    EditProjectNameDialog dialog(this, oldInfo.completeBaseName());
    // exec() runs its own event loop, in which the entry can be removed, so mItem is tested again.
    if (dialog.exec() != QDialog::Accepted || !mItem) {
        return;
    }
    const QString newName = dialog.newName();
    // An unchanged name must stop here, or renameFile() would find the file itself and report that
    // it already exists.
    if (newName == oldInfo.completeBaseName()) {
        return;
    }
    // Folder and suffix are kept: "/p/shop.v2.xyz" renamed to "store" becomes "/p/store.xyz".
    const QString newPath
        = oldInfo.absolutePath() + QLatin1Char('/') + newName + QLatin1Char('.') + oldInfo.suffix();
    QString error;
    // A project another instance has open is not moved away from under it.
    ProjectFileLocker locker;
    // The lock on the old path is held until the move is done. The project open in this instance
    // skips this step and is locked again under its new path below.
    if (!isOpenProject && !locker.openNewProjectFile(oldPath, &error)) {
        MessageBoxQuorv::warning(this, QString(), error);
        return;
    }
    if (!renameFile(oldPath, newPath)) {
        return;
    }
    locker.unlock();

    if (isOpenProject) {
        // The lock moves with the file, so no other instance can open the new name.
        open->setProjectAbsoluteFilePath(newPath);
        if (open->lockProject(&error) && open->isModified()) {
            open->save(&error);
        }
        MainWindowTitleManager::instance()->setSubTitle(open->name());
    }
    ListProjectWidget::initItem(mItem, newPath);
    if (UserApplicationSettings* settings = UserApplicationSettings::settings()) {
        settings->renameProject(oldPath, newPath);
        // The last opened project is checked separately, so that it does not go on naming a file
        // that has moved.
        if (settings->lastOpenedProject() == oldPath) {
            settings->openProject(newPath);
        }
    }
    // Shown last because the file is already renamed: a failed lock or save must not keep the row
    // and settings on the old path.
    if (!error.isEmpty()) {
        MessageBoxQuorv::warning(this, QString(), error);
    }
}

void ListWidgetRemovableItem::enterEvent(QEvent* event)
{
    mOvered = true;
    QWidget::enterEvent(event);
}

void ListWidgetRemovableItem::leaveEvent(QEvent* event)
{
    mOvered = false;
    QWidget::leaveEvent(event);
}

void ListWidgetRemovableItem::paintEvent(QPaintEvent* event)
{
    // The delegate beneath paints the row.
    Q_UNUSED(event)
}

void ListWidgetRemovableItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mOpenButton) {
        QRect area = rect();
        // The right edge is inclusive, so the button covers x = 0 to 40, that is 41 pixels.
        area.setRight(area.left() + 40);
        mOpenButton->setGeometry(area);
    }
}
