#include "panels/BlocHtmlItemWidget.h"

#include "DrawUtils.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

BlocHtmlItemWidget::BlocHtmlItemWidget(QWidget* parent, const BlocHtmlItem& item)
    : QWidget(parent)
    , mItem(item)
    , mLabel(new WrappingLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mLabel);
    // Project names, paths and error texts are shown as they are, never as markup.
    mLabel->setTextFormat(Qt::PlainText);
    // An elided item keeps to one line and takes the width it is given, whatever its text.
    mLabel->setWordWrap(!mItem.elide);
    if (mItem.elide) {
        mLabel->setMinimumWidth(1);
        mLabel->setText(mItem.text);
    } else {
        mLabel->setTextWithPathBreaks(mItem.text);
    }
    mLabel->setMargin(0);
    mLabel->setToolTip(mItem.text);
    DrawUtils::setWidgetColorText(mLabel, mItem.textColor);
    QFont font = mLabel->font();
    font.setPixelSize(mItem.fontSize);
    font.setFamily(mItem.fontFamily);
    font.setBold(mItem.bold);
    mLabel->setFont(font);
}

QString BlocHtmlItemWidget::shownText() const
{
    return mLabel->plainText();
}

int BlocHtmlItemWidget::naturalWidth() const
{
    // What the label needs to show its text on one line, in the font it is drawn with.
    return mLabel->fontMetrics().horizontalAdvance(mItem.text) + 2 * mLabel->margin() + 2;
}

void BlocHtmlItemWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF r = QRectF(rect()).adjusted(0, 0, -1, -1).translated(0.5, 0.5);
    QPainterPath path;
    path.addRoundedRect(r, 4, 4);
    painter.fillPath(path, mItem.backgroundColor);
    if (mItem.borderColor.alpha() > 0) {
        painter.setPen(mItem.borderColor);
        painter.drawPath(path);
    }
}

void BlocHtmlItemWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Measured in the label's own font, the one the text is drawn with.
    if (mItem.elide)
        mLabel->setText(
            mLabel->fontMetrics().elidedText(mItem.text, mItem.elideMode, width() - 10));
}
