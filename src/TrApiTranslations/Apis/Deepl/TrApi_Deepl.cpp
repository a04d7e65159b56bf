/*
 * Registers the DeepL module at application start and turns one text at a time into a service
 * request and back. The probe, listLanguages(), has to fill the shared language cache first,
 * because run() maps both of its languages through that cache and refuses a code that finds no
 * match. run() then escapes and tags the text with encode(), sends it through post(), and undoes
 * the markup with decodeTags() before it compares placeholders. Both requests share post(), which
 * owns the address check, the key header, the retries and the reaction to a cancelled or halted
 * run. The language cache and the retry policy are process-wide, each behind its own mutex.
 */
#include "Apis/Deepl/TrApi_Deepl.h"

#include "Apis/Deepl/TrApiSettingsWidget_Deepl.h"
#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "CurrencyUtils.h"
#include "TrApiCancellation.h"
#include "TrApiProcessorContext.h"
#include "http/HttpQueryParameters.h"
#include "http/QtHttp.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QUrl>

const QString TrApi_Deepl::KEY_PLUGIN = QStringLiteral("deepl");
const QString TrApi_Deepl::TAG_UNTR = QStringLiteral("untr");
TrApiLanguageCache TrApi_Deepl::LIST_AVAILABLE_ISO_CODES;

namespace {

const char* const USER_AGENT = "Quorvane/Verdanto";
const double PRICE_PER_CHARACTER_EUR = 2e-05;

// Guards currentPolicy, which is copied whole in and out, so a request works with one consistent
// set of waits and limits.
QMutex policyMutex;
TrApi_Deepl::RetryPolicy currentPolicy;

// Sets how soon a stop is noticed, both in the pause between tries and, for a cancellation, while
// a request is under way.
const int CANCEL_POLL_MS = 25;

bool stopped(const TrApiCancellation& cancellation)
{
    return cancellation.isCancelled() || cancellation.isHalted();
}

// Waits in a local event loop (the probe runs on the graphical thread, which must go on
// drawing); false, at once, when the run is cancelled or halted.
bool waitUnlessStopped(int milliseconds, const TrApiCancellation& cancellation)
{
    // The loop is the receiver of the single shot, so when the wait ends early and the loop is
    // destroyed, the pending quit() goes with it.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &cancellation] {
        if (stopped(cancellation))
            loop.quit();
    });
    poll.start(CANCEL_POLL_MS);
    // Tested before entering the loop, so a run that is already stopped does not wait for the
    // first poll. The token is read again for the result, so a stop in the last moments of the
    // wait counts too.
    if (!stopped(cancellation))
        loop.exec();
    return !stopped(cancellation);
}

// A language code read by its subtags ("zh_TW", "ZH-HANT", "pt-br"), with what Qt knows of
// the language and its usual script.
struct LanguageTag {
    QString language; // lower case
    QString scriptSubtag; // "Hant" when the code names a script
    QString region; // upper case
    QLocale::Language qtLanguage = QLocale::AnyLanguage; // AnyLanguage: unknown to Qt
    QLocale::Script script = QLocale::AnyScript;
};

// Splits on "-" or "_" and tells the later subtags apart by shape, not position: four letters are
// a script, two letters or three digits a region, and other parts are ignored. "ZH-HANT" gives
// language "zh" and script "Hant"; "es-419" gives "es" and region "419". A blank code gives an
// empty tag, which sameLanguage() matches to nothing.
LanguageTag languageTag(const QString& code)
{
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]+$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    LanguageTag tag;
    const QStringList parts = code.trimmed().split(separator, Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return tag;
    tag.language = parts.first().toLower();
    for (int i = 1; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part.size() == 4 && letters.match(part).hasMatch())
            tag.scriptSubtag = part.left(1).toUpper() + part.mid(1).toLower();
        else if ((part.size() == 2 && letters.match(part).hasMatch())
            || (part.size() == 3 && digits.match(part).hasMatch()))
            tag.region = part.toUpper();
    }
    // The name is rebuilt in the language_Script_REGION form QLocale parses, so "ZH-HANT" is
    // looked up as "zh_Hant". Qt also supplies the usual script when the code names none, which is
    // how "zh_TW" comes to count as Traditional Chinese.
    QString name = tag.language;
    if (!tag.scriptSubtag.isEmpty())
        name += QLatin1Char('_') + tag.scriptSubtag;
    if (!tag.region.isEmpty())
        name += QLatin1Char('_') + tag.region;
    // Qt gives the C locale for a language it does not know: that is no language at all.
    const QLocale locale(name);
    if (locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage) {
        tag.qtLanguage = locale.language();
        tag.script = locale.script();
    }
    return tag;
}

