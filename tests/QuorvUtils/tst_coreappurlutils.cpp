/*
 * Checks how web addresses are built from templates holding a {{lang}} placeholder and a list of
 * available languages. The templates are registered in init() and live in CoreAppUrlUtils; the
 * language is chosen when an address is requested, from the default QLocale at that moment. Tests
 * therefore set the locale before asking for an address. A missing language falls back to the
 * first one listed, and the address may then be wrapped in a translation link.
 */
#include "CoreAppUrlUtils.h"

#include <QLocale>
#include <QtTest>

class TestCoreAppUrlUtils : public QObject {
    Q_OBJECT

    const QString T = QStringLiteral("https://example.test/apps/verdanto/");

private slots:
    // Runs before each test and each data row, which undoes templates replaced by an earlier test.
    // The order of the languages matters: "fr" comes first and so is the fallback.
    void init()
    {
        CoreAppUrlUtils::initDocumentation(T + "{{lang}}/DOCUMENTATION/", { "fr", "en" });
        CoreAppUrlUtils::initApplicationWebSite(T + "{{lang}}/", { "fr", "en" });
        CoreAppUrlUtils::initQuorvaneWebSite(QString(), {});
        CoreAppUrlUtils::initContactUs(QString(), {});
    }
    // The default locale is global to the process, so it is put back to C after each test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void documentationFollowsInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("expected");
        QTest::newRow("english") << "en_US"
                                 << "" << T + "en/DOCUMENTATION/";
        QTest::newRow("french") << "fr_FR"
                                << "" << T + "fr/DOCUMENTATION/";
        QTest::newRow("country ignored") << "fr_CA"
                                         << "a.html" << T + "fr/DOCUMENTATION/a.html";
        const QString fallback = T + "fr/DOCUMENTATION/start.html";
        // German is not listed, so the French page is used, percent-encoded as a whole into the
        // link. The link carries the full locale name de_DE, not just "de".
        QTest::newRow("german falls back translated")
            << "de_DE"
            << "start.html"
            << QString("https://translate.google.com/translate?hl=de_DE&sl=auto&tl=de_DE&u=")
                + QUrl::toPercentEncoding(fallback);
    }
    void documentationFollowsInterfaceLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, page);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(CoreAppUrlUtils::urlDocumentation(page), expected);
    }

    void pageGetsExactlyOneSlash()
    {
        QLocale::setDefault(QLocale("en_US"));
        // This template lacks the final slash, so one is added before the page name. Without a
        // page the address stays as registered.
        CoreAppUrlUtils::initDocumentation(T + "{{lang}}/DOC", { "en" });
        QCOMPARE(CoreAppUrlUtils::urlDocumentation("p.html"), T + "en/DOC/p.html");
        QCOMPARE(CoreAppUrlUtils::urlDocumentation(), T + "en/DOC");
    }

    void frenchInterfaceKeepsFallbackUnwrapped()
    {
        QLocale::setDefault(QLocale("fr_FR"));
        // French is missing here and the English page is returned directly. A German interface in
        // the same position gets a translation link.
        CoreAppUrlUtils::initApplicationWebSite(T + "{{lang}}/", { "en" });
        QCOMPARE(CoreAppUrlUtils::urlApplicationWebsite(), T + "en/");
    }

    void mapReportsWhetherLanguageWasFound()
    {
        QLocale::setDefault(QLocale("it_IT"));
        // Starts as true so that the next call must actually write false.
        bool found = true;
        QCOMPARE(CoreAppUrlUtils::mapUrlApplication("x/{{lang}}/{{lang}}", &found, { "en", "fr" }),
            QString("x/en/en"));
        QVERIFY(!found);
        // A match wins over list order: "it" is second but is chosen over the fallback "de".
        QCOMPARE(CoreAppUrlUtils::mapUrlApplication("x/{{lang}}", &found, { "de", "it" }),
            QString("x/it"));
        QVERIFY(found);
        // With no languages there is nothing to fall back to, so the placeholder stays in the
        // text.
        QCOMPARE(
            CoreAppUrlUtils::mapUrlApplication("x/{{lang}}", &found, {}), QString("x/{{lang}}"));
        QVERIFY(!found);
    }

    void translationLinkEncodesWholeAddress()
    {
        QCOMPARE(CoreAppUrlUtils::urlGoogleTranslated("a b/c", "de"),
            QString("https://translate.google.com/translate?hl=de&sl=auto&tl=de&u=a%20b%2Fc"));
        // Non-ASCII text is encoded as UTF-8 bytes, so é becomes %C3%A9. The tilde is an
        // unreserved character and stays.
        QCOMPARE(CoreAppUrlUtils::urlGoogleTranslated(QString::fromUtf8("é~"), "de"),
            QString("https://translate.google.com/translate?hl=de&sl=auto&tl=de&u=%C3%A9~"));
    }

    void emptyPagesBecomeEmptyTranslationLinks()
    {
        // init() registered empty addresses without languages, so no language can match. English
        // still gets a link, with nothing after "u=", while French gets an empty string.
        QLocale::setDefault(QLocale("en_GB"));
        QCOMPARE(CoreAppUrlUtils::urlContactUs(),
            QString("https://translate.google.com/translate?hl=en_GB&sl=auto&tl=en_GB&u="));
        QLocale::setDefault(QLocale("fr_FR"));
        QCOMPARE(CoreAppUrlUtils::urlQuorvaneCompanynWebsite(), QString());
    }
};

QTEST_GUILESS_MAIN(TestCoreAppUrlUtils)
#include "tst_coreappurlutils.moc"
