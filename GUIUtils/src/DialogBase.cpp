/*
 * Gives dialogs their button boxes and their fallback position. Both public box builders go
 * through addDialogBox(), which creates the box, wires it to the dialog and places it in the
 * layout if there is one.
 */
#include "DialogBase.h"

#include "WidgetUtils.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QScreen>

DialogBase::DialogBase(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    WidgetUtils::removeHelpToolBarButtonOnWindows(this);
}

void DialogBase::fixCenterPositionIfParentIsNotVisible()
{
    // With a visible parent the dialog's position is left alone.
    QWidget* parent = parentWidget();
    if (!parent || parent->isVisible()) {
        return;
    }
    QScreen* screen = WidgetUtils::widgetScreen(this);
    if (!screen) {
        return;
    }
    // The rectangle is a copy that is centred first; move() then takes its top-left corner, as it
    // positions the window including its frame.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

QDialogButtonBox* DialogBase::addDialogBox(
    QBoxLayout* layout, QDialogButtonBox::StandardButtons buttons)
{
    // The dialog is the parent, so it deletes the box even when no layout is given.
    auto* box = new QDialogButtonBox(this);
    box->setStandardButtons(buttons);
    connectDialogBox_OkCancel(box);
    if (layout) {
        layout->addWidget(box);
    }
    return box;
}

QDialogButtonBox* DialogBase::addDialogBox_OkCancel(QBoxLayout* layout)
{
    return addDialogBox(layout, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

QDialogButtonBox* DialogBase::addDialogBox_Close(QBoxLayout* layout)
{
    // Close has the reject role in Qt, so pressing it ends in reject().
    return addDialogBox(layout, QDialogButtonBox::Close);
}

void DialogBase::connectDialogBox_OkCancel(QDialogButtonBox* box)
{
    // By signature, so that the subclasses' accept()/reject() overrides (their field
    // validation) are the slots that run.
    connect(box, SIGNAL(rejected()), this, SLOT(reject()));
    connect(box, SIGNAL(accepted()), this, SLOT(accept()));
}

int DialogBase::exec()
{
    return QDialog::exec();
}
