#pragma once

#include "ProjectSettings/RecordTableWidget.h"

class ProjectData;

// Every output language of a project, enabled or not, with its flag, name and file code.
// Disabled languages are painted in the warning colour.
class MultiLangTableWidget : public RecordTableWidget {
    Q_OBJECT

public:
    MultiLangTableWidget(QWidget* parent, ProjectData* data);

    void updateLines();
    bool selectlang(const QString& code);
    void setCurrentLang(const QString& code);
    QString currentLang() const;
    void enableSelectedLanguages(bool enable);
    QString codeAt(int row) const;

public slots:
    void upLang() { moveSelection(true); }
    void downLang() { moveSelection(false); }
    void refresh();
    void enableSelectedLanguages();
    void disableSelectedLanguages();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QString keyAt(int row) const override;
    bool moveRecord(const QString& code, bool up) override;
    void showMoved(const QString& code) override;

private:
    ProjectData* mProjectData;
};
