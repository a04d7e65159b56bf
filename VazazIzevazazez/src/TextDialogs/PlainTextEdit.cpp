/*
 * Each text change runs through one slot that trims the document to the length limit and then
 * emits modified(), so listeners see text already within the limit. A separate static helper gives
 * a widget a fixed-pitch font with matching tab stops.
 */
#include "TextDialogs/PlainTextEdit.h"

#include <QFontMetrics>
#include <QTextCursor>
#include <QTextEdit>

PlainTextEdit::PlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &PlainTextEdit::onTextChanged);
}

void PlainTextEdit::setMaxLength(int maximum)
{
    mMaxChar = maximum;
}

int PlainTextEdit::maxChar() const
{
    return mMaxChar;
}

QSize PlainTextEdit::sizeHint() const
{
    return QSize(minimumSizeHint().width(), 20);
}

void PlainTextEdit::onTextChanged()
{
    // Cutting changes the text again; that inner change is part of this one.
    if (mCutting) {
        return;
    }
    const QString text = toPlainText();
    if (mMaxChar >= 0 && text.size() > mMaxChar) {
        // With a limit of 5 and a pair at positions 4 and 5, at(4) is the high half, so keep drops
        // to 4 and the pair goes whole.
        int keep = mMaxChar;
        // Never leave half of a surrogate pair behind.
        if (keep > 0 && text.at(keep - 1).isHighSurrogate()) {
            --keep;
        }
        mCutting = true;
        QTextCursor cursor(document());
        cursor.setPosition(keep);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        mCutting = false;
        moveCursor(QTextCursor::End);
    }
    emit modified();
}

void PlainTextEdit::makeCodingPlainText(QWidget* widget)
{
    if (!widget) {
        return;
    }
    QFont font = widget->font();
    font.setFamily(QStringLiteral("Courier"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // Tab stops are set in pixels, so they are measured from the new font: four spaces wide.
    const qreal tab = 4 * QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setTabStopDistance(tab);
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        rich->setTabStopDistance(tab);
    }
    widget->setFont(font);
}
