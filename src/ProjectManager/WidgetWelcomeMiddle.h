#pragma once

#include <QWidget>

class ProjectManagerDialog;

// The dark middle band of the project manager: a soft shadow at its top, the product name
// while the projects folder holds no project, and the version in its top right corner.
class WidgetWelcomeMiddle : public QWidget {
    Q_OBJECT

public:
    explicit WidgetWelcomeMiddle(ProjectManagerDialog* dialog);

    // Where the product name is painted while there is no project.
    static QRect titleRect(const QRect& band);
    static QRect versionRect(const QRect& band);
    static QString versionText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProjectManagerDialog* mDialog;
};
