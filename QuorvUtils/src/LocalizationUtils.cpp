#include "LocalizationUtils.h"

#include "StringUtils.h"

#include <QLocale>

QString LocalizationUtils::labelLanguage(QString code, bool withCode)
{
    const QLocale locale(code);
    if (locale == QLocale::c()) {
        return QString();
    }
    QString label = locale.nativeLanguageName();
    if (label.isEmpty()) {
        label = QLocale::languageToString(locale.language());
    }
    label = StringUtils::capitalize(label);
    if (withCode) {
        label += QStringLiteral(" (") + code + QLatin1Char(')');
    }
    return label;
}

QString LocalizationUtils::isoLangCodeToString(const QString& code)
{
    const QLocale locale(code);
    if (!code.contains(QLatin1Char('_'))) {
        return QLocale::languageToString(locale.language());
    }
    return locale.nativeLanguageName();
}

QString LocalizationUtils::currentSystemLangCode()
{
    const QString name = QLocale::system().name().toLower();
    return name.isEmpty() ? QStringLiteral("en") : name;
}
