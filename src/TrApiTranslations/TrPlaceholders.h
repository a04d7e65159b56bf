#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

// The placeholders a translation must give back unchanged: Qt's always (%n, %Ln, %1-%99,
// %L1-%L99), and those of the syntaxes the message's format flags declare, read as gettext
// reads them. One place finds them, both for protecting them from the service and for
// checking its answer.
class TrPlaceholders {
public:
    enum Syntax {
        SYNTAX_QT = 0x1,
        SYNTAX_C = 0x2, // "c-format", the <PRI...> macros included
        SYNTAX_PYTHON = 0x4, // "python-format"
        SYNTAX_PYTHON_BRACE = 0x8, // "python-brace-format"
        // A flag declares a syntax not read here ("sh-format", "javascript-format"...): the
        // text may hold placeholders that are not found.
        SYNTAX_UNREAD = 0x100,
    };
    Q_DECLARE_FLAGS(Syntaxes, Syntax)

    struct Match {
        int position = 0;
        int length = 0;
    };

    // Qt's, plus the syntaxes the flags declare ("no-c-format" and the like declare none).
    static Syntaxes syntaxesOf(const QStringList& formatFlags);
    // Left to right, each the longest form any of the syntaxes reads at its '%' or brace.
    // Escapes ("%%", "{{", "}}") are found too: the answer must give them back as well.
    static QList<Match> find(const QString& text, Syntaxes syntaxes);
    // The placeholders of the text, sorted: two texts hold the same ones when these are equal.
    static QStringList list(const QString& text, Syntaxes syntaxes);
    static bool samePlaceholders(const QString& sent, const QString& answer, Syntaxes syntaxes);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TrPlaceholders::Syntaxes)
