/*
 * Parses the plural expression of a gettext rule into a flat array of nodes and evaluates it for a
 * given count. The constructor picks out the count and the expression by regular expression, and
 * ExpressionReader appends operands before the operation that uses them, so nodes refer to one
 * another by index and the root comes last. formFor then walks the tree from mRoot, and
 * selectsAlone builds on formFor. A root of -1 stands for no usable expression, and no node is
 * touched then.
 */
#include "PoPluralRule.h"

#include <QRegularExpression>

namespace {

// Deeper nesting, or longer, than any real rule: a crafted header cannot exhaust the stack.
const int MAX_DEPTH = 64;
// Length bounds what depth does not see: a chain such as n+n+n adds a tree level per operator
// while depth stays the same, and evaluate recurses down it.
const int MAX_LENGTH = 1000;

// Recursive descent over C's precedence levels, building the nodes bottom-up.
class ExpressionReader {
public:
    ExpressionReader(const QString& text, QVector<PoPluralRule::Node>& nodes)
        : mText(text)
        , mNodes(nodes)
    {
    }

    // The root node; -1 when the text is no expression.
    int read()
    {
        const int root = conditional(0);
        skipBlanks();
        // Text left over after a complete expression, as in "n 1", makes the whole read fail.
        return mPos == mText.size() ? root : -1;
    }

private:
    void skipBlanks()
    {
        while (mPos < mText.size() && mText.at(mPos).isSpace()) {
            ++mPos;
        }
    }

    bool take(const char* token)
    {
        skipBlanks();
        const QLatin1String wanted(token);
        if (!mText.midRef(mPos).startsWith(wanted)) {
            return false;
        }
        // "<" must not take the start of "<=", nor "!" that of "!=".
        const int end = mPos + wanted.size();
        if (wanted.size() == 1 && end < mText.size() && mText.at(end) == QLatin1Char('=')
            && QByteArray("<>!=").contains(token[0])) {
            return false;
        }
        mPos = end;
        return true;
    }

    // Returns the new node's index, which the caller keeps as an operand or as the root; an unused
    // operand stays -1.
    int add(char op, int a, int b = -1, int c = -1, quint64 value = 0)
    {
        PoPluralRule::Node node;
        node.op = op;
        node.value = value;
        node.operands[0] = a;
        node.operands[1] = b;
        node.operands[2] = c;
        mNodes.append(node);
        return mNodes.size() - 1;
    }

    int conditional(int depth)
    {
        if (depth > MAX_DEPTH) {
            return -1;
        }
        const int condition = binary(0, depth);
        // Without a "?" this level adds no node: the condition's own index, or its -1, is passed
        // up.
        if (condition < 0 || !take("?")) {
            return condition;
        }
        const int yes = conditional(depth + 1);
        if (yes < 0 || !take(":")) {
            return -1;
        }
        const int no = conditional(depth + 1);
        return no < 0 ? -1 : add('?', condition, yes, no);
    }

    // Levels from the loosest: ||, &&, equality, relation, additive, multiplicative.
    int binary(int level, int depth)
    {
        static const char* const tokens[][4] = { { "||" }, { "&&" }, { "==", "!=" },
            { "<=", ">=", "<", ">" }, { "+", "-" }, { "*", "/", "%" } };
        static const char codes[][4] = { { '|' }, { '&' }, { '=', '!' }, { 'l', 'g', '<', '>' },
            { '+', '-' }, { '*', '/', '%' } };
        if (level == 6) {
            return unary(depth);
        }
        int left = binary(level + 1, depth);
        // Looping rather than recursing on the right makes operators group to the left: 9-3-2
        // becomes (9-3)-2, which is 4, not 8.
        while (left >= 0) {
            int found = -1;
            for (int i = 0; i < 4 && tokens[level][i]; ++i) {
                if (take(tokens[level][i])) {
                    found = i;
                    break;
                }
            }
            if (found < 0) {
                break;
            }
            const int right = binary(level + 1, depth);
            left = right < 0 ? -1 : add(codes[level][found], left, right);
        }
        return left;
    }

    int unary(int depth)
    {
        if (depth > MAX_DEPTH) {
            return -1;
        }
        if (take("!")) {
            const int operand = unary(depth + 1);
            return operand < 0 ? -1 : add('n', operand);
        }
        if (take("(")) {
            const int inner = conditional(depth + 1);
            return inner >= 0 && take(")") ? inner : -1;
        }
        skipBlanks();
        if (mPos < mText.size() && mText.at(mPos) == QLatin1Char('n')) {
            ++mPos;
            return add('v', -1);
        }
        const int start = mPos;
        while (mPos < mText.size() && mText.at(mPos).isDigit()) {
            ++mPos;
        }
        bool ok = false;
        const quint64 value = mText.midRef(start, mPos - start).toULongLong(&ok);
        // An empty run of digits fails to convert, as does a number beyond 64 bits, so a missing
        // operand ends here as -1.
        return ok ? add('#', -1, -1, -1, value) : -1;
    }

