/*
 * Hands the parent to QWidget, which then owns the widget.
 */
#include "TrApiModuleSettingsWidget_Base.h"

TrApiModuleSettingsWidget_Base::TrApiModuleSettingsWidget_Base(QWidget* parent)
    : QWidget(parent)
{
}