bool sameLanguage(const LanguageTag& a, const LanguageTag& b)
{
    if (a.language.isEmpty() || b.language.isEmpty())
        return false;
    // Equal codes match even when Qt does not know the language. Otherwise Qt's language decides,
    // and AnyLanguage is excluded because two unknown languages would compare equal.
    return a.language == b.language
        || (a.qtLanguage != QLocale::AnyLanguage && a.qtLanguage == b.qtLanguage);
}

// The XML escapes the service reads, and "\r", which an XML reader would turn into "\n".
QString escapeXml(const QString& text)
{
    // One pass over the source characters, so the "&" that begins an escape written here is not
    // itself escaped again.
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            escaped += QLatin1String("&amp;");
            break;
        case '<':
            escaped += QLatin1String("&lt;");
            break;
        case '>':
            escaped += QLatin1String("&gt;");
            break;
        case '\r':
            escaped += QLatin1String("&#13;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// XML text content back to plain text, once: the predefined entities and character
// references; a "&" that starts none of them stays as it is.
QString unescapeXml(const QString& text)
{
    // The digit limits cover the highest code point, 0x10FFFF (1114111, seven digits), and keep
    // the number within an unsigned int.
    static const QRegularExpression reference(
        QStringLiteral("&(?:(amp|lt|gt|quot|apos)|#([0-9]{1,7})|#[xX]([0-9A-Fa-f]{1,6}));"));
    QString plain;
    plain.reserve(text.size());
    int position = 0;
    QRegularExpressionMatchIterator it = reference.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Matches are found in the original text and the output is built apart, which keeps the
        // decoding to a single level: "&amp;lt;" becomes "&lt;" and is not read again as "<".
        plain += text.midRef(position, match.capturedStart() - position);
        position = match.capturedEnd();
        const QString name = match.captured(1);
        if (!name.isEmpty()) {
            static const QHash<QString, QChar> named { { QStringLiteral("amp"), '&' },
                { QStringLiteral("lt"), '<' }, { QStringLiteral("gt"), '>' },
                { QStringLiteral("quot"), '"' }, { QStringLiteral("apos"), '\'' } };
            plain += named.value(name);
            continue;
        }
        bool ok = false;
        const uint code = match.captured(2).isEmpty() ? match.captured(3).toUInt(&ok, 16)
                                                      : match.captured(2).toUInt(&ok, 10);
        // Zero, surrogates and values above 0x10FFFF are not characters that can stand alone in
        // the text, so such a reference stays as written. fromUcs4() writes two UTF-16 units for a
        // code point above 0xFFFF.
        if (ok && code > 0 && code <= 0x10FFFF && !QChar::isSurrogate(code)) {
            plain += QString::fromUcs4(&code, 1);
        } else {
            plain += match.captured(0);
        }
    }
    plain += text.midRef(position);
    return plain;
}

void registerModule()
{
    // The factory owns the module once it accepts it and deletes it in cleanPlugins(). When the
    // key is already taken, ownership stays here.
    auto* module = new TrApi_Deepl;
    if (!FactoryModuleApiTranslate::initPlugin(TrApi_Deepl::KEY_PLUGIN, module))
        delete module;
}

} // namespace
// Registration waits for the construction of the QCoreApplication, so a program that builds it in
// main() finds the key string and the factory's map already initialised.
Q_COREAPP_STARTUP_FUNCTION(registerModule)

TrApiLanguageCache& TrApiLanguageCache::operator=(const QStringList& codes)
{
    QMutexLocker locker(&mMutex);
    mCodes = codes;
    return *this;
}

// Returns a copy taken under the lock, so a caller can go through the list while another thread
// replaces it.
QStringList TrApiLanguageCache::codes() const
{
    QMutexLocker locker(&mMutex);
    return mCodes;
}

// The answer describes the moment of the lock only: another thread may fill or clear the list
// before the caller's next call.
bool TrApiLanguageCache::isEmpty() const
{
    QMutexLocker locker(&mMutex);
    return mCodes.isEmpty();
}

void TrApiLanguageCache::clear()
{
    QMutexLocker locker(&mMutex);
    mCodes.clear();
}

