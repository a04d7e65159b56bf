#pragma once

#include "ProjectManager/ListWithRemovableItemWidget.h"

// The project list of the project manager: one row per project file of the projects folder.
class ListProjectWidget : public ListWithRemovableItemWidget {
    Q_OBJECT

public:
    explicit ListProjectWidget(QWidget* parent = nullptr);

    void refreshProjects();
    static void initItem(QListWidgetItem* item, const QString& path);

public slots:
    void onProjectOpen(const QString& text);
    void onProjectRemoved(const QString& path);
};
