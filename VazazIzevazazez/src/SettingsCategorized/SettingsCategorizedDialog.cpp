/*
 * Puts the sheet list and pages above the Ok and Cancel buttons and runs the common save sequence.
 * Sheets are handed in through insertSheet(), which styles their labels, records them for saving
 * and passes them to the categorized widget. The base class does not call validAndSaveSheets()
 * itself; a subclass does so from its own accept step.
 */
#include "SettingsCategorized/SettingsCategorizedDialog.h"

#include "MessageBoxQuorv.h"
#include "SettingsCategorized/BaseSettingsSheet.h"
#include "SettingsCategorized/SettingsCategorizedWidget.h"
#include "SettingsCategorized/SettingsSheetValidationStatus.h"

#include <QLabel>
#include <QVBoxLayout>

SettingsCategorizedDialog::SettingsCategorizedDialog(QWidget* parent)
    : Dialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    mCategorizedWidget = new SettingsCategorizedWidget(this);
    layout->addWidget(mCategorizedWidget);
    setMinimumSize(400, 400);
    addDialogBox_OkCancel(layout);
    enableAutoSaveGeometry();
}

void SettingsCategorizedDialog::insertSheet(
    BaseSettingsSheet* sheet, int index, const QString& shortcut)
{
    if (!sheet) {
        return;
    }
    // The search covers nested children, but only labels that exist now; a label created after
    // insertion stays unstyled.
    const QList<QLabel*> labels = sheet->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        // Object names act as style markers: a prefix match lets one sheet hold several, such as
        // label_title_2.
        if (label->objectName().startsWith(QLatin1String("label_title"))) {
            sheet->stylizeTitle(label);
        } else if (label->objectName().startsWith(QLatin1String("label_description"))) {
            sheet->stylizeDescription(label);
        }
    }
    mSheets.append(sheet);
    mCategorizedWidget->insertSheet(sheet, index);
    if (!shortcut.isEmpty()) {
        // A shortcut used twice leads to the sheet inserted last.
        mShortcuts.insert(shortcut, sheet);
    }
}

void SettingsCategorizedDialog::addSheet(BaseSettingsSheet* sheet, const QString& shortcut)
{
    // The list clamps the index to its row count, so 5000 means the end.
    insertSheet(sheet, 5000, shortcut);
}

void SettingsCategorizedDialog::setCurrentSheetShortcut(const QString& shortcut)
{
    if (shortcut.isEmpty()) {
        return;
    }
    // An unknown shortcut gives a null pointer, which setCurrentSheet() ignores.
    setCurrentSheet(mShortcuts.value(shortcut));
}

void SettingsCategorizedDialog::setCurrentSheet(BaseSettingsSheet* sheet)
{
    if (sheet) {
        mCategorizedWidget->setCurrentSheet(sheet);
    }
}

void SettingsCategorizedDialog::refreshCheckSheet()
{
    mCategorizedWidget->refreshCheckSheet();
}

QList<BaseSettingsSheet*> SettingsCategorizedDialog::sheets() const
{
    return mSheets;
}

SettingsCategorizedWidget* SettingsCategorizedDialog::categorizedWidget() const
{
    return mCategorizedWidget;
}

int SettingsCategorizedDialog::exec()
{
    // Must come before the blocking call below, so that a row and its page are current when the
    // dialog appears.
    mCategorizedWidget->prepareBeforeDisplaySettings();
    return Dialog::exec();
}

QSize SettingsCategorizedDialog::firstSize() const
{
    return QSize(800, 600);
}

bool SettingsCategorizedDialog::validAndSaveSheets()
{
    // First pass, without storing: if the third of three sheets refuses here, the first two have
    // not been saved either.
    for (BaseSettingsSheet* sheet : qAsConst(mSheets)) {
        // A fresh status for each sheet keeps one sheet's text out of another's message.
        SettingsSheetValidationStatus status;
        if (!sheet->validate(&status)) {
            showRefusal(sheet, status.errorString());
            return false;
        }
    }
    for (BaseSettingsSheet* sheet : qAsConst(mSheets)) {
        SettingsSheetValidationStatus status;
        // A refusal at this point stops the loop after earlier sheets have stored their values, so
        // a sheet that can refuse has to do it in validate().
        if (!sheet->validAndSave(&status)) {
            showRefusal(sheet, status.errorString());
            return false;
        }
    }
    return true;
}

void SettingsCategorizedDialog::showRefusal(BaseSettingsSheet* sheet, const QString& error)
{
    // Shows the page before the message box blocks, so the user sees which sheet the error is
    // about. With an empty error text the page switch is the only sign.
    setCurrentSheet(sheet);
    if (!error.isEmpty()) {
        MessageBoxQuorv::warning(this, QString(), error);
    }
}