TrApi_Deepl::RetryPolicy TrApi_Deepl::retryPolicy()
{
    QMutexLocker locker(&policyMutex);
    return currentPolicy;
}

// post() copies the policy once before its first try, so a change made here applies to later
// requests and not to one already in its retry loop.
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

// The price is linear in the character count: 1,000,000 characters come to 20 EUR. 400 characters
// come to 0.008 EUR, which is shown as "< " and the price of 0.01, so that a small cost does not
// look like none; zero characters show a plain zero.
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
    return LIST_AVAILABLE_ISO_CODES.codes();
}

// Narrows the service's codes by language, then script, then region, and returns the service's own
// spelling, or an empty string when the language is not offered. With ZH, ZH-HANS and ZH-HANT
// listed, "zh_TW" keeps only ZH-HANT by script; no candidate has region TW, so the one without a
// region is returned. With EN-GB and EN-US listed, "en_US" gives EN-US.
QString TrApi_Deepl::filterIsoCodeAccordingApi(const QString& code) const
{
    const LanguageTag wanted = languageTag(code);
    QList<QPair<QString, LanguageTag>> candidates;
    for (const QString& serviceCode : availableIsoCodes()) {
        const LanguageTag offered = languageTag(serviceCode);
        if (sameLanguage(wanted, offered))
            candidates.append({ serviceCode, offered });
    }
    // Where the service tells scripts apart (ZH-HANS, ZH-HANT), the script must match: a
    // Traditional Chinese project never gets Simplified Chinese.
    bool scriptsTold = false;
    // Scripts are told apart either by a script subtag in a listed code or by two candidates whose
    // usual scripts differ. AnyScript is left out, as it means unknown and not a further script.
    // If neither holds, as with ZH listed alone, the script is not used to filter.
    QSet<int> scripts;
    for (const auto& candidate : qAsConst(candidates)) {
        scriptsTold = scriptsTold || !candidate.second.scriptSubtag.isEmpty();
        if (candidate.second.script != QLocale::AnyScript)
            scripts.insert(candidate.second.script);
    }
    scriptsTold = scriptsTold || scripts.size() > 1;
    if (scriptsTold && wanted.script != QLocale::AnyScript) {
        QList<QPair<QString, LanguageTag>> sameScript;
        for (const auto& candidate : qAsConst(candidates)) {
            if (candidate.second.script == wanted.script)
                sameScript.append(candidate);
        }
        // This may leave the list empty, and the result is then an empty string: a missing script
        // is treated as a language that is not offered.
        candidates = sameScript;
    }
    if (!wanted.region.isEmpty()) {
        for (const auto& candidate : qAsConst(candidates)) {
            if (candidate.second.region == wanted.region)
                return candidate.first;
        }
    }
    // With no region asked for, or none that matches, a code without a region is preferred, since
    // it does not commit the text to one country's variant.
    for (const auto& candidate : qAsConst(candidates)) {
        if (candidate.second.region.isEmpty())
            return candidate.first;
    }
    // A language listed with regions only maps to the first of them, in the reply's order.
    return candidates.isEmpty() ? QString() : candidates.first().first;
}

QString TrApi_Deepl::friendlyName() const
{
    return QStringLiteral("Deepl Translate");
}

// Allocates a new record on each call and keeps no pointer to it, so disposing of it falls to the
// caller.
Serializable* TrApi_Deepl::newInstanceOfSerializable(WidgetType type) const
{
    if (type != WIDGET_SETTINGS)
        return nullptr;
    return new TrApiSettings_Deepl;
}

bool TrApi_Deepl::checkDeeplApiKey(TrApiProcessorContext* context) const
{
    const auto* settings = dynamic_cast<const TrApiSettings_Deepl*>(context->mSettings);
    // The cast gives null for missing settings as well as for another module's record, so both are
    // reported like an empty key. simplified() makes a key of spaces count as empty and matches
    // what post() puts in the header.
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
    // The same cast has just succeeded in the check, so this is not null. The record still belongs
    // to whoever set it in the context.
    return dynamic_cast<const TrApiSettings_Deepl*>(context->mSettings);
}

void TrApi_Deepl::setUserAgent(QtHttp* http)
{
    http->setUserAgent(QString::fromLatin1(USER_AGENT));
}

QString TrApi_Deepl::preserveQtTags(const QString& text, const QStringList& formatFlags) const
{
    return encode(text, TrPlaceholders::syntaxesOf(formatFlags));
}

