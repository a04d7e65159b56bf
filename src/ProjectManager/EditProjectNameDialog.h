#pragma once

#include "DialogGeometry/Dialog.h"

#include <QString>

class Ui_EditProjectNameDialog;

// Asks for the new name of a project of the manager's list.
class EditProjectNameDialog : public Dialog {
    Q_OBJECT

public:
    EditProjectNameDialog(QWidget* parent, const QString& name);
    ~EditProjectNameDialog() override;

    // Trimmed.
    QString newName() const;

    // Why the name cannot name a project file beside the others (empty when it can): a
    // project name is one file-name component, never a path.
    static QString nameError(const QString& name);

public slots:
    void accept() override;

private:
    Ui_EditProjectNameDialog* ui;
};
