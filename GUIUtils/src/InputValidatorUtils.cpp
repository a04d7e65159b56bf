/*
 * Offers static helpers in three groups: checks on a QLineEdit, questions to the user, and
 * matching a version against a range pattern. A failing line-edit check returns through refuse(),
 * which focuses the edit and yields false, so a dialog can chain checks with && and stop at the
 * first failure. checkRangeVersion() shows no message box: it turns the pattern into a lower and
 * an upper bound, rejects incoherent pairs, then compares the version with them. The class keeps
 * no state between calls.
 */
#include "InputValidatorUtils.h"

#include "LogUtils.h"
#include "MessageBoxQuorv.h"
#include "NetUtils.h"
#include "StringUtils.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSet>

#include <algorithm>

namespace {

// Stands in for an upper bound the pattern does not name, and is the highest value a named bound
// may have.
const QString VERSION_LIMIT = QStringLiteral("9999999");

QString emptyValueMessage()
{
    // A free function has no tr() of its own; calling the class's keeps the text in its
    // translation context.
    return InputValidatorUtils::tr("This value don't be empty !");
}

QString forbiddenValueMessage(const QString& value)
{
    return InputValidatorUtils::tr("Can't use value '%1' !").arg(value);
}

// Every part between dots must consist of digits: "5.1" passes, while "5..1" has an empty part and
// "5.,.1" a comma. An empty version splits into one empty part and fails too.
bool isVersionNumber(const QString& version)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QStringList parts = version.split(QLatin1Char('.'));
    for (const QString& part : parts) {
        if (!digits.match(part.simplified()).hasMatch()) {
            return false;
        }
    }
    return true;
}

bool knownOperator(const QString& op)
{
    static const QStringList known = { "=", "<", ">", "<=", ">=" };
    return known.contains(op);
}

// Splits one side of a range pattern ("5.0.0<=") into its operator and its version.
void splitBound(const QString& side, QString& op, QString& version)
{
    static const QRegularExpression versionCharacters(QStringLiteral("[0-9|\\.]"));
    static const QRegularExpression operatorCharacters(QStringLiteral("[<|>|=]"));
    // Each half is found by deleting the characters of the other: "<6.0.0" gives "<" and "6.0.0".
    // A side without an operator, such as "5", leaves op empty, which knownOperator() refuses
    // later.
    op = QString(side).remove(versionCharacters);
    version = QString(side).remove(operatorCharacters);
    // Only this reversed spelling is accepted; "=>" stays as it is and is refused as unknown.
    if (op == QLatin1String("=<")) {
        op = QStringLiteral("<=");
    }
}

} // namespace

InputValidatorUtils::InputValidatorUtils(QObject* parent)
    : QObject(parent)
{
}

QString InputValidatorUtils::titleMessageBoxErrorValidation()
{
    return tr("Title messagebox Input validation error");
}

// The constant false lets a check report and fail in one return statement. With an empty message
// the edit only gets the focus.
bool InputValidatorUtils::refuse(QLineEdit* edit, const QString& message)
{
    edit->setFocus();
    if (!message.isEmpty()) {
        MessageBoxQuorv::warning(edit, titleMessageBoxErrorValidation(), message, QMessageBox::Ok,
            QMessageBox::NoButton);
    }
    return false;
}

// Tests the raw text, not the simplified one, and needs Acceptable, so input that is merely
// Intermediate fails. An edit without a validator is refused as well.
bool InputValidatorUtils::validateLineEdit(QLineEdit* edit, QString message)
{
    const QValidator* validator = edit->validator();
    if (!validator || validate(validator, edit->text()) != QValidator::Acceptable) {
        return refuse(edit, message);
    }
    return true;
}

// Text made only of blanks counts as empty.
bool InputValidatorUtils::validateNoEmpty(QLineEdit* edit, const QString& message)
{
    if (edit->text().simplified().isEmpty()) {
        return refuse(edit, message.isEmpty() ? emptyValueMessage() : message);
    }
    return true;
}

