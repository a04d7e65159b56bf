#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QValidator>

#include <functional>

class QLineEdit;
class QRegularExpressionValidator;
class QWidget;

// Checks a dialog runs on its line edits when the user presses OK (a failure focuses the
// edit and explains itself in a warning box), the Yes/No confirmations, ready-made
// validators, and the check of a version against a range pattern such as "5.0.0<=v<6.0.0".
class InputValidatorUtils : public QObject {
    Q_OBJECT

public:
    enum ComparaisonVersionResult {
        VersionInRange = 0,
        VersionInvalid = -1,
        PatternInvalid = -2,
        VersionTooOld = 1,
        VersionTooRecent = 2,
        VersionNotExact = 3,
    };
    Q_ENUM(ComparaisonVersionResult)

    explicit InputValidatorUtils(QObject* parent = nullptr);

    static QString titleMessageBoxErrorValidation();

    // Line-edit checks: true when valid. They look at the simplified text.
    static bool validateLineEdit(QLineEdit* edit, QString message);
    static bool validateNoEmpty(QLineEdit* edit, const QString& message = QString());
    static bool validateRangeLength(QLineEdit* edit, int minLength, int maxLength);
    static bool validateHaveToBeDifferent(
        QLineEdit* edit, const QString& previous, Qt::CaseSensitivity cs = Qt::CaseSensitive);
    static bool validateForbiddenStartNames(QLineEdit* edit, const QStringList& names);
    static bool validateForbiddenNames(QLineEdit* edit, const QStringList& names);
    static bool validateForbiddenContainsString(QLineEdit* edit, const QStringList& parts);
    static bool validateReservedWord(QLineEdit* edit, const QString& word);
    static bool validateNoExists(QLineEdit* edit, const QStringList& existing,
        Qt::CaseSensitivity cs = Qt::CaseInsensitive, const QString& message = QString());

    // Confirmations: true only when the user chose Yes.
    static bool confirmAction(QWidget* parent, bool* cancelled, const QString& message,
        QMessageBox::StandardButton defaultButton = QMessageBox::No);
    static bool confirmSavingElement(QWidget* parent, const QString& message = QString());
    static bool confirmDeleteElement(QWidget* parent, const QString& message = QString(),
        const QString& elementName = QString());

    static QValidator::State validate(const QValidator* validator, const QString& text);
    static QRegularExpressionValidator* classicPasswordValidator(QObject* parent);
    static QRegularExpressionValidator* emailValidator(QObject* parent);
    static QRegularExpressionValidator* emailMultiValidator(QObject* parent);
    static QRegularExpressionValidator* internetAdressValidator(QObject* parent);
    static QString messageTypeAValidEmail();
    static int emailMaxLength();

    // True when the version satisfies the pattern; `result` is always set.
    static bool checkRangeVersion(const QString& version, const QString& pattern,
        ComparaisonVersionResult& result, QString* errorText = nullptr);
    static bool testUnitCheckRangeVersion(
        const QString& version, const QString& pattern, const ComparaisonVersionResult& expected);
    static bool testUnitairesCheckRangeVersion();

private:
    static bool refuse(QLineEdit* edit, const QString& message);
    // Refuses the edit's simplified text, naming it, when `forbidden` holds for it.
    static bool refuseForbidden(
        QLineEdit* edit, const std::function<bool(const QString& text)>& forbidden);
};
