/*
 * Builds a toolbar by appending to one horizontal layout, so the order of the add calls is the
 * order on screen. Buttons and separators are created here as children of the bar, which owns
 * them; the returned pointers are for further setup only.
 */
#include "FlatToolbar.h"

#include "Button.h"
#include "ButtonStyle.h"

#include "DrawUtils.h"

#include <QHBoxLayout>

FlatToolbar::FlatToolbar(QWidget* parent)
    : QWidget(parent)
    , mLayout(new QHBoxLayout)
    , mColorSeparator("#313536")
{
    setFixedHeight(40);
    DrawUtils::setWidgetColorBackground(this, QColor("#535353"));
    mLayout->setContentsMargins(10, 0, 10, 0);
    mLayout->setSpacing(0);
    setLayout(mLayout);
}

void FlatToolbar::addStretch()
{
    mLayout->addStretch();
}

QWidget* FlatToolbar::addSeparator()
{
    // Only the width is fixed: the layout has no top or bottom margin, so the line takes the bar's
    // full height.
    auto* separator = new QWidget(this);
    separator->setFixedWidth(1);
    DrawUtils::setWidgetColorBackground(separator, mColorSeparator);
    mLayout->addWidget(separator);
    return separator;
}

void FlatToolbar::addWidget(QWidget* widget)
{
    // The layout is already set on the bar, so the bar becomes the widget's parent and owner.
    mLayout->addWidget(widget);
}

Button* FlatToolbar::addButton(const QString& text, const QString& imagePath)
{
    // This constructor also keeps the keyboard focus away.
    auto* button = new Button(this);
    button->setText(text);

    ButtonStyle style;
    style.mImage = imagePath;
    style.mColorText = Qt::white;
    // Lets the bar's own background show through.
    style.mColorBackground = Qt::transparent;
    // The toolkit's button shows its hover colour also while checked.
    style.mColorBackgroundHover = QColor("#0977f7");
    style.mPaddingHorizontal = 12;
    style.mCustomCss = "height:100%;";
    button->applyStyle(style);

    mLayout->addWidget(button);
    return button;
}

Button* FlatToolbar::addCheckableButton(const QString& text, const QString& imagePath)
{
    Button* button = addButton(text, imagePath);
    button->setCheckable(true);
    return button;
}
