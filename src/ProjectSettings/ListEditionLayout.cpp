#include "ProjectSettings/ListEditionLayout.h"

#include "ViewButtonBox/ViewButtonBox.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

// Installs a vertical layout on the editor, places the buttons and the list in a row inside it,
// then binds the two. The editor must not have a layout yet, since a widget takes only one.
ViewButtonBox* layOutListEdition(QWidget* editor, QWidget* list)
{
    auto* layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(20);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    layout->addLayout(row);

    auto* buttons = new ViewButtonBox(editor);
    for (ViewButtonBox::StandardButton kind : { ViewButtonBox::Add, ViewButtonBox::Remove,
             ViewButtonBox::Edit, ViewButtonBox::Up, ViewButtonBox::Down }) {
        buttons->addButton(kind);
    }
    row->addWidget(buttons);
    // Joining a layout installed on the editor makes the editor the list's parent, and so its
    // owner.
    row->addWidget(list);
    buttons->connectDoubleClicForEdition(list);
    buttons->connectWidgetSelection(list);
    return buttons;
}
