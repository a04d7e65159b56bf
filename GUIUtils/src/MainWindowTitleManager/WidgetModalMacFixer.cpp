/*
 * Raises the watched widget at each tick of a repeating timer; once that widget is destroyed,
 * ticks do nothing.
 */
#include "WidgetModalMacFixer.h"

WidgetModalMacFixer::WidgetModalMacFixer(QWidget* widget)
    : QObject(nullptr)
    , mWidget(widget)
{
    mTimer.setInterval(500);
    connect(&mTimer, &QTimer::timeout, this, &WidgetModalMacFixer::fixModalDialog);
    mTimer.start();
}

void WidgetModalMacFixer::fixModalDialog()
{
    if (mWidget) {
        mWidget->raise();
    }
}
