/*
 * Builds a three-page sliding stack, driven by two buttons and a check box, above two expandable
 * group boxes. The stack and the second box are members because the showcase acts on them after
 * construction: it opens the box, starts a slow slide and runs the event loop for a short while.
 */
#include "ContainersPage.h"

#include "GalleryPages.h"
#include "Widgets/Containers/GroupBoxExpandable.h"
#include "Widgets/Containers/SlidingStackedWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const bool registered = GalleryPages::add(
    70, "Containers", [] { return new ContainersPage; },
    [](QWidget* page) { static_cast<ContainersPage*>(page)->showcase(); });

// Returns a label without a parent, so the caller must hand it to an owner.
QLabel* colouredPage(const QString& text, const QColor& colour)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    // A label does not paint its background by itself; without this the palette colour set below
    // would not show.
    label->setAutoFillBackground(true);
    // This is a copy: the new colour takes effect only when setPalette() gives it back.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    return label;
}

// The check boxes are children of the returned widget and go with it; the widget itself has no
// parent until the caller passes it on.
QWidget* options(const QStringList& texts)
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // Only the left margin is kept, which indents the check boxes by 12 pixels.
    layout->setContentsMargins(12, 0, 0, 0);
    for (const QString& text : texts)
        layout->addWidget(new QCheckBox(text, content));
    return content;
}

} // namespace

ContainersPage::ContainersPage(QWidget* parent)
    : QWidget(parent)
    , mStack(new SlidingStackedWidget(this))
    , mOpenBox(new GroupBoxExpandable("Output options (checked: shown)", this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Sliding stacked widget: pages slide in from the side they "
                                 "come from, wrapping round:",
        this));
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    // The stack was created as a child of the page; it moves into the frame that draws its border.
    mStack->setParent(frame);
    mStack->addWidget(colouredPage("Page 1: input files", QColor("#BDE5F8")));
    mStack->addWidget(colouredPage("Page 2: output languages", QColor("#DFF2BF")));
    mStack->addWidget(colouredPage("Page 3: translation service", QColor("#FEEFB3")));
    mStack->setMinimumHeight(140);
    frameLayout->addWidget(mStack);
    layout->addWidget(frame);

    auto* buttons = new QHBoxLayout;
    auto* previous = new QPushButton("Previous", this);
    auto* next = new QPushButton("Next", this);
    auto* vertical = new QCheckBox("Vertical", this);
    connect(previous, &QPushButton::clicked, mStack, &SlidingStackedWidget::slideInPrev);
    connect(next, &QPushButton::clicked, mStack, &SlidingStackedWidget::slideInNext);
    // The qOverload picks the version that takes a bool, to match the value toggled() sends.
    connect(vertical, &QCheckBox::toggled, mStack,
        qOverload<bool>(&SlidingStackedWidget::setVerticalMode));
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addWidget(vertical);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    layout->addSpacing(12);
    layout->addWidget(new QLabel("Expandable group boxes: the title's check box shows the "
                                 "content:",
        this));
    auto* closedBox = new GroupBoxExpandable("Advanced settings (unchecked: hidden)", this);
    closedBox->setContent(options({ "Keep obsolete messages", "Sort by context" }));
    layout->addWidget(closedBox);
    mOpenBox->setContent(options({ "Write next to the sources",
        "Mark machine translations unfinished", "Keep the translator comments" }));
    layout->addWidget(mOpenBox);
    layout->addStretch(1);
}

void ContainersPage::showcase()
{
    mOpenBox->setCheckedMuted(true);
    mStack->setSpeed(1200);
    // With a linear curve, progress follows time evenly. Taken as a duration in milliseconds, the
    // 1200 above leaves the slide about 42 percent done after the 500 ms loop below.
    mStack->setAnimation(QEasingCurve::Linear);
    mStack->slideInNext();
    // The animation advances through events, so the wait has to process them; a plain sleep would
    // freeze the slide. Each pass is limited to 20 ms, so that the clock is looked at again soon
    // even when events keep coming.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
