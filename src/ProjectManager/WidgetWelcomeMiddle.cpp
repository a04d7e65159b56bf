/*
 * Paints the middle band behind the logo and the project list: a shadow at the top, a line at the
 * bottom, the version, and the application name only while the dialog reports no project. The
 * geometry helpers are static and work from the band rectangle alone.
 */
#include "ProjectManager/WidgetWelcomeMiddle.h"

#include "ProjectManager/ProjectManagerDialog.h"

#include "CoreApplicationUtils.h"
#include "DrawUtils.h"
#include "theme/ThemeApplication.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
const QColor SHADE("#302f2f");
const int SHADOW_HEIGHT = 20;

QFont thinFont(const QFont& base, int pixelSize)
{
    QFont font = base;
    font.setFamily(QStringLiteral("Open Sans"));
    font.setWeight(0);
    font.setPixelSize(pixelSize);
    return font;
}
} // namespace

WidgetWelcomeMiddle::WidgetWelcomeMiddle(ProjectManagerDialog* dialog)
    : QWidget(dialog)
    , mDialog(dialog)
{
    DrawUtils::setWidgetColorBackground(
        this, ThemeApplication::color(ThemeApplication::COLOR_LIST_BACKGROUND));
}

QRect WidgetWelcomeMiddle::titleRect(const QRect& band)
{
    return QRect(band.left(), 45, band.width(), 40);
}

QRect WidgetWelcomeMiddle::versionRect(const QRect& band)
{
    QRect area(0, 0, 200, 20);
    // For a band 700 wide at the origin the top right is (699, 0), so the box ends at x 689,
    // starts at x 490 and covers y 10 to 29.
    area.moveTopRight(band.topRight() + QPoint(-10, 10));
    return area;
}

QString WidgetWelcomeMiddle::versionText()
{
    return CoreApplicationUtils::applicationGuiName() + QStringLiteral(" : ")
        + QStringLiteral("v%1").arg(CoreApplicationUtils::applicationVersion());
}

void WidgetWelcomeMiddle::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const QRect band = rect();
    QPainter painter(this);

    QLinearGradient shadow(band.topLeft(), QPointF(band.left(), band.top() + SHADOW_HEIGHT));
    shadow.setColorAt(0, SHADE);
    shadow.setColorAt(1, Qt::transparent);
    painter.fillRect(
        QRect(band.left(), band.top(), band.width(), SHADOW_HEIGHT + 1), QBrush(shadow));

    painter.setPen(SHADE);
    painter.drawLine(band.bottomLeft(), band.bottomRight());

    painter.setPen(Qt::white);
    // The folder is scanned again at each paint, so the title follows the folder's content without
    // any state kept here.
    if (mDialog && !mDialog->hasRecentProjects()) {
        painter.setFont(thinFont(painter.font(), 30));
        painter.drawText(
            titleRect(band), Qt::AlignCenter, CoreApplicationUtils::applicationGuiName());
    }
    painter.setFont(thinFont(painter.font(), 15));
    painter.drawText(versionRect(band), Qt::AlignRight | Qt::AlignVCenter, versionText());
}