// Copies the text in alternating stretches: plain text up to an opening ignore tag, then the
// tagged stretch up to its closing tag. For the plain part "Hi %1 & bye", with %1 matched as a
// placeholder, the output is "Hi ", the tagged %1, then the rest with its "&" escaped.
QString TrApi_Deepl::encode(const QString& text, TrPlaceholders::Syntaxes syntaxes) const
{
    // The stretches phase 1 protected already keep their tags as markup; their content, like
    // the rest, is escaped, and placeholders are only looked for outside them.
    QString encoded;
    int position = 0;
    while (position < text.size()) {
        const int start = text.indexOf(mTagStart, position);
        // An opening tag without a closing one leaves end at -1. The whole remainder is then plain
        // text and the lone tag is escaped, which keeps the XML well formed.
        const int end = start < 0 ? -1 : text.indexOf(mTagEnd, start + mTagStart.size());
        const int plainEnd = end < 0 ? text.size() : start;
        const QString plain = text.mid(position, plainEnd - position);
        int done = 0;
        // The copying relies on matches that come in ascending order and do not overlap, because
        // done marks the end of the last one copied.
        for (const TrPlaceholders::Match& match : TrPlaceholders::find(plain, syntaxes)) {
            encoded += escapeXml(plain.mid(done, match.position - done));
            encoded += mTagStart + escapeXml(plain.mid(match.position, match.length)) + mTagEnd;
            done = match.position + match.length;
        }
        encoded += escapeXml(plain.mid(done));
        if (end < 0)
            break;
        encoded += mTagStart
            + escapeXml(text.mid(start + mTagStart.size(), end - start - mTagStart.size()))
            + mTagEnd;
        position = end + mTagEnd.size();
    }
    return encoded;
}

QString TrApi_Deepl::decodeTags(const QString& text) const
{
    // The service answers XML: an ignore tag may come back written as an empty element.
    static const QRegularExpression tag(QStringLiteral("<\\s*/?\\s*%1\\s*/?\\s*>").arg(TAG_UNTR));
    QString result = text;
    // The tags are removed before the escapes are undone. In the other order, text that merely
    // spells out the tag, and was sent escaped, would turn into a tag and be deleted.
    result.remove(tag);
    return unescapeXml(result);
}

// Cuts at the first hyphen, so "PT-BR" gives "PT" and "ZH-HANT" gives "ZH"; a code without a
// hyphen comes back whole.
QString TrApi_Deepl::sourceCode(const QString& serviceCode)
{
    return serviceCode.section(QLatin1Char('-'), 0, 0);
}

