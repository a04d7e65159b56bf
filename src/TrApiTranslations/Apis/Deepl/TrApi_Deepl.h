#pragma once

#include "TrApiModule_Base.h"
#include "TrPlaceholders.h"

#include <QCoreApplication>
#include <QMutex>
#include <QString>
#include <QStringList>

class HttpQueryParameters;
class QtHttp;
class TrApiCancellation;
class TrApiSettings_Deepl;

// The service's language list, read by the requests of every pool thread while the probe
// or a test may replace it: each access takes the lock.
class TrApiLanguageCache {
public:
    TrApiLanguageCache() = default;
    TrApiLanguageCache(const TrApiLanguageCache&) = delete;

    TrApiLanguageCache& operator=(const QStringList& codes);
    TrApiLanguageCache& operator=(const TrApiLanguageCache&) = delete;
    operator QStringList() const { return codes(); }
    QStringList codes() const;
    bool isEmpty() const;
    void clear();

private:
    mutable QMutex mMutex;
    QStringList mCodes;
};

// The DeepL API v2 module: key check, the service's target languages (fetched until one
// fetch succeeds, then kept for the process), code mapping, one form-encoded request per
// text sent as XML with its placeholders protected, and the clean-up of the answer, which
// must give back the placeholders it was sent. The key travels in the Authorization header
// only, and only to an https:// address (http:// for this computer alone). Answers 429 and
// 5xx, and time-outs of a translation, are tried again with growing waits; a refused key or
// an exhausted quota halts the whole run.
class TrApi_Deepl : public TrApiModule_Base {
    Q_DECLARE_TR_FUNCTIONS(TrApi_Deepl)

public:
    static const QString KEY_PLUGIN;
    static const QString TAG_UNTR;
    // The language cache, in the service's own form and reply order.
    static TrApiLanguageCache LIST_AVAILABLE_ISO_CODES;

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
    // The text as the service reads it under XML tag handling: "&", "<", ">" escaped except
    // in the ignore tags already there, and every placeholder (Qt's, and those the format
    // flags declare) wrapped whole in the ignore tags.
    QString preserveQtTags(const QString& text, const QStringList& formatFlags = {}) const;
    // The answer back to plain text: the ignore tags removed, nothing put in their place,
    // and the XML escapes undone once.
    QString decodeTags(const QString& text) const;
    static void setUserAgent(QtHttp* http);
    // The service's source languages carry no region ("EN-GB" is sent as "EN").
    static QString sourceCode(const QString& serviceCode);
    // Why the key may not be sent to this address; empty when it may: https://, or http://
    // to a loopback host (the tests' own server).
    static QString addressRefusal(const QString& url);

private:
    struct Reply {
        bool ok = false;
        int status = 0;
        QByteArray body;
        QString error;
        bool cancelled = false;
        // The run was halted before this request got an answer.
        bool halted = false;
        // At least one try reached the network.
        bool sent = false;
        // The address was refused: nothing was sent.
        bool addressRefused = false;
    };
    Reply post(const QString& url, const HttpQueryParameters& fields,
        const TrApiSettings_Deepl& settings, const TrApiCancellation& cancellation,
        bool retryTimeouts) const;
    // The context's record when it is ours and holds a key; null (error set) otherwise.
    const TrApiSettings_Deepl* keyedSettings(TrApiProcessorContext* context) const;
    // The text for an error status that the user can act on; empty for the others.
    static QString statusText(int status);
    static QString unreachableText(const QString& reason);
    QString encode(const QString& text, TrPlaceholders::Syntaxes syntaxes) const;

    QString mTagStart;
    QString mTagEnd;
};
