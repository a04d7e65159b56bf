/*
 * Relays the box's own toggled() as modified(), so blocking the box's signals in setCheckedMuted()
 * silences both at once.
 */
#include "CheckBox.h"

#include <QSignalBlocker>

CheckBox::CheckBox(QWidget* parent)
    : CheckBox(QString(), parent)
{
}

CheckBox::CheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::toggled, this, &CheckBox::modified);
}

void CheckBox::setCheckedMuted(bool checked)
{
    const QSignalBlocker blocker(this);
    setChecked(checked);
}
