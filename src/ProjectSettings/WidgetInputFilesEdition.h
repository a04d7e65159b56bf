#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "ProjectSettings/InputFilesTableWidget.h"
class ProjectData;
class QMenu;
class TrInputFileInfos;
class ViewButtonBox;

// Adds, edits, removes and reorders the input entries of a project; files and folders can
// also be dropped from the file manager.
class WidgetInputFilesEdition : public QWidget {
    Q_OBJECT

public:
    WidgetInputFilesEdition(QWidget* parent, ProjectData* data);

    // Adds the paths and selects the entry of the first one that was taken.
    void addItemFromInfos(QList<TrInputFileInfos>& infos);
    // Refused paths get an error; each path taken records the key of its new entry.
    void addItems(ProjectData* data, QList<TrInputFileInfos>& infos);

    InputFilesTableWidget* table() const { return mTable; }
    ViewButtonBox* buttonBox() const { return mButtonBox; }
    QMenu* addMenu() const { return mAddMenu; }

public slots:
    void refresh();
    void updateLines();
    void updateGui();
    void editCurrentItem();
    void addItem();
    void addFolderItem();
    void addFileItem();
    void removeItem();

signals:
    void modified();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QStringList acceptedExtensions() const;
    // Where the file and folder choosers open: the project's folder, or the last folder used
    // when it lies inside it.
    QString chooserStartFolder(const QString& lastFolder) const;
    void showChangedEntry(const QString& key);

    ProjectData* mProjectData;
    QPointer<InputFilesTableWidget> mTable;
    ViewButtonBox* mButtonBox;
    QMenu* mAddMenu = nullptr;
};
