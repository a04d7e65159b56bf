#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One named field of a form body.
class HttpQuerySingleParameter {
public:
    HttpQuerySingleParameter() = default;
    HttpQuerySingleParameter(const QString& key, const QString& value, bool encoded);

    QString key() const { return mKey; }
    QString value() const { return mValue; }
    bool encoded() const { return mEncoded; }

private:
    QString mKey;
    QString mValue;
    bool mEncoded = false;
};

// The UTF-8 bytes of one field, as the HTTP client puts them into a form body.
struct HttpInternalQueryMemoryParameter {
    QByteArray key;
    QByteArray value;
};

// Ordered form fields; keys are unique ignoring case and never empty.
class HttpQueryParameters {
public:
    HttpQueryParameters() = default;

    // Replaces a field whose key is equal ignoring case; the new field goes to the end.
    void addParam(const QString& key, const QString& value, bool encoded = false);
    void addParam(const HttpQuerySingleParameter& parameter);
    void addParamEncoded(const QString& key, const QString& value);
    HttpQueryParameters& operator+=(const HttpQueryParameters& other);

    int indexOf(const QString& key) const;
    bool contains(const QString& key) const;
    // A default parameter when index is out of range.
    HttpQuerySingleParameter at(int index) const;
    int count() const;

    QString toString() const;
    // A flat JSON object of text values (the fields marked encoded percent-encoded).
    QString toJson() const;
    void sort(Qt::SortOrder order);

    static bool keyLessThan(const HttpQuerySingleParameter& a, const HttpQuerySingleParameter& b);
    static bool keyGreaterThan(
        const HttpQuerySingleParameter& a, const HttpQuerySingleParameter& b);

    // Every byte of the UTF-8 text but A-Z a-z 0-9 - . _ ~ as %XX (upper-case hexadecimal).
    static QByteArray percentEncode(const QString& text);

    static const QString SEPARATOR;

private:
    QString outputValue(const HttpQuerySingleParameter& parameter) const;

    QList<HttpQuerySingleParameter> mParameters;
};
