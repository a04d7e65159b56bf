#include "Apis/Deepl/TrApi_Deepl.h"

#include "Apis/Deepl/TrApiSettingsWidget_Deepl.h"
#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "CurrencyUtils.h"
#include "TrApiCancellation.h"
#include "TrApiProcessorContext.h"
#include "http/HttpQueryParameters.h"
#include "http/QtHttp.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTimer>

const QString TrApi_Deepl::KEY_PLUGIN = QStringLiteral("deepl");
const QString TrApi_Deepl::TAG_UNTR = QStringLiteral("untr");
QStringList TrApi_Deepl::LIST_AVAILABLE_ISO_CODES;

namespace {

const char* const USER_AGENT = "Quorvane/Verdanto";
const double PRICE_PER_CHARACTER_EUR = 2e-05;

QMutex policyMutex;
TrApi_Deepl::RetryPolicy currentPolicy;

const int CANCEL_POLL_MS = 25;

// Waits in a local event loop (the probe runs on the graphical thread, which must go on
// drawing); false, at once, when the run is cancelled.
bool waitUnlessCancelled(int milliseconds, const TrApiCancellation& cancellation)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &cancellation] {
        if (cancellation.isCancelled())
            loop.quit();
    });
    poll.start(CANCEL_POLL_MS);
    if (!cancellation.isCancelled())
        loop.exec();
    return !cancellation.isCancelled();
}

void registerModule()
{
    auto* module = new TrApi_Deepl;
    if (!FactoryModuleApiTranslate::initPlugin(TrApi_Deepl::KEY_PLUGIN, module))
        delete module;
}

} // namespace
Q_COREAPP_STARTUP_FUNCTION(registerModule)

TrApi_Deepl::RetryPolicy TrApi_Deepl::retryPolicy()
{
    QMutexLocker locker(&policyMutex);
    return currentPolicy;
}

void TrApi_Deepl::setRetryPolicy(const RetryPolicy& policy)
{
    QMutexLocker locker(&policyMutex);
    currentPolicy = policy;
}

TrApi_Deepl::TrApi_Deepl()
    : mTagStart(QStringLiteral("<%1>").arg(TAG_UNTR))
    , mTagEnd(QStringLiteral("</%1>").arg(TAG_UNTR))
{
}

QWidget* TrApi_Deepl::newInstanceOfWidget(QWidget* parent, WidgetType type) const
{
    if (type != WIDGET_SETTINGS)
        return nullptr;
    return new TrApiSettingsWidget_Deepl(parent);
}

QString TrApi_Deepl::estimationCost(
    unsigned long long characters, const TrApiAppSettingsEntry* settings) const
{
    Q_UNUSED(settings)
    const QString currency = QStringLiteral("EUR");
    if (characters == 0)
        return CurrencyUtils::formatPrice(0, currency);
    const double cost = static_cast<double>(characters) * PRICE_PER_CHARACTER_EUR;
    if (cost < 0.01)
        return QStringLiteral("< %1").arg(CurrencyUtils::formatPrice(0.01, currency));
    return CurrencyUtils::formatPrice(cost, currency);
}

QStringList TrApi_Deepl::availableIsoCodes() const
{
    return LIST_AVAILABLE_ISO_CODES;
}

QString TrApi_Deepl::filterIsoCodeAccordingApi(const QString& code) const
{
    const QString normalized = normalizeIsoCode(code);
    const QStringList serviceCodes = availableIsoCodes();
    for (const QString& serviceCode : serviceCodes) {
        if (normalizeIsoCode(serviceCode).compare(normalized, Qt::CaseInsensitive) == 0)
            return serviceCode;
    }
    const QLocale::Language language = QLocale(code).language();
    for (const QString& serviceCode : serviceCodes) {
        if (QLocale(normalizeIsoCode(serviceCode)).language() == language)
            return serviceCode;
    }
    return QString();
}

