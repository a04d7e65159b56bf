/*
 * Collects key and value fields in a list and renders them as a query string or as a JSON object.
 * The adding methods all end in the three-argument addParam, which keeps keys unique without
 * regard to case; sort relies on that. Values are stored raw and percent-encoded only on output,
 * for fields whose flag asks for it.
 */
#include "http/HttpQueryParameters.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

const QString HttpQueryParameters::SEPARATOR = QStringLiteral("&");

HttpQuerySingleParameter::HttpQuerySingleParameter(
    const QString& key, const QString& value, bool encoded)
    : mKey(key)
    , mValue(value)
    , mEncoded(encoded)
{
}

void HttpQueryParameters::addParam(const QString& key, const QString& value, bool encoded)
{
    // A field without a key is dropped silently.
    if (key.isEmpty())
        return;
    const int existing = indexOf(key);
    // The new field goes to the end and brings its own spelling: after a=1, b=2, adding A=3 leaves
    // b=2, A=3.
    if (existing >= 0)
        mParameters.removeAt(existing);
    mParameters.append(HttpQuerySingleParameter(key, value, encoded));
}

void HttpQueryParameters::addParam(const HttpQuerySingleParameter& parameter)
{
    addParam(parameter.key(), parameter.value(), parameter.encoded());
}

void HttpQueryParameters::addParamEncoded(const QString& key, const QString& value)
{
    addParam(key, value, true);
}

HttpQueryParameters& HttpQueryParameters::operator+=(const HttpQueryParameters& other)
{
    // A copy, so that adding a list to itself walks the fields it had at the start.
    const QList<HttpQuerySingleParameter> fields = other.mParameters;
    for (const HttpQuerySingleParameter& parameter : fields)
        addParam(parameter);
    return *this;
}

int HttpQueryParameters::indexOf(const QString& key) const
{
    for (int i = 0; i < mParameters.size(); ++i) {
        if (mParameters.at(i).key().compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool HttpQueryParameters::contains(const QString& key) const
{
    return indexOf(key) >= 0;
}

HttpQuerySingleParameter HttpQueryParameters::at(int index) const
{
    // An index outside the list yields a default-constructed field, so callers need no range check
    // of their own.
    if (index < 0 || index >= mParameters.size())
        return HttpQuerySingleParameter();
    return mParameters.at(index);
}

int HttpQueryParameters::count() const
{
    return mParameters.size();
}

QByteArray HttpQueryParameters::percentEncode(const QString& text)
{
    // QByteArray's encoder leaves exactly the unreserved characters of RFC 3986 as they are.
    return text.toUtf8().toPercentEncoding();
}

QString HttpQueryParameters::outputValue(const HttpQuerySingleParameter& parameter) const
{
    // The flag means "encode on output", not "already encoded". A value without it is written as
    // it is, so an & in it would start a new field.
    if (parameter.encoded())
        return QString::fromLatin1(percentEncode(parameter.value()));
    return parameter.value();
}

QString HttpQueryParameters::toString() const
{
    QStringList pairs;
    // Keys are written unencoded. An encoded a with "x y" and a plain b with 1 give a=x%20y&b=1.
    for (const HttpQuerySingleParameter& parameter : mParameters)
        pairs << parameter.key() + QLatin1Char('=') + outputValue(parameter);
    return pairs.join(SEPARATOR);
}

QString HttpQueryParameters::toJson() const
{
    QJsonObject object;
    // QJsonObject orders its members by key, so the list order is lost here. Every value is
    // written as a JSON string, numbers too.
    for (const HttpQuerySingleParameter& parameter : mParameters)
        object.insert(parameter.key(), outputValue(parameter));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void HttpQueryParameters::sort(Qt::SortOrder order)
{
    // std::sort may reorder equal elements, but no two keys compare equal here, so the result is
    // definite.
    if (order == Qt::AscendingOrder)
        std::sort(mParameters.begin(), mParameters.end(), keyLessThan);
    else
        std::sort(mParameters.begin(), mParameters.end(), keyGreaterThan);
}

bool HttpQueryParameters::keyLessThan(
    const HttpQuerySingleParameter& a, const HttpQuerySingleParameter& b)
{
    return a.key().compare(b.key(), Qt::CaseInsensitive) < 0;
}

bool HttpQueryParameters::keyGreaterThan(
    const HttpQuerySingleParameter& a, const HttpQuerySingleParameter& b)
{
    // Must stay a strict comparison: negating keyLessThan would return true for equal keys, which
    // std::sort does not allow.
    return a.key().compare(b.key(), Qt::CaseInsensitive) > 0;
}
