#pragma once

#include <QHostAddress>
#include <QList>
#include <QRegularExpression>
#include <QString>

// Checks of web and e-mail addresses, tidying of a typed web address, and the
// machine's local-network address.
class NetUtils {
public:
    NetUtils() { }

    static const int MAX_EMAIL_LENTGH = 254;

    static QRegularExpression webAddressRx(bool schemeRequired);
    static bool checkInternetAdress(const QString& text);
    static QString cleanInternetAdress(const QString& text);
    static QRegularExpression emailAddressRx();
    static QRegularExpression emailAddressMultiRx();
    static bool checkEmailAdress(const QString& text);
    static QString mainIpAddress();
    // The choice mainIpAddress makes among the given addresses.
    static QString mainIpAddressAmong(const QList<QHostAddress>& addresses);
};
