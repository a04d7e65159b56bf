#pragma once

#include <QTableWidget>

class InputAbstractEntryData;
class ProjectData;

// The input entries of a project, one row each. A row keeps its entry as XML text in the
// source cell; every operation rebuilds a temporary entry from it.
class InputFilesTableWidget : public QTableWidget {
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
    void upItem();
    void downItem();

signals:
    void modified();

private:
    void moveSelection(bool up);

    ProjectData* mProjectData;
};
