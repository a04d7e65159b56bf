/*
 * Draws a clickable panel that shows either a centred icon with a short hint or a block of text.
 * Both states share the painted rounded frame; the hint is painted by hand from an HTML container,
 * while loaded text is shown by child widgets. The hover flag picks the icon variant for the hint,
 * and a press followed by a release emits the click.
 */
#include "panels/InfoPanelWidget.h"

#include "ImageUtils.h"
#include "panels/BlocHtmlWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

InfoPanelWidget::InfoPanelWidget(QWidget* parent)
    : QWidget(parent)
    , mTextBlock(new BlocHtmlWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mTextBlock);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
}

void InfoPanelWidget::setIcon(const QString& path)
{
    mIconSize = QSize(80, 80);
    QImage image(path);
    const QSize fitted = image.size().scaled(mIconSize, Qt::KeepAspectRatio);
    // Stored at twice the size it is painted at, which leaves spare pixels for dense screens: a
    // 200 by 100 image is fitted to 80 by 40 and kept as 160 by 80.
    image = image.scaled(fitted * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    mIcon = image;
    mIconHover = image;
    mIconFaint = image;
    ImageUtils::applyOpacity(mIcon, 0.6);
    ImageUtils::colorize(mIconHover, QColor("#006494"));
    ImageUtils::applyOpacity(mIconFaint, 0.05);
    update();
}

void InfoPanelWidget::setEmptyText(const QString& title, const QString& text)
{
    mEmpty = BlocHtmlContainer();
    mEmpty.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    BlocHtmlItem t;
    t.text = title;
    t.fontSize = 15;
    t.textColor = QColor("#222222");
    BlocHtmlItem d;
    d.text = text;
    d.fontSize = 12;
    d.textColor = QColor("#636363");
    mEmpty.items << t << d;
    mTextBlock->clear();
    update();
}

void InfoPanelWidget::setText(const BlocHtmlContainer& container)
{
    mText = container;
    mTextBlock->load(mText);
    update();
}

void InfoPanelWidget::mousePressEvent(QMouseEvent* event)
{
    mPressed = true;
    QWidget::mousePressEvent(event);
}

void InfoPanelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled()) {
        // A release counts only after a press on this panel, and the flag is then reset so one
        // press gives one click.
        if (mPressed)
            emit clicked();
        mPressed = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void InfoPanelWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void InfoPanelWidget::enterEvent(QEvent* event)
{
    mHovered = true;
    update();
    QWidget::enterEvent(event);
}

void InfoPanelWidget::leaveEvent(QEvent* event)
{
    mHovered = false;
    update();
    QWidget::leaveEvent(event);
}

void InfoPanelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 6, 6);
    QPen pen(QColor("#d4d4d4"));
    pen.setCosmetic(true);
    painter.fillPath(path, QColor("#e3e3e3"));
    painter.setPen(pen);
    painter.drawPath(path);

    const QImage& icon = !mText.isEmpty() ? mIconFaint : (mHovered ? mIconHover : mIcon);
    QRect iconRect(QPoint(0, 0), icon.size().scaled(mIconSize, Qt::KeepAspectRatio));
    iconRect.moveCenter(rect().center());

    // With text loaded the child widgets show the content, so only the frame is painted here.
    if (!mText.isEmpty())
        return;

    QRect textRect = rect().adjusted(20, 0, -20, 0);
    // Setting the width also measures the hint, and the height read on the next line depends on
    // it.
    mEmpty.setWidth(textRect.width());
    textRect.setHeight(mEmpty.height());
    textRect.moveCenter(rect().center());

    // Icon, gap and hint are centred as one group: in a panel 300 high with a 40-high icon and a
    // 50-high hint, the total is 100, the icon starts at 100 and the hint at 149, as bottom() is
    // the last row inside the rectangle.
    const int total = 10 + iconRect.height() + textRect.height();
    iconRect.moveTop((height() - total) / 2);
    textRect.moveTop(iconRect.bottom() + 10);
    if (!icon.isNull())
        painter.drawImage(iconRect, icon);
    mEmpty.draw(textRect.topLeft(), &painter);
}
