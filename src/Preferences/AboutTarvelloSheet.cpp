/*
 * Places the brand centred at the top and the settings file's path at the bottom, and refits the
 * brand to each new width of the sheet.
 */
#include "Preferences/AboutTarvelloSheet.h"

#include "DrawUtils.h"
#include "UserApplicationSettings.h"
#include "brand/TarvelloBrandWidget.h"

#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

AboutTarvelloSheet::AboutTarvelloSheet(const QString& title, UserApplicationSettings* settings)
    : BaseAppSettingSheet(title, settings)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addStretch();
    mBrand = new TarvelloBrandWidget(this, Qt::black, Qt::white);
    row->addWidget(mBrand);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();

    auto* fileTitle = new QLabel(tr("Settings file"), this);
    DrawUtils::setWidgetTextBold(fileTitle, true);
    layout->addWidget(fileTitle);
    auto* file = new QLabel(UserApplicationSettings::filePathSettings(), this);
    file->setWordWrap(true);
    // The path can be selected and copied.
    file->setTextInteractionFlags(Qt::TextBrowserInteraction);
    layout->addWidget(file);
}

void AboutTarvelloSheet::resizeEvent(QResizeEvent* event)
{
    BaseAppSettingSheet::resizeEvent(event);
    // Leaves 30 pixels beside the brand: a sheet 400 wide gives 370. Below 30 the result is held
    // at 0, as a widget's width cannot be negative.
    mBrand->setFixedWidth(qMax(0, width() - 30));
}
