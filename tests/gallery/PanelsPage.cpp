/*
 * Builds a flat toolbar and, beneath it, two identical file lists side by side, each with its own
 * message widget. One message is active and the other is not, which shows both states at once. The
 * messages come last, because each is constructed on a list that must already exist.
 */
#include "PanelsPage.h"

#include "GalleryPages.h"
#include "Widgets/Button/Button.h"
#include "Widgets/Panel/PanelMessageWidget.h"
#include "Widgets/Toolbar/FlatToolbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

const bool registered
    = GalleryPages::add(45, "Flat toolbar and message", [] { return new PanelsPage; });

QListWidget* fileList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->addItems({ "app_fr.ts", "app_de.ts", "app_it.ts", "website_es.po", "docs_pt.po" });
    return list;
}

} // namespace

PanelsPage::PanelsPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("A flat toolbar: buttons, a separator, a stretch and a label; "
                                 "\"Icons\" is checked:",
        this));
    auto* bar = new FlatToolbar(this);
    bar->addButton("Back", ":/guiutils/toolbar_icons/back.png");
    bar->addSeparator();
    // The call returns the new button, so it can be checked in the same statement.
    bar->addCheckableButton("Icons", ":/guiutils/toolbar_icons/list_icon.png")->setChecked(true);
    bar->addCheckableButton("Details", ":/guiutils/toolbar_icons/list_detail.png");
    bar->addSeparator();
    // Takes up the free width, which pushes the count to the right end of the bar.
    bar->addStretch();
    // A fixed text that matches the five names in fileList(); a change there needs one here.
    auto* count = new QLabel("5 files", bar);
    count->setStyleSheet("color: white;");
    bar->addWidget(count);
    layout->addWidget(bar);

    layout->addWidget(
        new QLabel("The same list under an active message and an inactive one:", this));
    auto* lists = new QHBoxLayout;
    QListWidget* covered = fileList(this);
    lists->addWidget(covered);
    lists->addWidget(fileList(this));
    // The stretch of 1 gives the lists the height that the toolbar and the labels leave over.
    layout->addLayout(lists, 1);

    auto* message = new PanelMessageWidget(covered);
    message->setActive(true, "Nothing to translate: every file is up to date.");
    // The second list has no variable of its own. Item 1 is the second widget added to the row, so
    // a widget or spacer inserted before it would change what this line finds.
    auto* quiet = new PanelMessageWidget(lists->itemAt(1)->widget());
    quiet->setActive(false, QString());
}
