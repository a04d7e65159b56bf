/*
 * Shows the same ten push buttons three times in flow layouts, each group inside a frame. One
 * helper builds the flow, another frames it, and the constructor stacks the results in a vertical
 * layout. The page registers without a showcase, so the gallery just displays it.
 */
#include "FlowLayoutPage.h"

#include "GalleryPages.h"
#include "Widgets/Layout/FlowLayout.h"
#include "Widgets/Layout/FlowLayoutWidget.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const bool registered = GalleryPages::add(10, "Flow layout", [] { return new FlowLayoutPage; });

const QStringList BUTTONS = { "Open", "Save as…", "Translate", "Check-up", "Output languages",
    "Preferences", "Reset translations", "Export", "Help", "Quit" };

FlowLayoutWidget* buttonFlow(int margin, int spacing, QWidget* parent)
{
    auto* container = new FlowLayoutWidget(parent);
    auto* flow = new FlowLayout(container, margin, spacing);
    for (const QString& text : BUTTONS)
        flow->addWidget(new QPushButton(text, container));
    return container;
}

QFrame* framed(QWidget* content, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // The content arrives as a child of the page; from here on the frame owns it and deletes it.
    content->setParent(frame);
    layout->addWidget(content);
    return frame;
}

} // namespace

FlowLayoutPage::FlowLayoutPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Across the page (margin 6, spacing 6):", this));
    layout->addWidget(framed(buttonFlow(6, 6, this), this));

    layout->addWidget(new QLabel("In a column 240 pixels wide, the same buttons wrap:", this));
    QFrame* column = framed(buttonFlow(6, 6, this), this);
    // The width is the frame's: the flow's margin of 6 on each side leaves the buttons at most 228
    // pixels, less the frame's border.
    column->setFixedWidth(240);
    layout->addWidget(column);

    layout->addWidget(new QLabel("Spacing 14, one taller button: a line is as high as its "
                                 "highest item:",
        this));
    FlowLayoutWidget* mixed = buttonFlow(6, 14, this);
    // The children come in the order they were created, so index 2 is "Translate", the third text
    // in BUTTONS. Reordering that list gives the extra height to another button, and fewer than
    // three texts would put the index out of range.
    mixed->findChildren<QPushButton*>().at(2)->setMinimumHeight(48);
    layout->addWidget(framed(mixed, this));
    layout->addStretch(1);
}
