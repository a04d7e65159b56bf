/*
 * Stacks a check box over one content widget and ties the content's visibility to the box. An
 * unmuted toggle runs through onInternalToggled(), which shows or hides the content and passes
 * toggled() on; setCheckedMuted() silences that route and so sets the visibility itself. Until
 * setContent() has supplied a widget, a toggle changes only the check box and nothing is emitted.
 */
#include "Widgets/Containers/GroupBoxExpandable.h"

#include "Widgets/Controls/CheckBox.h"

#include <QVBoxLayout>

GroupBoxExpandable::GroupBoxExpandable(const QString& title, QWidget* parent)
    : QWidget(parent)
    , mMainLayout(new QVBoxLayout(this))
    , mCheckBox(new CheckBox(title, this))
    , mContentLayout(new QVBoxLayout())
{
    mMainLayout->setContentsMargins(0, 6, 0, 6);
    mMainLayout->addWidget(mCheckBox);
    mContentLayout->setContentsMargins(5, 0, 5, 0);
    mMainLayout->addLayout(mContentLayout);
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    connect(mCheckBox, &CheckBox::toggled, this, &GroupBoxExpandable::onInternalToggled);
}

void GroupBoxExpandable::setTitle(const QString& title)
{
    mCheckBox->setText(title);
}

void GroupBoxExpandable::setContent(QWidget* content)
{
    mContent = content;
    if (!content) {
        return;
    }
    // An explicit hide() keeps the layout from showing the widget when it joins a visible box.
    content->hide();
    mContentLayout->addWidget(content);
}

void GroupBoxExpandable::setCheckedMuted(bool checked)
{
    mCheckBox->setCheckedMuted(checked);
    if (mContent) {
        mContent->setVisible(checked);
    }
}

bool GroupBoxExpandable::enabled() const
{
    return mCheckBox->isChecked();
}

void GroupBoxExpandable::startFondu(bool show)
{
    if (mContent) {
        mContent->setVisible(show);
    }
}

void GroupBoxExpandable::onInternalToggled(bool checked)
{
    if (!mContent) {
        return;
    }
    mContent->setVisible(checked);
    emit toggled(checked);
}
