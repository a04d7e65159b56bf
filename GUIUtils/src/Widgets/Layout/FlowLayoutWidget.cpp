/*
 * Passes the parent on and leaves all else to QWidget.
 */
#include "FlowLayoutWidget.h"

FlowLayoutWidget::FlowLayoutWidget(QWidget* parent)
    : QWidget(parent)
{
}
