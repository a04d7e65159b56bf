/*
 * Shows two buttons that open a popup menu and a popup panel, each filled by a small subclass
 * defined here. The click handlers and the showcase go through the same two open methods, which
 * create a popup only when the matching member is not set.
 */
#include "PopupsPage.h"

#include "GalleryPages.h"
#include "Widgets/Popup/PopupMenu.h"
#include "Widgets/Popup/PopupPanel.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The icon view page also has order 80. Between the two, registration order decides, and C++ does
// not fix that across source files.
const bool registered = GalleryPages::add(
    80, "Popups", [] { return new PopupsPage; },
    [](QWidget* page) { static_cast<PopupsPage*>(page)->showcase(); });

class ActionsMenu : public PopupMenu {
public:
    explicit ActionsMenu(QWidget* parent)
        : PopupMenu(parent, true)
    {
    }

protected:
    void initializeContent() override
    {
        // Fills the menu once: a later call finds the buttons and returns, so no entry appears
        // twice. The search goes through all descendants, so it finds them whichever child widget
        // holds them.
        if (!findChildren<QToolButton*>().isEmpty())
            return;
        for (const char* text :
            { "Open project…", "Check-up", "Launch translation", "Reset translations" }) {
            auto* button = new QToolButton(this);
            button->setText(text);
            button->setAutoRaise(true);
            // Expanding lets each button take the width on offer, so short and long texts get
            // equally wide buttons.
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            contentLayout()->addWidget(button);
        }
        // Comes after the loop, because the new size is worked out from the buttons just added.
        adjustSize();
    }
};

class OptionsPanel : public PopupPanel {
public:
    explicit OptionsPanel(QWidget* parent)
        : PopupPanel(parent)
    {
    }

protected:
    void initializeContent() override
    {
        // The same guard as in the menu, with the check boxes as the sign that the content exists.
        // A panel without any check box would get its label again on each call.
        if (!findChildren<QCheckBox*>().isEmpty())
            return;
        contentLayout()->addWidget(new QLabel("<b>Show in the list</b>", this));
        contentLayout()->addWidget(new QCheckBox("Input files", this));
        contentLayout()->addWidget(new QCheckBox("Output languages", this));
        contentLayout()->addWidget(new QCheckBox("Pending characters", this));
        adjustSize();
    }
};

} // namespace

PopupsPage::PopupsPage(QWidget* parent)
    : QWidget(parent)
    , mMenuButton(new QPushButton("Popup menu", this))
    , mPanelButton(new QPushButton("Popup panel", this))
{
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel("The popup menu opens at the right end of its button, a little "
                            "below it; the panel opens right below its button. Both close "
                            "when they lose the focus.",
        this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mMenuButton);
    // Keeps the buttons 280 pixels apart, which leaves room between the two popups when the
    // showcase opens both.
    buttons->addSpacing(280);
    buttons->addWidget(mPanelButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);
    connect(mMenuButton, &QPushButton::clicked, this, &PopupsPage::openMenu);
    connect(mPanelButton, &QPushButton::clicked, this, &PopupsPage::openPanel);
}

void PopupsPage::openMenu()
{
    // While the member is set, a further click creates no second menu.
    if (mMenu)
        return;
    mMenu = new ActionsMenu(this);
    // Ties the menu to its button before it is shown, so the reference is in place by then.
    mMenu->setWidgetPositionReference(mMenuButton);
    mMenu->show();
}

void PopupsPage::openPanel()
{
    if (mPanel)
        return;
    // Unlike the menu, the panel gets no reference widget: its place depends on where the cursor
    // is.
    mPanel = new OptionsPanel(this);
    mPanel->show();
}

void PopupsPage::showcase()
{
    // The panel opens under the button the cursor is on.
    QCursor::setPos(mPanelButton->mapToGlobal(mPanelButton->rect().center()));
    // Must follow the cursor move above, or the panel would open wherever the cursor happened to
    // be. The menu goes by its own button, so the cursor does not matter to it.
    openPanel();
    openMenu();
}
