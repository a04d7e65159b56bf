/*
 * Edits the input files and folders held in the ProjectData given to the constructor, through a
 * table and its button box. Paths from the file chooser and from a drop meet in
 * addItemFromInfos(), which has addItems() check and insert them; the folder chooser inserts its
 * entry itself. Editing and removing start from the table's rows and reach the data through the
 * entries' keys. Changes made here are written to the project data first, then the table is
 * refreshed and modified() emitted, so listeners find the new data in place.
 */
#include "ProjectSettings/WidgetInputFilesEdition.h"

#include "AppSettings.h"
#include "ApplicationUtils.h"
#include "FileUtils.h"
#include "InputFileEntryData.h"
#include "InputFolderEntryData.h"
#include "InputValidatorUtils.h"
#include "ProjectConfigBase.h"
#include "ProjectConfigFactory.h"
#include "ProjectData.h"
#include "ProjectSettings/InputFileItemDialog.h"
#include "ProjectSettings/InputFilesTableWidget.h"
#include "ProjectSettings/InputFolderItemDialog.h"
#include "ProjectSettings/ListEditionLayout.h"
#include "TrInputFileInfos.h"
#include "ViewButtonBox/ViewButtonBox.h"

#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {
// Compares what follows the last dot, without the dot and ignoring case: "strings.fr.XML" gives
// "XML", which matches an "xml" in the list.
bool hasSuffix(const QString& path, const QStringList& extensions)
{
    return extensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}
} // namespace

WidgetInputFilesEdition::WidgetInputFilesEdition(QWidget* parent, ProjectData* data)
    : QWidget(parent)
    , mProjectData(data)
{
    mTable = new InputFilesTableWidget(this, data);
    mButtonBox = layOutListEdition(this, mTable);

    connect(mTable, &InputFilesTableWidget::modified, this, &WidgetInputFilesEdition::modified);
    // The button box just reports requests. Adding, removing and editing are handled here, while
    // moving a row goes straight to the table, whose own modified() is passed on by the connection
    // above.
    connect(mButtonBox, &ViewButtonBox::requestAddElement, this, &WidgetInputFilesEdition::addItem);
    connect(mButtonBox, &ViewButtonBox::requestRemoveSelection, this,
        &WidgetInputFilesEdition::removeItem);
    connect(mButtonBox, &ViewButtonBox::requestEditSelection, this,
        &WidgetInputFilesEdition::editCurrentItem);
    connect(mButtonBox, &ViewButtonBox::requestUpSelection, mTable, &InputFilesTableWidget::upItem);
    connect(
        mButtonBox, &ViewButtonBox::requestDownSelection, mTable, &InputFilesTableWidget::downItem);
    updateGui();
    // Without this Qt delivers neither the drag enter nor the drop event to the widget.
    setAcceptDrops(true);
}

void WidgetInputFilesEdition::refresh()
{
    mTable->refresh();
}

void WidgetInputFilesEdition::updateLines()
{
    mTable->updateLines();
}

void WidgetInputFilesEdition::updateGui() { }

QStringList WidgetInputFilesEdition::acceptedExtensions() const
{
    // An unregistered type accepts nothing.
    const ProjectConfigBase* type
        = ProjectConfigFactory::getProjectType(mProjectData->trConfig().typeProject());
    return type ? type->acceptedExtensionInputFiles() : QStringList();
}

QString WidgetInputFilesEdition::chooserStartFolder(const QString& lastFolder) const
{
    // A relative result of relativePath() is what marks the last folder as part of the project. A
    // remembered folder that has since been deleted is passed over in both branches.
    const TrConfigProject& config = mProjectData->trConfig();
    const bool lastExists = FileUtils::folderExists(lastFolder);
    if (FileUtils::folderExists(config.projectFolder())) {
        // The last folder is another project's as often as this one's.
        return lastExists && QDir::isRelativePath(config.relativePath(lastFolder))
            ? lastFolder
            : config.projectFolder();
    }
    // Without an existing project folder there is nothing to compare with, so the last folder only
    // has to exist, and the documents folder is the fallback.
    return lastExists ? lastFolder : ApplicationUtils::pathDocuments();
}