    const QString& mText;
    QVector<PoPluralRule::Node>& mNodes;
    int mPos = 0;
};

} // namespace

PoPluralRule::PoPluralRule(const QString& rule)
{
    static const QRegularExpression count(QStringLiteral("nplurals\\s*=\\s*(\\d+)"));
    static const QRegularExpression expression(QStringLiteral("\\bplural\\s*=\\s*([^;]*)"));
    const QRegularExpressionMatch countMatch = count.match(rule);
    if (countMatch.hasMatch()) {
        // Digits alone: the conversion fails only when they overflow.
        bool ok = false;
        const qulonglong named = countMatch.capturedRef(1).toULongLong(&ok);
        mCountTooLarge = !ok || named > qulonglong(MAX_COUNT);
        mCount = mCountTooLarge ? 0 : int(named);
    }
    const QRegularExpressionMatch expressionMatch = expression.match(rule);
    const QString text = expressionMatch.captured(1);
    if (mCount > 0 && expressionMatch.hasMatch() && text.size() <= MAX_LENGTH) {
        mRoot = ExpressionReader(text, mNodes).read();
    }
    // A failed read can leave nodes of its finished parts behind; without a root nothing refers to
    // them.
    if (mRoot < 0) {
        mNodes.clear();
    }
}

int PoPluralRule::formFor(quint64 n) const
{
    quint64 form = 0;
    // With nplurals=2 and plural=n, a count of 1 gives form 1, but 2 gives form 2, which is out of
    // range, so -1.
    if (mRoot < 0 || !evaluate(mRoot, n, &form) || form >= quint64(mCount)) {
        return -1;
    }
    return int(form);
}

bool PoPluralRule::selectsAlone(quint64 n) const
{
    const int form = formFor(n);
    if (form < 0) {
        return false;
    }
    // For plural=n!=1, the count 1 has form 0 and no other count below 1000 shares it, so the
    // answer is true; for 2 it is false as soon as 0 is found to give form 1 too.
    for (quint64 other = 0; other < 1000; ++other) {
        if (other != n && formFor(other) == form) {
            return false;
        }
    }
    return true;
}

bool PoPluralRule::evaluate(int node, quint64 n, quint64* value) const
{
    const Node& at = mNodes.at(node);
    quint64 a = 0;
    quint64 b = 0;
    switch (at.op) {
    case '#':
        *value = at.value;
        return true;
    case 'v':
        *value = n;
        return true;
    case 'n':
        if (!evaluate(at.operands[0], n, &a)) {
            return false;
        }
        *value = !a;
        return true;
    case '?':
        if (!evaluate(at.operands[0], n, &a)) {
            return false;
        }
        // Just the chosen branch is evaluated, so a division by zero in the other one does no
        // harm.
        return evaluate(at.operands[a ? 1 : 2], n, value);
    case '&':
    case '|':
        // Short-circuit, as in C.
        if (!evaluate(at.operands[0], n, &a)) {
            return false;
        }
        // The first operand settles "&&" when it is zero and "||" when it is not: for "||" with a
        // = 3 both sides of the test are false, so the result is 1 and the second operand is
        // skipped.
        if ((at.op == '&') == !a) {
            *value = a ? 1 : 0;
            return true;
        }
        if (!evaluate(at.operands[1], n, &b)) {
            return false;
        }
        *value = b ? 1 : 0;
        return true;
    default:
        break;
    }
    if (!evaluate(at.operands[0], n, &a) || !evaluate(at.operands[1], n, &b)) {
        return false;
    }
    switch (at.op) {
    case '=':
        *value = a == b;
        return true;
    case '!':
        *value = a != b;
        return true;
    case '<':
        *value = a < b;
        return true;
    case '>':
        *value = a > b;
        return true;
    case 'l':
        *value = a <= b;
        return true;
    case 'g':
        *value = a >= b;
        return true;
    case '+':
        *value = a + b;
        return true;
    // Unsigned, so 0 - 1 wraps round to 2^64 - 1; should that end up as the form, formFor rejects
    // it.
    case '-':
        *value = a - b;
        return true;
    case '*':
        *value = a * b;
        return true;
    case '/':
    case '%':
        if (b == 0) {
            return false;
        }
        *value = at.op == '/' ? a / b : a % b;
        return true;
    default:
        return false;
    }
}
