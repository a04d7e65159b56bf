/*
 * Gives both size setters empty bodies, so that a subclass overrides only what it needs.
 */
#include "MainToolBar/CustomMainToolBarWidget.h"

CustomMainToolBarWidget::CustomMainToolBarWidget(QWidget* parent)
    : QWidget(parent)
{
}

void CustomMainToolBarWidget::setIconSize(const QSize& size)
{
    Q_UNUSED(size)
}

void CustomMainToolBarWidget::setLabelFontSize(SizeItem size)
{
    Q_UNUSED(size)
}