void WidgetInputFilesEdition::addItem()
{
    const QStringList extensions = acceptedExtensions();
    // With the extensions "xml" and "json" the menu entries end in " (*.xml, *.json)".
    const QString suffix = QStringLiteral(" (%1)").arg(
        QStringLiteral("*.") + extensions.join(QStringLiteral(", *.")));
    // The menu is a member because popup() returns at once: a local one would be destroyed before
    // the user could choose. It is refilled on each call, since the extensions in its texts follow
    // the project type.
    if (!mAddMenu) {
        mAddMenu = new QMenu(this);
    }
    mAddMenu->clear();
    mAddMenu->addAction(
        tr("Add translations files") + suffix, this, &WidgetInputFilesEdition::addFileItem);
    mAddMenu->addAction(
        tr("Add translations folder") + suffix, this, &WidgetInputFilesEdition::addFolderItem);
    mAddMenu->popup(QCursor::pos());
}

void WidgetInputFilesEdition::addFileItem()
{
    // Qt expects the patterns of a filter between brackets and separated by blanks: "xml" and
    // "json" become "(*.xml *.json)" after the label.
    QStringList patterns;
    for (const QString& extension : acceptedExtensions()) {
        patterns.append(QStringLiteral("*.%1").arg(extension));
    }
    const QString filter = tr("Translation files") + QStringLiteral(" (")
        + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    AppSettings* settings = AppSettings::instance();
    const QString start = chooserStartFolder(settings->mLastFolderAddFiles);
    const QStringList paths
        = QFileDialog::getOpenFileNames(this, tr("Translation files"), start, filter);
    if (paths.isEmpty()) {
        return;
    }
    QList<TrInputFileInfos> infos;
    for (const QString& path : paths) {
        infos.append(TrInputFileInfos(path, false));
        settings->mLastFolderAddFiles = QFileInfo(path).absolutePath();
    }
    // The first entry taken becomes the selected one, and the editor then opens on the table's
    // current row. When several files are chosen, the others are added without a dialog.
    addItemFromInfos(infos);
    editCurrentItem();
}

void WidgetInputFilesEdition::addFolderItem()
{
    AppSettings* settings = AppSettings::instance();
    const QString start = chooserStartFolder(settings->mLastFolderAddFolder);
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Translation folders"), start, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) {
        return;
    }
    InputFolderEntryData entry;
    // The path goes through relativePath() as in addItems(), so both ways of adding a folder store
    // its source in the same form.
    entry.setSourceFolder(mProjectData->trConfig().relativePath(folder));
    mProjectData->inputFilesData().insertItem(&entry);
    settings->mLastFolderAddFolder = folder;
    showChangedEntry(entry.key());
}

// Handles each path on its own: a refusal writes the error into its info and the loop goes on with
// the next one. The table is not refreshed and modified() is not emitted here; addItemFromInfos()
// does both, and any other caller has to see to it.
void WidgetInputFilesEdition::addItems(ProjectData* data, QList<TrInputFileInfos>& infos)
{
    const QStringList extensions = acceptedExtensions();
    InputDatas& inputs = data->inputFilesData();
    for (TrInputFileInfos& info : infos) {
        const QString path = info.brutSource();
        if (info.isFolder()) {
            QStringList files;
            FileUtils::listFilesInFileSystem(path, files, true, QString());
            // One file with an accepted suffix is enough to take the folder, whatever else it
            // holds. With an empty extension list every folder and file is refused.
            const bool anyAccepted = std::any_of(files.cbegin(), files.cend(),
                [&extensions](const QString& file) { return hasSuffix(file, extensions); });
            if (!anyAccepted) {
                info.setError(tr("Folder have to contains must have specifix suffix")
                    + QStringLiteral(" : (") + extensions.join(QStringLiteral(", "))
                    + QStringLiteral(")\n"));
                continue;
            }
            InputFolderEntryData entry;
            entry.setSourceFolder(data->trConfig().relativePath(path));
            // Tested before the insert, so that an entry the list already holds is reported and
            // left as it is.
            if (inputs.containstemplate(&entry)) {
                info.setError(tr("Item already exists") + QStringLiteral(" : ")
                    + entry.friendlySourceLabel() + QLatin1Char('\n'));
                continue;
            }
            inputs.insertItem(&entry);
            info.setKeyEntry(entry.key());
        } else {
            if (!hasSuffix(path, extensions)) {
                info.setError(tr("File must have specifix suffix") + QStringLiteral(" : (")
                    + extensions.join(QStringLiteral(", ")) + QStringLiteral(")\n"));
                continue;
            }
            InputFileEntryData entry;
            entry.setSourceInputFile(data->trConfig().relativePath(path));
            // The pattern is worked out from the entry, so the source has to be set before this
            // call.
            entry.setCustomPatternOutputFile(InputFileItemDialog::possiblePatterns(&entry));
            if (inputs.containstemplate(&entry)) {
                info.setError(tr("Item already exists") + QStringLiteral(" : ")
                    + QFileInfo(path).fileName() + QLatin1Char('\n'));
                continue;
            }
            inputs.insertItem(&entry);
            // addItemFromInfos() selects the row by this key.
            info.setKeyEntry(entry.key());
        }
    }
}

