#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "ProjectSettings/MultiLangTableWidget.h"
class ProjectData;
class ViewButtonBox;

// Adds, edits, removes and reorders the output languages of a project.
class WidgetMultilangEdition : public QWidget {
    Q_OBJECT

public:
    WidgetMultilangEdition(QWidget* parent, ProjectData* data);

    // Adds the codes without asking; one whose service code is already listed is skipped.
    void addLang(const QStringList& codes);
    int indexOfItem(const QString& code) const;

    MultiLangTableWidget* table() const { return mTable; }
    ViewButtonBox* buttonBox() const { return mButtonBox; }

public slots:
    void refresh();
    void editCurrentLang();
    void addLang();
    void removeLang();
    void updateGui();

signals:
    void modified();

private:
    QPointer<MultiLangTableWidget> mTable;
    ProjectData* mProjectData;
    ViewButtonBox* mButtonBox;
};
