/*
 * Joins a SwitchButton and a label into one control, with the switch holding the state. A click on
 * the label flips the switch, whose toggled() leads to onCheckChange(), which refreshes the label
 * and passes the signal on. updateGui() is the one place that writes the label's text and colour,
 * so a change of texts or state has to end there.
 */
#include "CheckBoxSwitch.h"

#include "DrawUtils.h"
#include "SwitchButton.h"
#include "Widgets/Label/Label.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CheckBoxSwitch::CheckBoxSwitch(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    outer->addLayout(row);

    mSwitch = new SwitchButton(this);
    mSwitch->setFixedHeight(15);
    mSwitch->setMaximumWidth(80);
    row->addWidget(mSwitch, 0);
    connect(mSwitch, &SwitchButton::toggled, this, &CheckBoxSwitch::onCheckChange);

    mLabel = new Label(this);
    mLabel->setClickable(true);
    mLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mLabel->setWordWrap(true);
    connect(mLabel, &Label::clicked, this, &CheckBoxSwitch::onClickLabel);
    row->addWidget(mLabel, 0);
    row->addStretch();
}

void CheckBoxSwitch::setText(const QString& checkedText, const QString& uncheckedText)
{
    mCheckedText = checkedText;
    mUncheckedText = uncheckedText.isEmpty() ? checkedText : uncheckedText;
    updateGui();
}

void CheckBoxSwitch::setPredefinedResponsiveText()
{
    setText(QStringLiteral("Depends of screen"), QStringLiteral("Same on all screens"));
}

void CheckBoxSwitch::setWordWrap(bool on)
{
    mLabel->setWordWrap(on);
}

void CheckBoxSwitch::setColorDominant(const QColor& color)
{
    mColorDominant = color;
    // The label takes the new colour at the next updateGui().
    mSwitch->setColorDominant(color);
}

bool CheckBoxSwitch::isChecked() const
{
    return mSwitch->isChecked();
}

void CheckBoxSwitch::setChecked(bool checked)
{
    mSwitch->setChecked(checked);
    // The switch's toggled() refreshes the label only on a real change; this covers the other
    // calls.
    updateGui();
}

void CheckBoxSwitch::updateGui()
{
    const bool checked = isChecked();
    mLabel->setText(checked ? mCheckedText : mUncheckedText);
    DrawUtils::setWidgetColorText(mLabel, checked ? mColorDominant : QColor(Qt::gray));
}

void CheckBoxSwitch::onClickLabel()
{
    mSwitch->setChecked(!isChecked());
    // setChecked() flips the state without a slide; this starts the knob's slide.
    mSwitch->updateApparenceAccordingState();
}

void CheckBoxSwitch::onCheckChange(bool checked)
{
    updateGui();
    emit toggled(checked);
}
