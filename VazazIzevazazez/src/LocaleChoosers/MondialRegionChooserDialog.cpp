/*
 * Builds one checkable row per region of MondialZoneDefinition, ticking those whose keys the
 * caller passed in. The rows are made once, in the constructor, in the order of
 * listeMondialRegion().
 */
#include "LocaleChoosers/MondialRegionChooserDialog.h"

#include "LocaleChoosers/MondialZoneDefinition.h"
#include "ui_MondialRegionChooserDialog.h"

#include <QSet>

MondialRegionChooserDialog::MondialRegionChooserDialog(
    QWidget* parent, const QStringList& selectedRegions)
    : Dialog(parent)
    , ui(new Ui_MondialRegionChooserDialog)
{
    ui->setupUi(this);
    ui->listWidget->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(ui->buttonBox, SIGNAL(rejected()), this, SLOT(reject()));
    connect(ui->buttonBox, SIGNAL(accepted()), this, SLOT(accept()));

    const QSet<QString> selected(selectedRegions.begin(), selectedRegions.end());
    const QStringList regions = MondialZoneDefinition::listeMondialRegion();
    for (const QString& key : regions) {
        auto* item = new QListWidgetItem();
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A passed key that matches no region is ignored, since only known regions get a row.
        item->setCheckState(selected.contains(key) ? Qt::Checked : Qt::Unchecked);
        // The key is stored apart because the visible text is translated.
        item->setData(Qt::UserRole, key);
        item->setText(MondialZoneDefinition::mondialRegionName(key));
        ui->listWidget->addItem(item);
    }
}

MondialRegionChooserDialog::~MondialRegionChooserDialog()
{
    // Frees only the holder of pointers; the widgets are children of the dialog.
    delete ui;
}

QStringList MondialRegionChooserDialog::selectedCodes() const
{
    return QStringList();
}