QString TrApi_Deepl::friendlyName() const
{
    return QStringLiteral("Deepl Translate");
}

Serializable* TrApi_Deepl::newInstanceOfSerializable(WidgetType type) const
{
    if (type != WIDGET_SETTINGS)
        return nullptr;
    return new TrApiSettings_Deepl;
}

bool TrApi_Deepl::checkDeeplApiKey(TrApiProcessorContext* context) const
{
    const auto* settings = dynamic_cast<const TrApiSettings_Deepl*>(context->mSettings);
    if (!settings || settings->apiDeeplAuthKey().simplified().isEmpty()) {
        context->mOutputItem.setError(tr("Your Api key is empty !"));
        return false;
    }
    return true;
}

const TrApiSettings_Deepl* TrApi_Deepl::keyedSettings(TrApiProcessorContext* context) const
{
    if (!checkDeeplApiKey(context))
        return nullptr;
    return dynamic_cast<const TrApiSettings_Deepl*>(context->mSettings);
}

void TrApi_Deepl::setUserAgent(QtHttp* http)
{
    http->setUserAgent(QString::fromLatin1(USER_AGENT));
}

QString TrApi_Deepl::preserveQtTags(const QString& text) const
{
    QString result = text;
    for (const QString& placeholder :
        { QStringLiteral("%n"), QStringLiteral("%1"), QStringLiteral("%2") })
        result.replace(placeholder, mTagStart + placeholder + mTagEnd);
    return result;
}

QString TrApi_Deepl::decodeTags(const QString& text) const
{
    QString result = text;
    result.replace(mTagStart, QStringLiteral(" "));
    result.replace(mTagEnd, QStringLiteral(" "));
    result.replace(QStringLiteral("  "), QStringLiteral(" "));
    result.replace(QStringLiteral("  "), QStringLiteral(" "));
    result.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return result;
}

QString TrApi_Deepl::escapeBareAmpersands(const QString& text)
{
    static const QRegularExpression bare(
        QStringLiteral("&(?!#[0-9]+;|#[xX][0-9a-fA-F]+;|[A-Za-z][A-Za-z0-9]*;)"));
    QString result = text;
    result.replace(bare, QStringLiteral("&amp;"));
    return result;
}

QString TrApi_Deepl::sourceCode(const QString& serviceCode)
{
    return serviceCode.section(QLatin1Char('-'), 0, 0);
}

QString TrApi_Deepl::statusText(int status)
{
    switch (status) {
    case 403:
        return tr("The service refused the API key (HTTP 403): check your Api key and its type "
                  "(free or PRO) in the preferences.");
    case 456:
        return tr("The translation quota of your DeepL account is exhausted (HTTP 456): wait for "
                  "the next billing period or raise the limit of your account.");
    default:
        return QString();
    }
}

TrApi_Deepl::Reply TrApi_Deepl::post(const QString& url, const HttpQueryParameters& fields,
    const TrApiSettings_Deepl& settings, const TrApiCancellation& cancellation) const
{
    const RetryPolicy policy = retryPolicy();
    const QByteArray authorization
        = "DeepL-Auth-Key " + settings.apiDeeplAuthKey().simplified().toUtf8();
    Reply reply;
    for (int attempt = 0;; ++attempt) {
        // A run cancelled before this request started sends nothing more to the service.
        if (cancellation.isCancelled()) {
            reply.cancelled = true;
            return reply;
        }
        QtHttp http;
        setUserAgent(&http);
        http.setTransferTimeout(policy.transferTimeoutMs);
        if (!http.setRequestHeader("Authorization", authorization)) {
            reply.error = tr("Your Api key holds characters that cannot be sent.");
            return reply;
        }
        // The request waits in a local event loop of this thread, where this timer runs too.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &http, [&http, &cancellation] {
            if (cancellation.isCancelled())
                http.interrupt();
        });
        watch.start(CANCEL_POLL_MS);
        reply.ok = http.postHttp(url, fields);
        watch.stop();
        reply.status = http.httpStatus();
        reply.body = http.response();
        reply.error = http.errorMessage();
        reply.cancelled = cancellation.isCancelled();
        if (reply.ok || reply.cancelled)
            return reply;
        const bool busy = reply.status == 429 || (reply.status >= 500 && reply.status < 600);
        if (!busy || attempt >= policy.retries)
            return reply;
        if (!waitUnlessCancelled(
                qMin(policy.maxWaitMs, policy.firstWaitMs << qMin(attempt, 16)), cancellation)) {
            reply.cancelled = true;
            return reply;
        }
    }
}

