/*
 * Draws a logo across the widget's width and lays a rich-text version label over its lower right
 * part. The constructor builds the label and fills it through updateGui(), which runs again when
 * the build line is switched. Each resize recomputes the font size, the logo rectangle and the
 * label's place from the new width, and paintEvent() only draws into the rectangle stored there.
 */
#include "brand/TarvelloBrandWidget.h"

#include "CoreApplicationUtils.h"
#include "DrawUtils.h"
#include "ImageUtils.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

TarvelloBrandWidget::TarvelloBrandWidget(
    QWidget* parent, const QColor& background, const QColor& text)
    : QWidget(parent)
    , mLogo(ImageUtils::loadSvgIcon(
          QStringLiteral(":/app-icons/logo_text.png"), QColor(), QSize(1024, 1024)))
    , mTextHolder(new QWidget(this))
    , mLabel(new QLabel(mTextHolder))
{
    auto* layout = new QVBoxLayout(mTextHolder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    DrawUtils::setWidgetColorBackground(this, background);
    DrawUtils::setWidgetColorText(mTextHolder, text);

    mLabel->setWordWrap(true);
    mLabel->setMargin(0);
    mLabel->setTextFormat(Qt::RichText);
    mLabel->setAlignment(Qt::AlignTop | Qt::AlignRight);
    mLabel->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    layout->addWidget(mLabel);

    // Layouts ask heightForWidth() only when the size policy carries this flag, so the override
    // alone would not be enough.
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    updateGui();
}

void TarvelloBrandWidget::updateGui()
{
    QString text = CoreApplicationUtils::friendLyApplicationCompleteVersion() + "\n";
    if (mDisplayBuild)
        text += tr("build : %1").arg(CoreApplicationUtils::applicationRevision()) + "\n";
    // The label shows rich text, where a plain line feed counts as white space, so the breaks must
    // become tags.
    text.replace("\n", "<br>");
    mLabel->setText(text);
    update();
}

void TarvelloBrandWidget::setDisplay_BUILD_NUMBER(bool on)
{
    mDisplayBuild = on;
    updateGui();
}

// Fills columns 0 and 1 of the row; the value beside them is left to the caller.
void TarvelloBrandWidget::addLabel(QGridLayout* grid, int row, const QString& text)
{
    auto* name = new QLabel(text, this);
    QFont font = name->font();
    font.setBold(true);
    name->setFont(font);
    grid->addWidget(name, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(new QLabel(QStringLiteral(" : "), this), row, 1, Qt::AlignCenter);
}

int TarvelloBrandWidget::heightForWidth(int width) const
{
    // A width of 1000 gives a height of 450.
    return static_cast<int>(width * 0.45);
}

bool TarvelloBrandWidget::hasHeightForWidth() const
{
    return true;
}

void TarvelloBrandWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!mLogo.isNull())
        painter.drawPixmap(mLogoRect, mLogo);
}

void TarvelloBrandWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    // The text grows with the widget: a width of 809 gives 24 pixels.
    DrawUtils::setWidgetTextPixelSize(mTextHolder, qRound(1.2 * w / 40.45));

    // The huge height bound leaves the width as the only limit, so the logo spans the widget and
    // keeps its proportions.
    mLogoRect = QRect(QPoint(0, 0), mLogo.size().scaled(QSize(w, 99999), Qt::KeepAspectRatio));
    mLogoRect.moveCenter(rect().center());
    mLogoRect.moveTop(rect().top());

    QRect textRect(0, 0, mLogoRect.width() / 2, mLogoRect.height() / 2);
    // At a width of 1000 the text ends 72 pixels before the logo's right edge and starts 75 pixels
    // above its bottom.
    textRect.moveRight(mLogoRect.right() - qRound(w * 0.072));
    textRect.moveTop(mLogoRect.bottom() - qRound(w * 0.075));
    mTextHolder->setGeometry(textRect);
}
