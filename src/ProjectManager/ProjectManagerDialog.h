#pragma once

#include "WindowSwitcher/WindowSwitcherDialog.h"

#include <QString>
#include <QStringList>

class Button;
class ImageDisplayWidget;
class ListProjectWidget;
class QBoxLayout;
class QDialogButtonBox;
class QLabel;
class QPushButton;

// The window through which the user reaches a project: the projects of the projects folder,
// opening any project file, creating, renaming, exporting and removing projects, and the
// preferences. It takes the main window's place on screen while it runs.
class ProjectManagerDialog : public WindowSwitcherDialog {
    Q_OBJECT

public:
    explicit ProjectManagerDialog(QWidget* parent);
    ~ProjectManagerDialog() override;

    // At start-up: re-opens the last project when the settings allow it, otherwise runs the
    // manager; WindowSwitcherDialog::forceQuitApp() then tells whether the user gave up.
    static void openProjectmanagerIfNeeded(QWidget* mainWindow);
    static QStringList listValidOpenedProjects();
    // Read from the folder at every call; damaged project files count, as the list shows them.
    bool hasRecentProjects() const;
    QString currentSelectedProject() const;

    // Copies the project file into the folder, never over an existing file; false with the
    // reason shown to the user.
    bool exportProjectTo(const QString& projectPath, const QString& folder);
    // Shown in a warning box once the dialog runs.
    void setStartNotice(const QString& text) { mStartNotice = text; }

    ListProjectWidget* listProjects() const { return mListProjects; }
    QLabel* folderLabel() const { return mFolderLabel; }
    QWidget* listPanel() const { return mListPanel; }
    ImageDisplayWidget* logo() const { return mLogo; }
    QDialogButtonBox* buttonBox() const { return mButtonBox; }
    QPushButton* preferencesButton() const { return mPreferencesButton; }
    Button* removeButton() const { return mRemoveButton; }
    Button* renameButton() const { return mRenameButton; }
    Button* exportButton() const { return mExportButton; }
    Button* newProjectButton() const { return mButtonNew; }
    Button* openProjectButton() const { return mButtonOpen; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void exportProjectConfig();
    void getProjectToOpen();
    void createNewProject();
    void editCurrentProjectName();
    void refreshPanelListingProjects();
    bool openProjectFilenameConfig(const QString& path, bool afterCreation);
    void onPreferences();
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildTopBand(QBoxLayout* mainLayout);
    void buildMiddleBand(QBoxLayout* mainLayout);
    void buildBottomBand(QBoxLayout* mainLayout);
    Button* newStyledButton(QWidget* parent, const QString& image);

    QString mLogoPath;
    QDialogButtonBox* mButtonBox = nullptr;
    ListProjectWidget* mListProjects = nullptr;
    Button* mButtonOpen = nullptr;
    Button* mButtonNew = nullptr;
    ImageDisplayWidget* mLogo = nullptr;
    const int mListWidth = 510;
    QWidget* mListPanel = nullptr;
    QLabel* mFolderLabel = nullptr;
    Button* mRemoveButton = nullptr;
    Button* mRenameButton = nullptr;
    Button* mExportButton = nullptr;
    QPushButton* mPreferencesButton = nullptr;
    QString mStartNotice;
};