void TrApi_Deepl::listLanguages(TrApiProcessorContext* context) const
{
    const TrApiSettings_Deepl* settings = keyedSettings(context);
    if (!settings)
        return;
    // One successful list is kept for the rest of the process.
    if (!LIST_AVAILABLE_ISO_CODES.isEmpty())
        return;

    HttpQueryParameters fields;
    fields.addParam(QStringLiteral("type"), QStringLiteral("target"));
    const Reply reply = post(settings->urlApi(TrApiSettings_Deepl::FEATURE_LANGUAGES), fields,
        *settings, context->mCancellation);
    if (!reply.ok) {
        const QString specific = statusText(reply.status);
        context->mOutputItem.setError(specific.isEmpty()
                ? tr("Please check your Api key !") + QLatin1Char(' ') + reply.error
                : specific);
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    QStringList codes;
    for (const QJsonValue& entry : document.array())
        codes.append(entry.toObject().value(QStringLiteral("language")).toString());
    if (!document.isArray() || codes.isEmpty()) {
        context->mOutputItem.setError(
            tr("The service's list of languages is empty or unreadable; try again later."));
        return;
    }
    LIST_AVAILABLE_ISO_CODES = codes;
}

void TrApi_Deepl::run(TrApiProcessorContext* context) const
{
    const TrApiSettings_Deepl* settings = keyedSettings(context);
    if (!settings)
        return;
    const QString url = settings->urlApi(TrApiSettings_Deepl::FEATURE_TRANSLATE);
    const QString source
        = sourceCode(filterIsoCodeAccordingApi(context->mInputItem.isoLangSource()));
    const QString target = filterIsoCodeAccordingApi(context->mInputItem.isoLangTarget());
    QString text = context->mInputItem.mText;
    if (context->mInputItem.typeText() == TrDatasContext::TYPE_TEXT_MESSAGE)
        text = preserveQtTags(text);
    text = escapeBareAmpersands(text);

    HttpQueryParameters fields;
    fields.addParamEncoded(QStringLiteral("text"), text);
    fields.addParam(QStringLiteral("source_lang"), source);
    fields.addParam(QStringLiteral("target_lang"), target);
    fields.addParam(QStringLiteral("preserve_formatting"), QStringLiteral("1"));
    fields.addParam(QStringLiteral("tag_handling"), QStringLiteral("xml"));
    fields.addParam(QStringLiteral("ignore_tags"), TAG_UNTR);
    fields.addParam(QStringLiteral("splitting_tags"), QStringLiteral("br"));

    const Reply reply = post(url, fields, *settings, context->mCancellation);
    if (reply.cancelled) {
        context->mOutputItem.setError(tr("Translation cancelled."));
        return;
    }
    if (!reply.ok) {
        QString error = statusText(reply.status);
        if (error.isEmpty())
            error = reply.error.isEmpty() ? tr("Translation call failed !") : reply.error;
        context->mOutputItem.setError(error);
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    const QJsonArray translations
        = document.object().value(QStringLiteral("translations")).toArray();
    const QJsonValue translated
        = translations.isEmpty() ? QJsonValue() : translations.first().toObject().value("text");
    if (!translated.isString()) {
        context->mOutputItem.setError(tr("The service answered without a translation."));
        return;
    }
    context->mOutputItem.setTranslation(decodeTags(translated.toString()));
}
