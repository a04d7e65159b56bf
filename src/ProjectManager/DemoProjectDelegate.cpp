/*
 * Builds the delegate and leaves painting and sizing to QItemDelegate.
 */
#include "ProjectManager/DemoProjectDelegate.h"

DemoProjectDelegate::DemoProjectDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}
