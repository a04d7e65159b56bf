/*
 * Reads an SVG text once, keeps it unchanged in mSource, and on each updateDatas() recolours a
 * copy and loads that into the widget. Starting from the kept text matters because the black fill
 * is gone from a copy once it has been replaced. While the palette is followed, its text colour is
 * read only when updateDatas() runs.
 */
#include "LoaderWidget.h"

#include "ColorUtils.h"
#include "FileUtils.h"
#include "LogUtils.h"

LoaderWidget::LoaderWidget(QWidget* parent, LoaderWidget::Type type, int size)
    : QSvgWidget(parent)
{
    mSource = FileUtils::readFileContent(resourcePath(type), false);
    updateDatas();
    if (size > 0) {
        setFixedSize(size, size);
    }
}

QString LoaderWidget::resourcePath(LoaderWidget::Type type)
{
    if (type == ChasingArrows) {
        return ":/guiutils/loader/chasing_arrows.svg";
    }
    return ":/guiutils/loader/spinning_line.svg";
}

void LoaderWidget::setColor(const QColor& color)
{
    mUsePalette = false;
    mColor = color;
    updateDatas();
}

void LoaderWidget::updateDatas()
{
    QByteArray svg = mSource;
    QColor color = mUsePalette ? palette().color(QPalette::Text) : mColor;

    const QString black = "fill=\"#000000\"";
    QString replacement;
    if (color.alphaF() < 1.0) {
        const double alpha = color.alphaF();
        color.setAlphaF(1.0);
        // The alpha goes into an attribute of its own: 128 out of 255 is written as fill-opacity
        // 0.501961.
        replacement
            = QString("fill=\"%1\" fill-opacity=\"%2\"")
                  .arg(ColorUtils::colorToCss(color, false), QString::number(alpha, 'g', 6));
    } else {
        replacement = QString("fill=\"%1\"").arg(ColorUtils::colorToCss(color, false));
    }
    if (!svg.contains(black.toLatin1())) {
        LOG_WARN_DEV << "LoaderWidget svg ne contient pas " << black << "  len=" << svg.size();
    }
    svg.replace(black.toLatin1(), replacement.toLatin1());
    load(svg);
}
