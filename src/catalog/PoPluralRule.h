#pragma once

#include <QString>
#include <QVector>

// A gettext "Plural-Forms" rule, "nplurals=N; plural=EXPRESSION;", read as gettext reads it:
// C's operators (?: || && == != < <= > >= + - * / % !) on an unsigned count n.
class PoPluralRule {
public:
    // More forms than any language has (Arabic's and Welsh's 6 are the most): a rule that
    // names more does not read, so that nothing is made per form from an outside number.
    static constexpr int MAX_COUNT = 16;

    PoPluralRule() = default;
    explicit PoPluralRule(const QString& rule);

    // nplurals; 0 when the rule names none, or more than MAX_COUNT.
    int count() const { return mCount; }
    // Whether the rule names more than MAX_COUNT, in however many digits.
    bool countTooLarge() const { return mCountTooLarge; }
    // Whether the expression reads; a rule may name its count without one that does.
    bool hasExpression() const { return mRoot >= 0; }
    // The form the expression gives n; -1 when it does not read, divides by zero or gives a
    // form at or beyond count().
    int formFor(quint64 n) const;
    // Whether n is the only count below 1000 whose form is its form (English's "one" in
    // German or Polish; not in Russian, where 21 and 31 share it).
    bool selectsAlone(quint64 n) const;

    // One operation of the expression, over the nodes its operands name.
    struct Node {
        char op = 0;
        quint64 value = 0;
        int operands[3] = { -1, -1, -1 };
    };

private:
    bool evaluate(int node, quint64 n, quint64* value) const;

    int mCount = 0;
    bool mCountTooLarge = false;
    QVector<Node> mNodes;
    int mRoot = -1;
};
