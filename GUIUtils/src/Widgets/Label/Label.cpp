/*
 * Turns a QLabel into wrapped text that reports mouse releases once it has been made clickable.
 * Both constructors switch wrapping on, and resizeEvent() then ties the minimum height to the
 * current width.
 */
#include "Label.h"

#include "DrawUtils.h"

#include <QMouseEvent>

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    setWordWrap(true);
}

Label::Label(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
}

void Label::setClickable(bool clickable)
{
    // The flag decides whether a release is reported; the cursor merely shows that state to the
    // user.
    mClickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool Label::isClickable() const
{
    return mClickable;
}

void Label::setTextColor(const QColor& color)
{
    DrawUtils::setWidgetColorText(this, color);
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    if (mClickable) {
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}

void Label::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (wordWrap()) {
        // A wrapped text must never be cut: the minimum height follows the width.
        setMinimumHeight(0);
        // heightForWidth() gives -1 when the label has no height that depends on its width, for
        // instance with a picture, so the result is kept at 0 or more.
        setMinimumHeight(qMax(0, heightForWidth(width())));
    }
}
