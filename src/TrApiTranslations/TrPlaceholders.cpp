#include "TrPlaceholders.h"

#include <QRegularExpression>

namespace {

// %1..%99 (QString::arg reads at most two digits), their localised %L forms, and %n, %Ln.
const QRegularExpression& qtForm()
{
    static const QRegularExpression form(QStringLiteral("%L?(?:n|[1-9][0-9]?)"));
    return form;
}

// printf: %%, or an optional argument number, flags (glibc's I included), width, precision,
// and a length with a conversion (%s, %d, %1$s, %-5.2f, %*d, %lld ...) or one of C99's
// <inttypes.h> macros as gettext writes them (%<PRIuMAX>, %5<PRId64>).
const QRegularExpression& cForm()
{
    static const QRegularExpression form(
        QStringLiteral("%(?:%|(?:[1-9][0-9]*\\$)?[-+ #0'I]*(?:[0-9]+|\\*(?:[1-9][0-9]*\\$)?)?"
                       "(?:\\.(?:[0-9]+|\\*(?:[1-9][0-9]*\\$)?))?"
                       "(?:(?:hh|h|ll|l|L|q|j|z|Z|t)?[diouxXeEfFgGaAcspnCS]"
                       "|<PRI[diouxX](?:(?:LEAST|FAST)?(?:8|16|32|64)|MAX|PTR)>))"));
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

// str.format: a field ({name}, {0}, {} numbered by Python, {name.attr}, {name[0]}), an
// optional conversion (!r, !s, !a) and what follows a colon, which may hold fields of its own
// ({0:>{1}}).
const QRegularExpression& braceForm()
{
    static const QString field
        = QStringLiteral("(?:[A-Za-z_][A-Za-z0-9_]*|[0-9]+)?"
                         "(?:\\.[A-Za-z_][A-Za-z0-9_]*|\\[(?:[A-Za-z_][A-Za-z0-9_]*|[0-9]+)\\])*");
    static const QRegularExpression form(
        QStringLiteral("\\{%1(?:![rsa])?(?::(?:[^{}]|\\{%1(?:![rsa])?\\})*)?\\}").arg(field));
    return form;
}

int matchedLength(const QRegularExpression& form, const QString& text, int position)
{
    const QRegularExpressionMatch match = form.match(
        text, position, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
    return match.hasMatch() ? match.capturedLength() : 0;
}

int lengthAt(const QString& text, int position, TrPlaceholders::Syntaxes syntaxes)
{
    const QChar c = text.at(position);
    if (c == QLatin1Char('%')) {
        int length = 0;
        if (syntaxes.testFlag(TrPlaceholders::SYNTAX_QT)) {
            length = qMax(length, matchedLength(qtForm(), text, position));
        }
        if (syntaxes.testFlag(TrPlaceholders::SYNTAX_C)) {
            length = qMax(length, matchedLength(cForm(), text, position));
        }
        if (syntaxes.testFlag(TrPlaceholders::SYNTAX_PYTHON)) {
            length = qMax(length, matchedLength(pythonForm(), text, position));
        }
        return length;
    }
    if (!syntaxes.testFlag(TrPlaceholders::SYNTAX_PYTHON_BRACE)
        || (c != QLatin1Char('{') && c != QLatin1Char('}'))) {
        return 0;
    }
    // A doubled brace is a literal one; a lone '}' is no field.
    if (position + 1 < text.size() && text.at(position + 1) == c) {
        return 2;
    }
    return c == QLatin1Char('{') ? matchedLength(braceForm(), text, position) : 0;
}

} // namespace

TrPlaceholders::Syntaxes TrPlaceholders::syntaxesOf(const QStringList& formatFlags)
{
    static const QLatin1String suffix("-format");
    static const QLatin1String possible("possible-");
    Syntaxes syntaxes = SYNTAX_QT;
    for (const QString& flag : formatFlags) {
        QString word = flag.trimmed();
        // gettext checks "possible-" as it checks the flag itself, and neither "no-" nor
        // "impossible-".
        if (!word.endsWith(suffix) || word.startsWith(QLatin1String("no-"))
            || word.startsWith(QLatin1String("impossible-"))) {
            continue;
        }
        if (word.startsWith(possible)) {
            word = word.mid(possible.size());
        }
        word.chop(suffix.size());
        if (word == QLatin1String("c")) {
            syntaxes |= SYNTAX_C;
        } else if (word == QLatin1String("python")) {
            syntaxes |= SYNTAX_PYTHON;
        } else if (word == QLatin1String("python-brace")) {
            syntaxes |= SYNTAX_PYTHON_BRACE;
        } else if (word != QLatin1String("qt") && word != QLatin1String("qt-plural")) {
            syntaxes |= SYNTAX_UNREAD;
        }
    }
    return syntaxes;
}

QList<TrPlaceholders::Match> TrPlaceholders::find(const QString& text, Syntaxes syntaxes)
{
    QList<Match> found;
    int position = 0;
    while (position < text.size()) {
        const int length = lengthAt(text, position, syntaxes);
        if (length > 0) {
            Match match;
            match.position = position;
            match.length = length;
            found.append(match);
        }
        position += qMax(length, 1);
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
