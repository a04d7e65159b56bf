/*
 * Builds the web addresses shown to the user from templates and language lists held in static
 * members. The init calls must come first, since the templates start out empty. An address request
 * looks for the user's language in the page's list; when it is not there, the address of the
 * fallback page is wrapped in a Google Translate link, except for French users.
 */
#include "CoreAppUrlUtils.h"

#include <QLocale>
#include <QUrl>

const char* const CoreAppUrlUtils::TRANSLATION_SERVICE = "https://translate.google.com";

QString CoreAppUrlUtils::mRootWebSite;
QStringList CoreAppUrlUtils::mRootWebSiteLangs;
QString CoreAppUrlUtils::mDocumentationUrl;
QStringList CoreAppUrlUtils::mDocumentationUrlLangs;
QString CoreAppUrlUtils::mQuorvaneUrl;
QStringList CoreAppUrlUtils::mQuorvaneLangs;
QString CoreAppUrlUtils::mContactUsUrl;
QStringList CoreAppUrlUtils::mContactUsLangs;

namespace {
const QString PLACEHOLDER = QStringLiteral("{{lang}}");
}

// Template and list are replaced together, because the list says which codes the template may be
// filled with.
void CoreAppUrlUtils::setPage(QString& urlTemplate, QStringList& langs, const QString& newTemplate,
    const QStringList& newLangs)
{
    urlTemplate = newTemplate;
    langs = newLangs;
}

void CoreAppUrlUtils::initApplicationWebSite(const QString& urlTemplate, const QStringList& langs)
{
    setPage(mRootWebSite, mRootWebSiteLangs, urlTemplate, langs);
}

void CoreAppUrlUtils::initDocumentation(const QString& urlTemplate, const QStringList& langs)
{
    setPage(mDocumentationUrl, mDocumentationUrlLangs, urlTemplate, langs);
}

void CoreAppUrlUtils::initQuorvaneWebSite(const QString& urlTemplate, const QStringList& langs)
{
    setPage(mQuorvaneUrl, mQuorvaneLangs, urlTemplate, langs);
}

void CoreAppUrlUtils::initContactUs(const QString& urlTemplate, const QStringList& langs)
{
    setPage(mContactUsUrl, mContactUsLangs, urlTemplate, langs);
}

QString CoreAppUrlUtils::mapUrlApplication(
    const QString& urlTemplate, bool* found, QStringList langs)
{
    if (found) {
        *found = false;
    }
    const QLocale::Language current = QLocale().language();
    for (const QString& code : qAsConst(langs)) {
        // Languages are compared without their country, so "pt" matches a pt_BR user; the code
        // goes into the address as the list spells it.
        if (QLocale(code).language() == current) {
            if (found) {
                *found = true;
            }
            return QString(urlTemplate).replace(PLACEHOLDER, code);
        }
    }
    if (langs.isEmpty()) {
        return urlTemplate;
    }
    // The first code is the fallback, with *found left false: for { "fr", "en" } a German user
    // gets the "fr" address.
    return QString(urlTemplate).replace(PLACEHOLDER, langs.first());
}

QString CoreAppUrlUtils::autoTranslatedUrl(const QString& url)
{
    if (QLocale().language() == QLocale::French) {
        return url;
    }
    return urlGoogleTranslated(url, QLocale().name());
}

QString CoreAppUrlUtils::urlGoogleTranslated(const QString& url, const QString& language)
{
    // Encoding the whole address keeps its own "?" and "&" inside the u parameter.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(url));
    // Both values go in through one arg() call, so a "%2F" in the encoded address is not taken for
    // a place marker.
    return QLatin1String(TRANSLATION_SERVICE)
        + QStringLiteral("/translate?hl=%1&sl=auto&tl=%1&u=%2").arg(language, encoded);
}

QString CoreAppUrlUtils::localised(const QString& urlTemplate, const QStringList& langs)
{
    bool found = false;
    const QString url = mapUrlApplication(urlTemplate, &found, langs);
    return found ? url : autoTranslatedUrl(url);
}

QString CoreAppUrlUtils::urlApplicationWebsite()
{
    return localised(mRootWebSite, mRootWebSiteLangs);
}

QString CoreAppUrlUtils::urlDocumentation(const QString& page)
{
    // localised() is not used here because the page has to be appended before the address is
    // encoded into a translation link.
    bool found = false;
    QString url = mapUrlApplication(mDocumentationUrl, &found, mDocumentationUrlLangs);
    if (!page.isEmpty()) {
        if (!url.endsWith(QLatin1Char('/'))) {
            url += QLatin1Char('/');
        }
        url += page;
    }
    return found ? url : autoTranslatedUrl(url);
}

QString CoreAppUrlUtils::urlQuorvaneCompanynWebsite()
{
    return localised(mQuorvaneUrl, mQuorvaneLangs);
}

QString CoreAppUrlUtils::urlContactUs()
{
    return localised(mContactUsUrl, mContactUsLangs);
}
