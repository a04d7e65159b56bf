#include "TrPlaceholders.h"

#include <QRegularExpression>

namespace {

// %1..%99 (QString::arg reads at most two digits), their localised %L forms, and %n, %Ln.
const QRegularExpression& qtForm()
{
    static const QRegularExpression form(QStringLiteral("%L?(?:n|[1-9][0-9]?)"));
    return form;
}

// printf: %%, or an optional argument number, flags, width, precision, length and a
// conversion (%s, %d, %1$s, %-5.2f, %*d, %lld ...).
const QRegularExpression& cForm()
{
    static const QRegularExpression form(
        QStringLiteral("%(?:%|(?:[1-9][0-9]*\\$)?[-+ #0']*(?:[0-9]+|\\*(?:[1-9][0-9]*\\$)?)?"
                       "(?:\\.(?:[0-9]+|\\*(?:[1-9][0-9]*\\$)?))?(?:hh|h|ll|l|L|q|j|z|Z|t)?"
                       "[diouxXeEfFgGaAcspnCS])"));
    return form;
}

// Python's % operator: %%, or an optional mapping key, flags, width, precision, length and a
// conversion (%s, %(name)s, %-5.2f, %r ...).
const QRegularExpression& pythonForm()
{
    static const QRegularExpression form(
        QStringLiteral("%(?:%|(?:\\([^)]*\\))?[-#0 +]*(?:[0-9]+|\\*)?(?:\\.(?:[0-9]+|\\*))?"
                       "[hlL]?[diouxXeEfFgGcrsa])"));
    return form;
}

int matchedLength(const QRegularExpression& form, const QString& text, int position)
{
    const QRegularExpressionMatch match = form.match(
        text, position, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
    return match.hasMatch() ? match.capturedLength() : 0;
}

} // namespace

TrPlaceholders::Syntaxes TrPlaceholders::syntaxesOf(const QStringList& formatFlags)
{
    Syntaxes syntaxes = SYNTAX_QT;
    for (const QString& flag : formatFlags) {
        const QString word = flag.trimmed();
        if (word == QLatin1String("c-format")) {
            syntaxes |= SYNTAX_C;
        } else if (word == QLatin1String("python-format")) {
            syntaxes |= SYNTAX_PYTHON;
        }
    }
    return syntaxes;
}

QList<TrPlaceholders::Match> TrPlaceholders::find(const QString& text, Syntaxes syntaxes)
{
    QList<Match> found;
    int position = text.indexOf(QLatin1Char('%'));
    while (position >= 0) {
        int length = 0;
        if (syntaxes.testFlag(SYNTAX_QT)) {
            length = qMax(length, matchedLength(qtForm(), text, position));
        }
        if (syntaxes.testFlag(SYNTAX_C)) {
            length = qMax(length, matchedLength(cForm(), text, position));
        }
        if (syntaxes.testFlag(SYNTAX_PYTHON)) {
            length = qMax(length, matchedLength(pythonForm(), text, position));
        }
        if (length > 0) {
            Match match;
            match.position = position;
            match.length = length;
            found.append(match);
        }
        position = text.indexOf(QLatin1Char('%'), position + qMax(length, 1));
    }
    return found;
}

QStringList TrPlaceholders::list(const QString& text, Syntaxes syntaxes)
{
    QStringList placeholders;
    for (const Match& match : find(text, syntaxes)) {
        placeholders.append(text.mid(match.position, match.length));
    }
    placeholders.sort();
    return placeholders;
}

bool TrPlaceholders::samePlaceholders(const QString& sent, const QString& answer, Syntaxes syntaxes)
{
    return list(sent, syntaxes) == list(answer, syntaxes);
}
