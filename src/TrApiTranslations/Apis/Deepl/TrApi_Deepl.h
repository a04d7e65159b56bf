#pragma once

#include "TrApiModule_Base.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class HttpQueryParameters;
class QtHttp;
class TrApiCancellation;
class TrApiSettings_Deepl;

// The DeepL API v2 module: key check, the service's target languages (fetched until one
// fetch succeeds, then kept for the process), code mapping, one form-encoded request per
// text with Qt placeholders protected, and the clean-up of the answer. The key travels in
// the Authorization header only. Answers 429 and 5xx are tried again with growing waits.
class TrApi_Deepl : public TrApiModule_Base {
    Q_DECLARE_TR_FUNCTIONS(TrApi_Deepl)

public:
    static const QString KEY_PLUGIN;
    static const QString TAG_UNTR;
    // The language cache, in the service's own form and reply order.
    static QStringList LIST_AVAILABLE_ISO_CODES;

    // How busy or failing answers are tried again; the tests shorten the waits.
    struct RetryPolicy {
        int retries = 3; // tries after the first
        int firstWaitMs = 1000; // doubled before each further try
        int maxWaitMs = 8000;
        int transferTimeoutMs = 30000; // a stalled answer fails after this
    };
    static RetryPolicy retryPolicy();
    static void setRetryPolicy(const RetryPolicy& policy);

    TrApi_Deepl();

    QWidget* newInstanceOfWidget(QWidget* parent, WidgetType type) const override;
    QString estimationCost(
        unsigned long long characters, const TrApiAppSettingsEntry* settings) const override;
    QStringList availableIsoCodes() const override;
    QString filterIsoCodeAccordingApi(const QString& code) const override;
    QString friendlyName() const override;
    void listLanguages(TrApiProcessorContext* context) const override;
    Serializable* newInstanceOfSerializable(WidgetType type) const override;
    void run(TrApiProcessorContext* context) const override;

    bool checkDeeplApiKey(TrApiProcessorContext* context) const;
    QString preserveQtTags(const QString& text) const;
    QString decodeTags(const QString& text) const;
    static void setUserAgent(QtHttp* http);
    // The service reads the text as XML: a "&" that starts no character reference is escaped.
    static QString escapeBareAmpersands(const QString& text);
    // The service's source languages carry no region ("EN-GB" is sent as "EN").
    static QString sourceCode(const QString& serviceCode);

private:
    struct Reply {
        bool ok = false;
        int status = 0;
        QByteArray body;
        QString error;
        bool cancelled = false;
    };
    Reply post(const QString& url, const HttpQueryParameters& fields,
        const TrApiSettings_Deepl& settings, const TrApiCancellation& cancellation) const;
    // The context's record when it is ours and holds a key; null (error set) otherwise.
    const TrApiSettings_Deepl* keyedSettings(TrApiProcessorContext* context) const;
    // The text for an error status that the user can act on; empty for the others.
    static QString statusText(int status);

    QString mTagStart;
    QString mTagEnd;
};