bool InputValidatorUtils::validateRangeLength(QLineEdit* edit, int minLength, int maxLength)
{
    const QString text = edit->text().simplified();
    if (text.length() >= minLength && text.length() <= maxLength) {
        return true;
    }
    // With a minimum of 1, empty text gets the plainer "empty" message instead of the length
    // range.
    if (minLength == 1 && text.isEmpty()) {
        return refuse(edit, emptyValueMessage());
    }
    return refuse(edit, tr("length have to be between %1 and %2").arg(minLength).arg(maxLength));
}

// Both sides are simplified first, so adding blanks around the old value does not count as a
// change.
bool InputValidatorUtils::validateHaveToBeDifferent(
    QLineEdit* edit, const QString& previous, Qt::CaseSensitivity cs)
{
    if (previous.simplified().compare(edit->text().simplified(), cs) == 0) {
        return refuse(edit, tr("The value '%1' haven't been changed'!").arg(edit->text()));
    }
    return true;
}

bool InputValidatorUtils::refuseForbidden(
    QLineEdit* edit, const std::function<bool(const QString& text)>& forbidden)
{
    const QString text = edit->text().simplified();
    return forbidden(text) ? refuse(edit, forbiddenValueMessage(text)) : true;
}

// The list should hold no empty name, because an empty prefix matches any text that is not empty.
bool InputValidatorUtils::validateForbiddenStartNames(QLineEdit* edit, const QStringList& names)
{
    return refuseForbidden(edit, [&names](const QString& text) {
        return std::any_of(names.cbegin(), names.cend(),
            [&text](const QString& name) { return text.startsWith(name, Qt::CaseInsensitive); });
    });
}

bool InputValidatorUtils::validateForbiddenNames(QLineEdit* edit, const QStringList& names)
{
    return refuseForbidden(
        edit, [&names](const QString& text) { return names.contains(text, Qt::CaseInsensitive); });
}

bool InputValidatorUtils::validateForbiddenContainsString(QLineEdit* edit, const QStringList& parts)
{
    return refuseForbidden(edit, [&parts](const QString& text) {
        return std::any_of(parts.cbegin(), parts.cend(),
            [&text](const QString& part) { return text.contains(part, Qt::CaseInsensitive); });
    });
}

// Only the edit's text is simplified, so the word must be passed without surrounding or doubled
// blanks. The message shows the reserved word, not the user's spelling of it.
bool InputValidatorUtils::validateReservedWord(QLineEdit* edit, const QString& word)
{
    if (edit->text().simplified().compare(word, Qt::CaseInsensitive) == 0) {
        return refuse(edit, forbiddenValueMessage(word));
    }
    return true;
}

bool InputValidatorUtils::validateNoExists(
    QLineEdit* edit, const QStringList& existing, Qt::CaseSensitivity cs, const QString& message)
{
    QSet<QString> values;
    for (const QString& value : existing) {
        const QString simplified = value.simplified();
        // Empty entries are dropped, so an empty edit never counts as a duplicate;
        // validateNoEmpty() covers that case.
        if (!simplified.isEmpty()) {
            values.insert(simplified);
        }
    }
    const QString text = edit->text().simplified();
    // A set lookup would be case-sensitive, so the entries are compared one by one to honour cs.
    for (const QString& value : qAsConst(values)) {
        if (QString::compare(text, value, cs) == 0) {
            QString shown = message.isEmpty() ? tr("The value '%1' already exists !") : message;
            // A caller's message may lack the placeholder, and arg() would then print a warning.
            if (shown.contains(QLatin1String("%1"))) {
                shown = shown.arg(edit->text());
            }
            return refuse(edit, shown);
        }
    }
    return true;
}

