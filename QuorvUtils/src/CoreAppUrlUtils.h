#pragma once

#include <QString>
#include <QStringList>

// The maker's web pages as templates with a "{{lang}}" placeholder and the languages
// each page exists in, turned into the address to open for the interface language.
class CoreAppUrlUtils {
public:
    CoreAppUrlUtils() { }

    // Public web-page translation service used when a page lacks the user's language.
    static const char* const TRANSLATION_SERVICE;

    static void initApplicationWebSite(const QString& urlTemplate, const QStringList& langs);
    static void initDocumentation(const QString& urlTemplate, const QStringList& langs);
    static void initQuorvaneWebSite(const QString& urlTemplate, const QStringList& langs);
    static void initContactUs(const QString& urlTemplate, const QStringList& langs);

    static QString mapUrlApplication(const QString& urlTemplate, bool* found, QStringList langs);
    static QString autoTranslatedUrl(const QString& url);
    static QString urlGoogleTranslated(const QString& url, const QString& language);

    static QString urlApplicationWebsite();
    static QString urlDocumentation(const QString& page = QString());
    static QString urlQuorvaneCompanynWebsite();
    static QString urlContactUs();

    static QString mRootWebSite;
    static QStringList mRootWebSiteLangs;
    static QString mDocumentationUrl;
    static QStringList mDocumentationUrlLangs;
    static QString mQuorvaneUrl;
    static QStringList mQuorvaneLangs;
    static QString mContactUsUrl;
    static QStringList mContactUsLangs;

private:
    static void setPage(QString& urlTemplate, QStringList& langs, const QString& newTemplate,
        const QStringList& newLangs);
    static QString localised(const QString& urlTemplate, const QStringList& langs);
};
