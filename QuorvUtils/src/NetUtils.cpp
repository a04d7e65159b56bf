#include "NetUtils.h"

#include "StringUtils.h"

#include <QNetworkInterface>

namespace {

// The patterns accept exactly the addresses of the classic forms
//   web:    (/[~/\w.-]*)*\/?            at the end of the path
//   e-mail: [\d\w]+([\d\w]*[-._+])*[\d\w]+@[\d\w]+([-.][\d\w]+)*([\d\w]*[.])[\w]{2,12}
// but are written so that every text has one way to match: the classic forms
// backtrack exponentially on a long run of slashes or a long list of addresses
// followed by a bad character.
const char* const WEB_TEMPLATE
    = "^(https?:\\/\\/)%1(([\\.\\d\\w-]+)|((\\d{1,3}\\.){3}\\d{1,3}))(:\\d{1,5})?(/[\\~\\/"
      "\\w\\.-]*)?$";
const char* const EMAIL_PATTERN = "^(\\w[\\w\\-._+]*\\w@\\w+(?:[-.]\\w+)*\\.\\w{2,12})$";

bool wholeMatch(const QRegularExpression& rx, const QString& text)
{
    return rx.match(text, 0, QRegularExpression::NormalMatch, QRegularExpression::NoMatchOption)
        .hasMatch();
}

} // namespace

QRegularExpression NetUtils::webAddressRx(bool schemeRequired)
{
    const QString pattern
        = QString::fromLatin1(WEB_TEMPLATE).arg(schemeRequired ? QString() : QStringLiteral("?"));
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

bool NetUtils::checkInternetAdress(const QString& text)
{
    return wholeMatch(webAddressRx(true), text);
}

QString NetUtils::cleanInternetAdress(const QString& text)
{
    QString out = text.simplified();
    out.remove(QLatin1Char(' '));
    const QString scheme = QStringLiteral("://");
    const int at = out.indexOf(scheme);
    if (at < 0) {
        return out;
    }
    const int restStart = at + scheme.size();
    return out.left(restStart)
        + StringUtils::removeMultipleCharactersIntoOnlyOne(out.mid(restStart), QLatin1Char('/'));
}

QRegularExpression NetUtils::emailAddressRx()
{
    return QRegularExpression(
        QString::fromLatin1(EMAIL_PATTERN), QRegularExpression::UseUnicodePropertiesOption);
}

QRegularExpression NetUtils::emailAddressMultiRx()
{
    const QString single = QString::fromLatin1(EMAIL_PATTERN);
    const QString core = single.mid(1, single.size() - 2);
    const QString pattern = QStringLiteral("^(") + core + QStringLiteral(")(\\s*[,;]\\s*(") + core
        + QStringLiteral("))*$");
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

bool NetUtils::checkEmailAdress(const QString& text)
{
    if (text.size() > MAX_EMAIL_LENTGH) {
        return false;
    }
    return wholeMatch(emailAddressRx(), text);
}

QString NetUtils::mainIpAddress()
{
    return mainIpAddressAmong(QNetworkInterface::allAddresses());
}

QString NetUtils::mainIpAddressAmong(const QList<QHostAddress>& addresses)
{
    for (const QHostAddress& address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol
            && address != QHostAddress(QHostAddress::LocalHost)
            && address.toString().startsWith(QLatin1String("192"))) {
            return address.toString();
        }
    }
    return QString();
}
