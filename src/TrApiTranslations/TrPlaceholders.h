#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

// The placeholders a translation must give back unchanged: Qt's always (%n, %Ln, %1-%99,
// %L1-%L99), printf's and Python's where the message's format flags declare them. One place
// finds them, both for protecting them from the service and for checking its answer.
class TrPlaceholders {
public:
    enum Syntax {
        SYNTAX_QT = 0x1,
        SYNTAX_C = 0x2, // "c-format"
        SYNTAX_PYTHON = 0x4, // "python-format"
    };
    Q_DECLARE_FLAGS(Syntaxes, Syntax)

    struct Match {
        int position = 0;
        int length = 0;
    };

    // Qt's, plus the syntaxes the flags declare ("no-c-format" and the like declare none).
    static Syntaxes syntaxesOf(const QStringList& formatFlags);
    // Left to right, each the longest form any of the syntaxes reads at its '%'.
    static QList<Match> find(const QString& text, Syntaxes syntaxes);
    // The placeholders of the text, sorted: two texts hold the same ones when these are equal.
    static QStringList list(const QString& text, Syntaxes syntaxes);
    static bool samePlaceholders(const QString& sent, const QString& answer, Syntaxes syntaxes);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TrPlaceholders::Syntaxes)
