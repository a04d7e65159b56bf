/*
 * Builds the about box once in the constructor and paints the icon itself. The icon label holds no
 * pixmap: it only reserves space in the layout, and paintEvent() reads its position to know where
 * to draw. The icon size must therefore be known before the label is created.
 */
#include "TextDialogs/AboutDialog.h"

#include "CoreApplicationUtils.h"
#include "DrawUtils.h"
#include "LocalisationTools.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent)
    : Dialog(parent)
{
    setWindowTitle(QString());
    setFixedSize(300, 200);

    const QPixmap loaded(CoreApplicationUtils::iconApplication());
    // Fits the icon in a 70 x 70 box with its proportions kept: 256 x 128 becomes 70 x 35. An icon
    // that failed to load has size 0 x 0, for which scaled() returns the full 70 x 70, so the
    // space stays reserved.
    mIconSize = loaded.size().scaled(mIconBoxSide, mIconBoxSide, Qt::KeepAspectRatio);
    if (!loaded.isNull()) {
        // Twice the display size: the 70 x 35 icon is stored as 140 x 70 and shrunk again when
        // drawn.
        mIconPixmap = loaded.scaled(mIconSize * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 20);
    // This stretch and the one after the icon share the free height, which centres the icon above
    // the text.
    layout->addStretch();

    mIconLabel = new QLabel(this);
    mIconLabel->setObjectName(QStringLiteral("label_icon"));
    mIconLabel->setFixedSize(mIconSize);
    layout->addWidget(mIconLabel, 0, Qt::AlignHCenter);
    layout->addStretch();

    auto* name = new QLabel(CoreApplicationUtils::applicationGuiName(), this);
    name->setObjectName(QStringLiteral("label_name"));
    QFont nameFont = name->font();
    nameFont.setPixelSize(14);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);

    QFont smallFont = font();
    smallFont.setPixelSize(12);

    QString versionText = QStringLiteral("Version <b>")
        + CoreApplicationUtils::friendLyApplicationCompleteVersion() + QStringLiteral("</b>");
    const QString revision = CoreApplicationUtils::applicationRevision();
    // Without a revision the brackets are left out too; with one the line reads like "Version 1.2
    // (abc)".
    if (!revision.isEmpty()) {
        versionText += QStringLiteral(" (") + revision + QLatin1Char(')');
    }
    auto* version = new QLabel(versionText, this);
    version->setObjectName(QStringLiteral("label_version"));
    // Needed for the bold tags around the version number.
    version->setTextFormat(Qt::RichText);
    version->setFont(smallFont);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);

    auto* notice = new QLabel(QStringLiteral("© %1 %2\n")
                                  .arg(applicationYear())
                                  .arg(CoreApplicationUtils::applicationCompanyName())
            + tr("All rights reserved."),
        this);
    notice->setObjectName(QStringLiteral("label_notice"));
    notice->setFont(smallFont);
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);

    fixCenterPositionIfParentIsNotVisible();
}

int AboutDialog::applicationYear()
{
    // A constant, so the year in the notice does not follow the clock.
    return 2021;
}

QString AboutDialog::titleAction()
{
    return LocalisationTools::trQtMessages(LocalisationTools::QtAbout);
}

QPixmap AboutDialog::iconPixmap() const
{
    return mIconPixmap;
}

QSize AboutDialog::iconDisplaySize() const
{
    return mIconSize;
}

void AboutDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the icon ends up on top of whatever it draws.
    Dialog::paintEvent(event);
    if (mIconPixmap.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QRect target = mIconLabel->geometry();
    // Takes the height from the label but centres on the dialog's own width.
    target.moveCenter(QPoint(rect().center().x(), mIconLabel->geometry().center().y()));
    // Scales the double-size pixmap into the label-sized rectangle; on a screen with a pixel ratio
    // of 2, that is one image pixel per screen pixel.
    painter.drawPixmap(target, mIconPixmap);
}
