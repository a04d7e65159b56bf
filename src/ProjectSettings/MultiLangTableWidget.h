#pragma once

#include <QTableWidget>

class ProjectData;

// Every output language of a project, enabled or not, with its flag, name and file code.
// Disabled languages are painted in the warning colour.
class MultiLangTableWidget : public QTableWidget {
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
    void upLang();
    void downLang();
    void refresh();
    void enableSelectedLanguages();
    void disableSelectedLanguages();

signals:
    void modified();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void moveSelection(bool up);

    ProjectData* mProjectData;
};
