/*
 * Keeps an overlay as large as the widget it watches, and lets the resize event go on to that
 * widget.
 */
#include "PanelMessageEventFilter.h"

#include "PanelMessageWidget.h"

#include <QEvent>

PanelMessageEventFilter::PanelMessageEventFilter(PanelMessageWidget* panel)
    : QObject(panel)
    , mPanel(panel)
{
}

bool PanelMessageEventFilter::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        mPanel->updateSize();
    }
    return QObject::eventFilter(object, event);
}
