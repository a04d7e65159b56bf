#pragma once

#include "DialogGeometry/Dialog.h"

#include <QString>

class Ui_NewProjectDialog;

// Writes a minimal project file of a chosen type, name and reference language into the
// projects folder; the project manager then opens it.
class NewProjectDialog : public Dialog {
    Q_OBJECT

public:
    explicit NewProjectDialog(QWidget* parent = nullptr);
    ~NewProjectDialog() override;

    // Set once accept() has written the file.
    QString newProjectFilePath() const { return mNewProjectFilePath; }
    QString langRef() const { return mLangRef; }
    QString location() const { return mLocation; }
    QString projectName() const { return mProjectName; }

public slots:
    void openLocation();
    void accept() override;
    void updateEditLocation();
    void onProjectFileNameChange(const QString& text);
    void onSelectionChange();

private:
    void setLocation(const QString& folder);
    void checkProjectFileName();
    void refreshListDemos();
    void fillReferenceLanguages();

    Ui_NewProjectDialog* ui;
    QString mProjectName;
    QString mLocation;
    QString mNewProjectFilePath;
    QString mLangRef;
    bool mNameTyped = false;
};
