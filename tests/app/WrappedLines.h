#pragma once

#include "widgets/WrappingLabel.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QTextBoundaryFinder>

// Whether a wrapping label shows its text whole, as a user reads it on screen.
namespace WrappedLines {

// A piece of a label's text as a user reads it: without the break marks and the blanks
// around it.
inline QString ink(const QString& piece)
{
    return QString(piece).remove(QChar(0x200B)).trimmed();
}

// Every reason why the lines a wrapped label paints do not show its text whole: a line lost,
// wider than the label or below its bottom, or a break inside a run that would fit a line of
// its own.
inline QStringList problems(WrappingLabel* label, const QString& name)
{
    QStringList problems;
    const QString text = label->text();
    const QStringList lines = label->shownLines();
    const QFontMetrics metrics = label->fontMetrics();
    if (lines.join(QString()) != text)
        problems << name + " loses text between its lines";
    if ((lines.size() - 1) * metrics.lineSpacing() + metrics.height() > label->height())
        problems << name
                + QStringLiteral(" is cut at its bottom: %1 lines in %2 pixels")
                      .arg(lines.size())
                      .arg(label->height());
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int end = 0;
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(ink(line)) > label->width())
            problems << name + QStringLiteral(" has \"%1\" wider than its line").arg(ink(line));
        end += line.size();
        // Blanks break a line even where Unicode keeps the next mark with the word ("one !").
        breaks.setPosition(end);
        if (end >= text.size() || breaks.isAtBoundary() || text.at(end - 1).isSpace())
            continue;
        const int from = breaks.toPreviousBoundary();
        breaks.setPosition(end);
        const QString run = ink(text.mid(from, breaks.toNextBoundary() - from));
        if (metrics.horizontalAdvance(run) <= label->width())
            problems << name + QStringLiteral(" breaks \"%1\", which fits a line").arg(run);
    }
    return problems;
}

} // namespace WrappedLines
