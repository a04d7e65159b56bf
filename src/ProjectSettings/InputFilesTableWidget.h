#pragma once

#include "ProjectSettings/RecordTableWidget.h"

class InputAbstractEntryData;
class ProjectData;

// The input entries of a project, one row each. A row keeps its entry as XML text in the
// source cell; every operation rebuilds a temporary entry from it.
class InputFilesTableWidget : public RecordTableWidget {
    Q_OBJECT

public:
    InputFilesTableWidget(QWidget* parent, ProjectData* data);

    void updateLines();
    bool selectKey(const QString& key);
    void setEnabledRow(int row, bool enabled);
    // A new entry rebuilt from the row, owned by the caller; null for an inert row.
    InputAbstractEntryData* entryAt(int row) const;

public slots:
    void refresh();
    void upItem() { moveSelection(true); }
    void downItem() { moveSelection(false); }

protected:
    QString keyAt(int row) const override;
    bool moveRecord(const QString& key, bool up) override;
    void showMoved(const QString& key) override;

private:
    ProjectData* mProjectData;
};