QString TrApi_Deepl::addressRefusal(const QString& url)
{
    const QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    const QString host = address.host();
    if (address.isValid() && !host.isEmpty()) {
        if (scheme == QLatin1String("https"))
            return QString();
        if (scheme == QLatin1String("http")
            && (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                || QHostAddress(host).isLoopback()))
            return QString();
    }
    return tr("The service address \"%1\" is refused: the API key is only sent to an https:// "
              "address (http:// only to this computer).")
        .arg(address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
}

QString TrApi_Deepl::unreachableText(const QString& reason)
{
    return tr("The translation service could not be reached: %1").arg(reason);
}

// A text returned here also steers run(), which halts the whole run when it is not empty. Add a
// status only if it would make the remaining texts fail as well.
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

// Sends one form, with retries, and returns the outcome of the last try. Callers must look at
// cancelled and halted before ok, and can use sent to tell whether a try was begun.
TrApi_Deepl::Reply TrApi_Deepl::post(const QString& url, const HttpQueryParameters& fields,
    const TrApiSettings_Deepl& settings, const TrApiCancellation& cancellation,
    bool retryTimeouts) const
{
    Reply reply;
    // The address is checked before the key is read, so a refused address ends the call with no
    // header built and sent still false.
    const QString refusal = addressRefusal(url);
    if (!refusal.isEmpty()) {
        reply.error = refusal;
        reply.addressRefused = true;
        return reply;
    }
    const RetryPolicy policy = retryPolicy();
    const QByteArray authorization
        = "DeepL-Auth-Key " + settings.apiDeeplAuthKey().simplified().toUtf8();
    // The first try is attempt 0, so the default of 3 retries allows up to four requests. The
    // reply lives outside the loop: when a later pass stops at the checks below, sent is still
    // true from the earlier try.
    for (int attempt = 0;; ++attempt) {
        // A run cancelled or halted before this try sends nothing more to the service.
        if (cancellation.isCancelled()) {
            reply.cancelled = true;
            return reply;
        }
        if (cancellation.isHalted()) {
            reply.halted = true;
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
        // Only a cancellation interrupts a request under way. A halt lets it finish, and takes
        // effect before the next try or during the wait for it.
        QObject::connect(&watch, &QTimer::timeout, &http, [&http, &cancellation] {
            if (cancellation.isCancelled())
                http.interrupt();
        });
        watch.start(CANCEL_POLL_MS);
        // Set before the call, so a try that fails to connect also counts as sent.
        reply.sent = true;
        reply.ok = http.postHttp(url, fields);
        watch.stop();
        reply.status = http.httpStatus();
        reply.body = http.response();
        reply.error = http.errorMessage();
        // Read after the request returns, so a cancellation that arrives together with a good
        // answer still marks the reply as cancelled, and the callers drop the answer.
        reply.cancelled = cancellation.isCancelled();
        if (reply.ok || reply.cancelled)
            return reply;
        // Other 4xx answers are final, since repeating the same request would not change them.
        // Status 0 means no HTTP answer; of those failures only a time-out is repeated, and only
        // if the caller asked for it.
        const bool busy = reply.status == 429 || (reply.status >= 500 && reply.status < 600)
            || (retryTimeouts && reply.status == 0 && http.timedOut());
        if (!busy || attempt >= policy.retries)
            return reply;
        // The default waits are 1000, 2000 and 4000 ms; with more retries the fifth would be 16000
        // and is cut to 8000. The shift stops at 16 so that a large retry count cannot overflow:
        // 1000 << 16 is 65,536,000, which fits an int.
        if (!waitUnlessStopped(
                qMin(policy.maxWaitMs, policy.firstWaitMs << qMin(attempt, 16)), cancellation)) {
            reply.cancelled = cancellation.isCancelled();
            reply.halted = !reply.cancelled;
            return reply;
        }
    }
}

// Fetches the target languages into the shared cache and reports failure through the context's
// output item. The key check comes before the cache test, so an empty key is reported even when a
// list is already kept.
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
    // The probe holds the graphical thread: a service that does not answer is reported at
    // once rather than waited for again.
    const Reply reply = post(settings->urlApi(TrApiSettings_Deepl::FEATURE_LANGUAGES), fields,
        *settings, context->mCancellation, false);
    if (reply.cancelled || reply.halted) {
        context->mOutputItem.setError(tr("The check of the translation service was cancelled."));
        return;
    }
    if (!reply.ok) {
        QString error;
        if (reply.status == 403) {
            // Only a refusal of the key speaks of the key.
            error = tr("Please check your Api key !") + QLatin1Char(' ')
                + tr("The service refused it (HTTP 403); make sure its type (free or PRO) "
                     "matches the key.");
        } else if (reply.status == 0 && !reply.addressRefused && reply.sent) {
            error = unreachableText(reply.error);
        } else {
            // A refused address or a key that cannot be put in a header also ends here: the status
            // is 0, statusText() is empty, and the message from post() is shown.
            error = statusText(reply.status);
            if (error.isEmpty())
                error = reply.error;
        }
        context->mOutputItem.setError(error);
        return;
    }
    // Unparsable data gives a null document whose array() is empty, so the loop does nothing and
    // the check below reports the reply.
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    QStringList codes;
    for (const QJsonValue& entry : document.array())
        codes.append(entry.toObject().value(QStringLiteral("language")).toString());
    if (!document.isArray() || codes.isEmpty()) {
        context->mOutputItem.setError(
            tr("The service's list of languages is empty or unreadable; try again later."));
        return;
    }
    // Stored only after the reply has passed its checks, so a failed fetch leaves the cache empty
    // and the next probe asks again.
    LIST_AVAILABLE_ISO_CODES = codes;
}

// Translates the context's text and leaves exactly one outcome in the output item: a translation,
// an error, or not sent. The last is used when a stop came before any try, so the text never left
// this program.
void TrApi_Deepl::run(TrApiProcessorContext* context) const
{
    const TrApiSettings_Deepl* settings = keyedSettings(context);
    if (!settings)
        return;
    const TrApiCancellation& cancellation = context->mCancellation;
    // After a refused key or an exhausted quota, the run's other texts are not sent.
    if (cancellation.isHalted()) {
        context->mOutputItem.setNotSent(cancellation.haltReason());
        return;
    }
    if (cancellation.isCancelled()) {
        context->mOutputItem.setNotSent(tr("Translation cancelled."));
        return;
    }
    const QString url = settings->urlApi(TrApiSettings_Deepl::FEATURE_TRANSLATE);
    // A language the service does not offer is never sent as another one, nor left out.
    for (const QString& code :
        { context->mInputItem.isoLangSource(), context->mInputItem.isoLangTarget() }) {
        // With an empty language cache this refuses both languages, so listLanguages() must have
        // succeeded earlier in the process.
        if (filterIsoCodeAccordingApi(code).isEmpty()) {
            context->mOutputItem.setError(
                tr("The translation service does not offer the language \"%1\".").arg(code));
            return;
        }
    }
    // The source is mapped to the service's spelling first and cut afterwards: "pt_BR" becomes
    // "PT-BR" and then "PT". The target keeps its region or script.
    const QString source
        = sourceCode(filterIsoCodeAccordingApi(context->mInputItem.isoLangSource()));
    const QString target = filterIsoCodeAccordingApi(context->mInputItem.isoLangTarget());
    // Other kinds of text go out with an empty set of syntaxes and skip the placeholder comparison
    // at the end.
    const bool message = context->mInputItem.typeText() == TrDatasContext::TYPE_TEXT_MESSAGE;
    const TrPlaceholders::Syntaxes syntaxes = message
        ? TrPlaceholders::syntaxesOf(context->mInputItem.mFormatFlags)
        : TrPlaceholders::Syntaxes();
    const QString text = encode(context->mInputItem.mText, syntaxes);

    HttpQueryParameters fields;
    fields.addParamEncoded(QStringLiteral("text"), text);
    fields.addParam(QStringLiteral("source_lang"), source);
    fields.addParam(QStringLiteral("target_lang"), target);
    fields.addParam(QStringLiteral("preserve_formatting"), QStringLiteral("1"));
    // XML handling and the ignore tag are the counterpart of what encode() writes and decodeTags()
    // removes, so these fields and those two methods have to change together.
    fields.addParam(QStringLiteral("tag_handling"), QStringLiteral("xml"));
    fields.addParam(QStringLiteral("ignore_tags"), TAG_UNTR);
    fields.addParam(QStringLiteral("splitting_tags"), QStringLiteral("br"));

    // Time-outs are retried here, unlike in the probe.
    const Reply reply = post(url, fields, *settings, cancellation, true);
    if (reply.cancelled) {
        if (reply.sent)
            context->mOutputItem.setError(tr("Translation cancelled."));
        else
            context->mOutputItem.setNotSent(tr("Translation cancelled."));
        return;
    }
    if (reply.halted) {
        if (reply.sent)
            context->mOutputItem.setError(cancellation.haltReason());
        else
            context->mOutputItem.setNotSent(cancellation.haltReason());
        return;
    }
    if (!reply.ok) {
        // A 403 or 456 gives a text and halts the run; other failures concern this text alone. The
        // network wording is kept for tries that were begun, so a refused address keeps its own
        // message.
        QString error = statusText(reply.status);
        if (!error.isEmpty()) {
            // Every further text would be refused the same way.
            cancellation.halt(error);
        } else if (reply.status == 0 && reply.sent) {
            error = unreachableText(reply.error);
        } else {
            error = reply.error.isEmpty() ? tr("Translation call failed !") : reply.error;
        }
        context->mOutputItem.setError(error);
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(reply.body);
    const QJsonArray translations
        = document.object().value(QStringLiteral("translations")).toArray();
    // A missing or misshapen level in the JSON yields an empty value instead of failing, so the
    // one isString() test below covers bad JSON, an empty list and a missing "text".
    const QJsonValue translated
        = translations.isEmpty() ? QJsonValue() : translations.first().toObject().value("text");
    if (!translated.isString()) {
        context->mOutputItem.setError(tr("The service answered without a translation."));
        return;
    }
    const QString answer = decodeTags(translated.toString());
    // Compared after decoding, so that a placeholder holding an escaped character is seen in its
    // plain form. A mismatch discards the translation, since a lost or altered placeholder would
    // break the message when it is filled in.
    if (message && !TrPlaceholders::samePlaceholders(context->mInputItem.mText, answer, syntaxes)) {
        context->mOutputItem.setError(tr("placeholders changed"));
        return;
    }
    context->mOutputItem.setTranslation(answer);
}
