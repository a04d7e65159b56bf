#pragma once

#include "DialogGeometry/Dialog.h"

#include <QStringList>

class Ui_MondialRegionChooserDialog;

// The eight world regions as a check list.
class MondialRegionChooserDialog : public Dialog {
    Q_OBJECT

public:
    MondialRegionChooserDialog(QWidget* parent, const QStringList& selectedRegions);
    ~MondialRegionChooserDialog() override;

    // Does not read the check states: always empty.
    QStringList selectedCodes() const;

private:
    Ui_MondialRegionChooserDialog* ui;
};
