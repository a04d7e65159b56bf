/*
 * Shows a name for editing and closes as accepted once the text passes both the empty check and
 * nameError(). A refused text leaves the dialog open for correction.
 */
#include "ProjectManager/EditProjectNameDialog.h"

#include "ui_EditProjectNameDialog.h"

#include "InputValidatorUtils.h"
#include "MessageBoxQuorv.h"

EditProjectNameDialog::EditProjectNameDialog(QWidget* parent, const QString& name)
    : Dialog(parent)
    , ui(new Ui_EditProjectNameDialog)
{
    ui->setupUi(this);
    setWindowTitle(tr("Project name edition"));
    ui->lineEdit->setText(name);
    ui->lineEdit->selectAll();
    connectDialogBox_OkCancel(ui->buttonBox);
    setFixedSize(350, 130);
}

EditProjectNameDialog::~EditProjectNameDialog()
{
    delete ui;
}

QString EditProjectNameDialog::newName() const
{
    return ui->lineEdit->text().trimmed();
}

QString EditProjectNameDialog::nameError(const QString& name)
{
    // Any ".." is refused, even inside a name: "v1..2" fails just as "../v1" does, while "v1.2"
    // passes.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1String(".."))
        || name.contains(QChar(0))) {
        return tr("A project name cannot contain \"/\" or \"..\" : %1").arg(name);
    }
    return QString();
}

void EditProjectNameDialog::accept()
{
    if (!InputValidatorUtils::validateNoEmpty(ui->lineEdit)) {
        return;
    }
    // Tests the trimmed text, the same value that newName() hands to the caller.
    const QString error = nameError(newName());
    if (!error.isEmpty()) {
        MessageBoxQuorv::warning(this, QString(), error);
        ui->lineEdit->setFocus();
        return;
    }
    Dialog::accept();
}
