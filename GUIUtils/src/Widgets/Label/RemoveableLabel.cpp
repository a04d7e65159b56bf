/*
 * Builds and paints a rounded tag that holds a text and a remove button. Both constructors go
 * through build(), and the button's click leads to onRemove(), which tells the listeners and then
 * schedules the tag's own deletion. The colours set from outside are read again at each paint.
 */
#include "RemoveableLabel.h"

#include "Button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

RemoveableLabel::RemoveableLabel(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    // The inner label is created here, so this must come before setText(), which writes to it.
    build();
    setText(text);
}

RemoveableLabel::RemoveableLabel(QWidget* parent)
    : QWidget(parent)
{
    build();
}

void RemoveableLabel::build()
{
    mColorBg = QColor("#eff1f2");
    mColorBorder = QColor("#a1a1a1");
    setFocusPolicy(Qt::NoFocus);
    mRemoved = false;

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    mLabel = new QLabel(this);
    layout->addWidget(mLabel);
    mButtonRemove = new Button(this);
    mButtonRemove->setFixedSize(16, 16);
    layout->addWidget(mButtonRemove);

    ButtonStyle style;
    style.mImage = ":/guiutils/item_view/remove_icon.png";
    style.mColorText = Qt::black;
    style.mColorBackground = Qt::transparent;
    mButtonRemove->applyStyle(style);
    // A 10 pixel icon in a 16 pixel button leaves 3 pixels free on each side.
    mButtonRemove->setIconSize(QSize(10, 10));
    mButtonRemove->setCursor(Qt::PointingHandCursor);
    connect(mButtonRemove, &QAbstractButton::clicked, this, &RemoveableLabel::onRemove);
}

void RemoveableLabel::setText(const QString& text)
{
    mText = text;
    mLabel->setText(text);
}

QString RemoveableLabel::text() const
{
    return mText;
}

void RemoveableLabel::setData(const QVariant& data)
{
    mData = data;
}

void RemoveableLabel::setColorBg(const QColor& color)
{
    mColorBg = color;
}

void RemoveableLabel::setColorBorder(const QColor& color)
{
    mColorBorder = color;
}

void RemoveableLabel::onRemove()
{
    // A second click before the deletion must not ask again.
    if (mRemoved) {
        return;
    }
    // Listeners may take the signal with the stored data or the one without; both are sent, the
    // one with data first.
    emit requestRemove(mData);
    emit requestRemove();
    // Deferred, because this slot runs inside the clicked signal of a child button: deleting the
    // tag directly would destroy that button while it is still emitting.
    deleteLater();
    mRemoved = true;
}

void RemoveableLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 5, 5, Qt::AbsoluteSize);
    painter.fillPath(path, mColorBg);
    QPen pen(mColorBorder);
    // Width 0 is Qt's cosmetic pen: the border stays one pixel wide whatever the painter's scale.
    pen.setWidth(0);
    painter.setPen(pen);
    painter.drawPath(path);
}
