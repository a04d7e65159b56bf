/*
 * Turns the styled items into one HTML string and uses a temporary text document to measure or
 * paint it. Setting the width measures at once; after a change to the items or the alignment,
 * prepare must run again before the height is read, whereas drawing builds the HTML afresh.
 */
#include "panels/BlocHtmlContainer.h"

#include "ColorUtils.h"
#include "HTMLUtils.h"

#include <QPainter>
#include <QTextDocument>

namespace {

// Shared by measuring and drawing, so both wrap the text at the same width.
void layOut(QTextDocument& document, const QString& html, int width)
{
    document.setHtml(html);
    document.setTextWidth(width);
}

} // namespace

void BlocHtmlContainer::setWidth(int width)
{
    mWidth = width;
    prepare();
}

void BlocHtmlContainer::prepare()
{
    QTextDocument document;
    layOut(document, html(), mWidth);
    mHeight = static_cast<int>(document.size().height());
}

QString BlocHtmlContainer::html() const
{
    QString align;
    if (alignment & Qt::AlignHCenter)
        align += QStringLiteral("center");
    if (alignment & Qt::AlignLeft)
        align += QStringLiteral("left");
    if (alignment & Qt::AlignRight)
        align += QStringLiteral("right");

    QString out = QStringLiteral("<p align=") + align + QStringLiteral(" >");
    for (const BlocHtmlItem& item : items) {
        out += QStringLiteral("<div style='font-size:%1px;color:%2;background-color:%3;")
                   .arg(item.fontSize)
                   .arg(ColorUtils::colorToCss(item.textColor),
                       ColorUtils::colorToCss(item.backgroundColor));
        out += QStringLiteral("'>");
        QString text = item.text;
        // Break tags become newlines before the tag removal and are restored after it, so that
        // they are not removed with the other tags.
        text.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
        text = HTMLUtils::textWithoutHtmlTags(text, false, false);
        text.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
        out += QStringLiteral("<div style='margin-bottom:4px;'>") + text
            + QStringLiteral("</div></div>");
    }
    out += QStringLiteral("</p>");
    return out;
}

void BlocHtmlContainer::draw(const QPoint& point, QPainter* painter)
{
    if (!painter)
        return;
    QTextDocument document;
    layOut(document, html(), mWidth);
    painter->translate(point);
    document.drawContents(painter);
    // Undoes the shift, so the caller's painter keeps its own origin.
    painter->translate(-point);
}