void WidgetInputFilesEdition::addItemFromInfos(QList<TrInputFileInfos>& infos)
{
    addItems(mProjectData, infos);
    // The first info without an error decides the selection: if the first of three paths is
    // refused, the second one's entry is selected. When all are refused the key stays empty.
    QString firstKey;
    for (const TrInputFileInfos& info : qAsConst(infos)) {
        if (!info.errorOccured()) {
            firstKey = info.keyEntry();
            break;
        }
    }
    mTable->refresh();
    mTable->selectKey(firstKey);
    emit modified();
}

void WidgetInputFilesEdition::showChangedEntry(const QString& key)
{
    // The refresh comes before the selection, so that the table already knows the new entry when
    // its key is looked up.
    mTable->refresh();
    mTable->selectKey(key);
    emit modified();
    mTable->setFocus();
}

void WidgetInputFilesEdition::editCurrentItem()
{
    const int row = mTable->currentRow();
    if (row < 0) {
        return;
    }
    // The unique_ptr takes over the object returned by entryAt(), and the dialogs edit that
    // object. A cancelled dialog drops it; an accepted one hands it to insertItem() below.
    std::unique_ptr<InputAbstractEntryData> entry(mTable->entryAt(row));
    if (!entry || !entry->isValid()) {
        return;
    }
    // An entry of neither kind opens no dialog: the result stays Rejected and nothing is written.
    int result = QDialog::Rejected;
    if (auto* file = dynamic_cast<InputFileEntryData*>(entry.get())) {
        InputFileItemDialog dialog(this, mProjectData, file);
        result = dialog.exec();
    } else if (auto* folder = dynamic_cast<InputFolderEntryData*>(entry.get())) {
        InputFolderItemDialog dialog(this, mProjectData, folder);
        result = dialog.exec();
    }
    if (result != QDialog::Accepted) {
        return;
    }
    mProjectData->inputFilesData().insertItem(entry.get());
    mTable->refresh();
    emit modified();
    mTable->selectKey(entry->key());
    mTable->setFocus();
}

void WidgetInputFilesEdition::removeItem()
{
    if (!InputValidatorUtils::confirmDeleteElement(parentWidget(), QString(), QString())) {
        return;
    }
    InputDatas& inputs = mProjectData->inputFilesData();
    // The table is refreshed after the loop, since a rebuild inside it could leave the remaining
    // indexes pointing at other rows.
    for (const QModelIndex& index : mTable->selectionModel()->selectedRows(0)) {
        std::unique_ptr<InputAbstractEntryData> entry(mTable->entryAt(index.row()));
        if (entry) {
            inputs.remove(entry->key());
        }
    }
    mTable->refresh();
    emit modified();
}

void WidgetInputFilesEdition::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt sends the drop only to a widget that accepted the drag. Any URL is enough at this point;
    // dropEvent() picks out the ones it can use.
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

void WidgetInputFilesEdition::dropEvent(QDropEvent* event)
{
    // Only local paths from the file manager's address list are taken.
    QList<TrInputFileInfos> infos;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (!url.isLocalFile()) {
            continue;
        }
        const QString path = url.toLocalFile();
        if (!QFileInfo(path).isAbsolute()) {
            continue;
        }
        // Files and folders take different branches in addItems(), so the kind is read from the
        // disk here.
        infos.append(TrInputFileInfos(path, QFileInfo(path).isDir()));
    }
    QWidget::dropEvent(event);
    // A drop without a usable path changes nothing and emits no modified().
    if (!infos.isEmpty()) {
        event->accept();
        addItemFromInfos(infos);
    }
}
