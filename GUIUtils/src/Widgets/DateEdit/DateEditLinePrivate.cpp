/*
 * Lays a square calendar button over the right end of a line edit and passes its clicks on as
 * buttonClicked(). The icon style is applied at construction and again whenever the palette
 * changes, while the button's size and place are worked out anew at each resize.
 */
#include "DateEditLinePrivate.h"

#include "Button.h"
#include "ButtonStyle.h"

#include <QApplication>
#include <QEvent>

DateEditLinePrivate::DateEditLinePrivate(QWidget* parent)
    : QLineEdit(parent)
    , mInitialMargins(textMargins())
    , mButton(new Button(this))
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    mButton->setCursor(Qt::PointingHandCursor);
    connect(mButton, &QAbstractButton::clicked, this, &DateEditLinePrivate::buttonClicked);
    updateGui();
}

Button* DateEditLinePrivate::button() const
{
    return mButton;
}

void DateEditLinePrivate::updateGui()
{
    // The icon takes the text colour, so it stays visible on dark and light palettes.
    ButtonStyle style;
    style.mImage = QStringLiteral(":/guiutils/calendar/calendar.png");
    style.mColorBackground = Qt::transparent;
    style.mColorText = QApplication::palette().color(QPalette::Text);
    style.setPadding(0);
    mButton->applyStyle(style);
}

void DateEditLinePrivate::computeTextMargings()
{
    // Puts back the margins read at construction, so text margins set from outside last only until
    // the next resize.
    setTextMargins(mInitialMargins);
}

bool DateEditLinePrivate::event(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        updateGui();
    return QLineEdit::event(event);
}

void DateEditLinePrivate::resizeEvent(QResizeEvent* event)
{
    computeTextMargings();
    const int h = height();
    // A tenth of the height, rounded down, stays free around the button. For a field of 110 by 30
    // the margin is 3, the side 24 and the position (83, 3).
    const int m = int(h * 0.1);
    const int side = h - 2 * m;
    mButton->setFixedSize(side, side);
    mButton->setIconSize(QSize(side, side));
    mButton->move(width() - m - side, (h - side) / 2);
    QLineEdit::resizeEvent(event);
}