bool InputValidatorUtils::confirmAction(QWidget* parent, bool* cancelled, const QString& message,
    QMessageBox::StandardButton defaultButton)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    // Cancel is offered only to callers that can receive it. The flag is reset first, so it holds
    // a defined value whatever the answer.
    if (cancelled) {
        *cancelled = false;
        buttons |= QMessageBox::Cancel;
    }
    const QMessageBox::StandardButton answer = MessageBoxQuorv::question(
        parent, tr("Title messagebox confirm action"), message, buttons, defaultButton);
    if (cancelled && answer == QMessageBox::Cancel) {
        *cancelled = true;
    }
    // No and Cancel both give false; only the flag tells them apart.
    return answer == QMessageBox::Yes;
}

bool InputValidatorUtils::confirmSavingElement(QWidget* parent, const QString& message)
{
    const QString text = message.isEmpty() ? tr("Do you want to save modifications ?") : message;
    return MessageBoxQuorv::question(parent, tr("Title messagebox confirm action"), text,
               QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        == QMessageBox::Yes;
}

bool InputValidatorUtils::confirmDeleteElement(
    QWidget* parent, const QString& message, const QString& elementName)
{
    QString text;
    if (!message.isEmpty()) {
        text = message;
        if (!elementName.isEmpty()) {
            // Replaces every "%1" and, unlike arg(), does nothing when the caller's message has
            // none.
            text.replace(QLatin1String("%1"), elementName);
        }
    } else if (elementName.isEmpty()) {
        text = tr("Do you want to remove this element ?");
    } else {
        text = tr("Do you want to remove element '%1' ?").arg(elementName);
    }
    // No is the default button, so pressing Enter at once does not delete.
    return confirmAction(parent, nullptr, text, QMessageBox::No);
}

QValidator::State InputValidatorUtils::validate(const QValidator* validator, const QString& text)
{
    // QValidator::validate() takes both arguments by non-const reference and may change them, so
    // it works on copies.
    QString copy = text;
    int position = 0;
    return validator->validate(copy, position);
}

// Six to fifteen letters, digits or underscores. A shorter entry such as "abc" is only
// Intermediate, so it can be typed but fails validateLineEdit().
QRegularExpressionValidator* InputValidatorUtils::classicPasswordValidator(QObject* parent)
{
    return new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[A-Za-z0-9_]{6,15}$")), parent);
}

QRegularExpressionValidator* InputValidatorUtils::emailValidator(QObject* parent)
{
    return new QRegularExpressionValidator(NetUtils::emailAddressRx(), parent);
}

QRegularExpressionValidator* InputValidatorUtils::emailMultiValidator(QObject* parent)
{
    return new QRegularExpressionValidator(NetUtils::emailAddressMultiRx(), parent);
}

QRegularExpressionValidator* InputValidatorUtils::internetAdressValidator(QObject* parent)
{
    return new QRegularExpressionValidator(NetUtils::webAddressRx(true), parent);
}

QString InputValidatorUtils::messageTypeAValidEmail()
{
    return tr("Type a valid email");
}

int InputValidatorUtils::emailMaxLength()
{
    return NetUtils::MAX_EMAIL_LENTGH;
}

// The version is checked before the pattern, so "5..1" gives VersionInvalid even if the pattern is
// bad too. errorText is optional and has meaning only after a false return, as on success it keeps
// the preset pattern message.
bool InputValidatorUtils::checkRangeVersion(const QString& version, const QString& pattern,
    ComparaisonVersionResult& result, QString* errorText)
{
    const QString current = version.simplified();
    if (!isVersionNumber(current)) {
        result = VersionInvalid;
        if (errorText) {
            *errorText = current.isEmpty()
                ? QStringLiteral("Provided version is empty! ")
                : QStringLiteral("Provided version is invalid! ") + " : " + current;
        }
        return false;
    }

    // Every later failure without a code of its own is an incoherent pattern.
    result = PatternInvalid;
    if (errorText) {
        *errorText = QStringLiteral("Incoherent version pattern !");
    }

    // Case and spacing do not matter: "5.0 <= V < 6" becomes "5.0<=v<6". simplified() turns tabs
    // and line breaks into spaces, which are then removed.
    const QString normalised = pattern.simplified().toLower().remove(QLatin1Char(' '));
    if (normalised.isEmpty() || !normalised.contains(QLatin1Char('v'))) {
        return false;
    }
    static const QRegularExpression invalidCharacters(QStringLiteral("[^0-9|<|>|=|\\.|v]"));
    if (normalised.contains(invalidCharacters)) {
        LOG_DEFAULT << " checkRangeVersion invalid characters !!";
        return false;
    }
    const QStringList sides = normalised.split(QLatin1Char('v'));
    // Exactly one "v" must part the bounds: "v<6.2" gives "" and "<6.2", while a second "v" gives
    // three sides.
    if (sides.count() != 2) {
        return false;
    }
    const QString& left = sides.at(0);
    const QString& right = sides.at(1);

    // An absent side keeps these defaults, so "v<6.2" is read as 0<=v<6.2 and a lone "v" as
    // 0<=v<9999999.
    QString lowerOp = QStringLiteral("<=");
    QString lowerVersion = QStringLiteral("0");
    if (!left.isEmpty()) {
        splitBound(left, lowerOp, lowerVersion);
    }
    QString upperOp = QStringLiteral("<");
    QString upperVersion = VERSION_LIMIT;
    if (!right.isEmpty()) {
        splitBound(right, upperOp, upperVersion);
    }
    // "v>5" names its lower bound on the right.
    if (left.isEmpty() && (upperOp == QLatin1String(">") || upperOp == QLatin1String(">="))) {
        // The operator is mirrored because a lower bound is written to the left of "v": "v>5"
        // becomes 5<v<9999999. Without this the ">" would be refused below as an upper operator.
        lowerOp = upperOp == QLatin1String(">") ? QStringLiteral("<") : QStringLiteral("<=");
        lowerVersion = upperVersion;
        upperVersion = VERSION_LIMIT;
        upperOp = QStringLiteral("<");
    }

    if (!knownOperator(lowerOp)) {
        LOG_DEFAULT << " invalid op1 #0 !";
        return false;
    }
    if (!knownOperator(upperOp)) {
        LOG_DEFAULT << " invalid op2 #0 !";
        return false;
    }
    // An exact version is written on the right only: "v=5.1" is valid, "5.1=v" is not.
    if (lowerOp == QLatin1String("=")) {
        LOG_DEFAULT << " invalid op1 !";
        return false;
    }
    // These are still here only when a left side was given too, as in "0<v>5".
    if (upperOp == QLatin1String(">") || upperOp == QLatin1String(">=")) {
        LOG_DEFAULT << " invalid op2 !";
        return false;
    }

    int order = 0;
    // The return value tells whether the two could be compared, and order tells which is greater.
    // A failure here leaves the preset PatternInvalid.
    if (!StringUtils::compareVersion(lowerVersion, upperVersion, order)) {
        return false;
    }
    // Refuses equal bounds as well as reversed ones: "5<=v<=5" fails like "6.3<v<6.2".
    if (order >= 0) {
        LOG_DEFAULT << " v1 >= v2 > ";
        return false;
    }
    if (!StringUtils::compareVersion(lowerVersion, VERSION_LIMIT, order) || order > 0) {
        LOG_DEFAULT << QStringLiteral(" checkRangeVersion v1 > ") + VERSION_LIMIT;
        return false;
    }
    // Equality has to pass, because the limit itself is the default upper bound.
    if (!StringUtils::compareVersion(upperVersion, VERSION_LIMIT, order) || order > 0) {
        LOG_DEFAULT << QStringLiteral(" checkRangeVersion v2 > ") + VERSION_LIMIT;
        return false;
    }

    // A version beyond one bound: the failure's code and its text, naming the bound.
    const auto outOfBound = [&result, errorText](ComparaisonVersionResult code, const char* failure,
                                const QString& op, const char* strictRule,
                                const char* inclusiveRule, const QString& bound) {
        // Replaces the preset PatternInvalid, since the pattern has passed its checks by now.
        result = code;
        if (errorText) {
            // The operator only selects the wording of the message here.
            const char* rule = op == QLatin1String("<") ? strictRule : inclusiveRule;
            *errorText = QLatin1String(failure) + ", " + QString::fromLatin1(rule).arg(bound);
        }
        return false;
    };
    const bool lowerBounded = lowerOp == QLatin1String("<") || lowerOp == QLatin1String("<=");
    // The bound comes first, so a positive order means it lies above the version: "v>6" with 5.1
    // gives VersionTooOld.
    if (lowerBounded && StringUtils::compareVersion(lowerVersion, current, order) && order > 0) {
        return outOfBound(VersionTooOld, "Too old version", lowerOp,
            "version have to be superior to %1", "version have to be superior or equals to %1",
            lowerVersion);
    }
    const bool upperBounded = upperOp == QLatin1String("<") || upperOp == QLatin1String("<=");
    // Here the version comes first, so a positive order means it lies above the bound: 8.1 against
    // "v<6.2" gives VersionTooRecent.
    if (upperBounded && StringUtils::compareVersion(current, upperVersion, order) && order > 0) {
        return outOfBound(VersionTooRecent, "Too recent version", upperOp,
            "version have to be inferior to %1", "version have to be inferior or equals to %1",
            upperVersion);
    }
    // "v=5.1" keeps the default lower bound 0 and has 5.1 as its upper version, so 5.2 passes the
    // checks above and ends here as VersionNotExact.
    if (upperOp == QLatin1String("=") && StringUtils::compareVersion(current, upperVersion, order)
        && order != 0) {
        result = VersionNotExact;
        if (errorText) {
            *errorText = QStringLiteral("Version have to be %1").arg(upperVersion);
        }
        return false;
    }
    result = VersionInRange;
    return true;
}

bool InputValidatorUtils::testUnitCheckRangeVersion(
    const QString& version, const QString& pattern, const ComparaisonVersionResult& expected)
{
    ComparaisonVersionResult result = VersionInRange;
    const bool inRange = checkRangeVersion(version, pattern, result, nullptr);
    if (result != expected) {
        LOG_ERROR << "testUnitCheckRangeVersion #2 " << version << pattern << "result "
                  << int(result) << int(expected);
        return false;
    }
    // The return value and the code must agree: true is valid only with VersionInRange, even when
    // the code is the expected one.
    if (inRange && result != VersionInRange) {
        LOG_ERROR << "testUnitCheckRangeVersion " << version << pattern;
        return false;
    }
    return true;
}

bool InputValidatorUtils::testUnitairesCheckRangeVersion()
{
    struct Case {
        const char* version;
        const char* pattern;
        ComparaisonVersionResult expected;
    };
    // The rows produce every result code at least once. The fourth also compares versions of
    // different lengths, 5.1 against 5.1.0.1.
    static const Case cases[] = {
        { "5.1", "5.0.0<=v<6.0.0", VersionInRange },
        { "5.1", "v>5", VersionInRange },
        { "5.1", "v=5.1", VersionInRange },
        { "5.1", "2.4.0.0<v<=5.1.0.1", VersionInRange },
        { "5.1", "0<v>5", PatternInvalid },
        { "5.1", "2=<<v>5", PatternInvalid },
        { "5.1", "6.3<v<6.2", PatternInvalid },
        { "5..1", "v<6.2", VersionInvalid },
        { "5.,.1", "v<6.2", VersionInvalid },
        { "   ", "v<6.2", VersionInvalid },
        { "5.1", "v>6", VersionTooOld },
        { "8.1", "v<6.2", VersionTooRecent },
        { "5.2", "v=5.1", VersionNotExact },
    };
    // Stops at the first mismatch, which testUnitCheckRangeVersion() has already logged.
    for (const Case& c : cases) {
        if (!testUnitCheckRangeVersion(
                QString::fromLatin1(c.version), QString::fromLatin1(c.pattern), c.expected)) {
            return false;
        }
    }
    LOG_DEFAULT << "testUnitairesCheckRangeVersion OK";
    return true;
}
