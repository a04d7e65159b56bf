#include "widgets/WrappingLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

namespace {

const QChar BREAK_OPPORTUNITY(0x200B);

} // namespace

WrappingLabel::WrappingLabel(QWidget* parent)
    : QLabel(parent)
{
}

void WrappingLabel::setTextWithPathBreaks(const QString& text)
{
    QString shown;
    shown.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        shown += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            shown += BREAK_OPPORTUNITY;
    }
    setText(shown);
}

QString WrappingLabel::plainText() const
{
    return text().remove(BREAK_OPPORTUNITY);
}

bool WrappingLabel::wraps() const
{
    // An empty label is no text: the plain label's sizes hold.
    return wordWrap() && !text().isEmpty();
}

QSize WrappingLabel::chrome() const
{
    return size() - contentsRect().size() + QSize(2 * margin(), 2 * margin());
}

int WrappingLabel::layOut(QTextLayout& layout, int width) const
{
    QString text = this->text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    // The label's own word wrap lets a run wider than the line run out of it, a long folder
    // name for one: such a run alone breaks where the line ends.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    // Lines on whole pixels, the font's leading apart, as a label spaces its plain text.
    const qreal leading = fontMetrics().leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(0, width));
        height = qCeil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
    }
    layout.endLayout();
    return qMax(0, qCeil(height));
}

QStringList WrappingLabel::shownLines() const
{
    QTextLayout layout;
    layOut(layout, contentsRect().width() - 2 * margin());
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines << text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

int WrappingLabel::heightForWidth(int width) const
{
    if (!wraps())
        return QLabel::heightForWidth(width);
    QTextLayout layout;
    return layOut(layout, width - chrome().width()) + chrome().height();
}

QSize WrappingLabel::sizeHint() const
{
    if (!wraps())
        return QLabel::sizeHint();
    // The width the label would choose, and the height of the lines painted at that width.
    const int width = QLabel::sizeHint().width();
    return QSize(width, heightForWidth(width));
}

QSize WrappingLabel::minimumSizeHint() const
{
    if (!wraps())
        return QLabel::minimumSizeHint();
    // A box layout measures an item at no less than its minimum width: were that the widest
    // word, a narrower column would give the text fewer lines than it paints. Any run may
    // break, so the narrowest line holds a single character.
    QTextLayout layout;
    layOut(layout, 0);
    qreal widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        widest = qMax(widest, layout.lineAt(i).naturalTextWidth());
    const int oneLine = heightForWidth(QWIDGETSIZE_MAX);
    return QSize(qCeil(widest) + chrome().width(), qMin(oneLine, sizeHint().height()));
}

void WrappingLabel::paintEvent(QPaintEvent* event)
{
    if (!wraps()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextLayout layout;
    const int height = layOut(layout, area.width());
    int top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - height;
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    layout.draw(&painter, QPointF(area.left(), top));
}
