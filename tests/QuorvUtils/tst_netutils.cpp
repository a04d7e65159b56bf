/*
 * Feeds tables of texts to the address patterns and helpers of NetUtils and pins down what they
 * accept, how they tidy a web address and which local address they pick. A function ending in
 * _data fills a table, and Qt Test then calls the function of the same name without that ending
 * once per row, where QFETCH reads the columns by name. Column names and types must therefore
 * agree in both functions. One case measures elapsed time instead, and depends on the environment
 * variable set before the first pattern is matched.
 */
#include "NetUtils.h"

#include <QElapsedTimer>
#include <QtTest>

class TestNetUtils : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the test functions, so the variable is in place before the
    // first match; set later, it might have no effect.
    void initTestCase()
    {
        // The JIT gives up early on runaway backtracking; the interpreter shows it.
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
    }

    // withScheme is the answer expected from checkInternetAdress, schemeOptional the one expected
    // from webAddressRx(false). The row "bare host" is the one where the two differ.
    void webAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withScheme");
        QTest::addColumn<bool>("schemeOptional");
        QTest::newRow("https") << "https://www.example.org" << true << true;
        QTest::newRow("http path") << "http://example.org/a/b-c/d.html" << true << true;
        QTest::newRow("tilde") << "http://example.org/~user/" << true << true;
        QTest::newRow("ip and port") << "http://192.168.1.10:8080/x" << true << true;
        QTest::newRow("five digit port") << "http://h:65535" << true << true;
        QTest::newRow("six digit port") << "http://h:655350" << false << false;
        QTest::newRow("bare host") << "example.org" << false << true;
        // An optional scheme does not admit other schemes. Since "example.org" alone matches, this
        // refusal also shows that the pattern must cover the whole text and not just find an
        // address inside it.
        QTest::newRow("ftp") << "ftp://example.org" << false << false;
        QTest::newRow("blank in path") << "http://example.org/a b" << false << false;
        QTest::newRow("unicode host") << QString::fromUtf8("http://exämple.org") << true << true;
        QTest::newRow("trailing slash") << "http://h/" << true << true;
    }
    void webAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, withScheme);
        QFETCH(bool, schemeOptional);
        QCOMPARE(NetUtils::checkInternetAdress(text), withScheme);
        QCOMPARE(NetUtils::webAddressRx(false).match(text).hasMatch(), schemeOptional);
    }

    void emailAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "john.doe@example.com" << true;
        QTest::newRow("separators") << "a-b_c+d.e@mail.example.co" << true;
        QTest::newRow("labels") << "ab@a-b.c.example.museum" << true;
        // Two dots in a row pass in the local part, whereas a dot right before the at sign is
        // refused in a row further down.
        QTest::newRow("double dot local") << "a..b@example.com" << true;
        QTest::newRow("one char local") << "a@example.com" << false;
        QTest::newRow("bare host") << "ab@localhost" << false;
        QTest::newRow("starts with at") << "@example.com" << false;
        QTest::newRow("one letter tld") << "ab@example.c" << false;
        QTest::newRow("long tld") << "ab@example.abcdefghijklm" << false;
        QTest::newRow("local ends with dot") << "ab.@example.com" << false;
        QTest::newRow("blank") << "a b@example.com" << false;
        QTest::newRow("unicode") << QString::fromUtf8("jörg@exämple.de") << true;
        // The part from the at sign on has 15 characters, so 240 + 15 = 255 is just too long and
        // 239 + 15 = 254 in the next row is the longest length accepted.
        QTest::newRow("255 chars") << QString(240, 'a') + "@example.com.fr" << false;
        QTest::newRow("254 chars") << QString(239, 'a') + "@example.com.fr" << true;
    }
    void emailAddresses()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(NetUtils::checkEmailAdress(text), valid);
    }

    void emailLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("three") << "ab@x.fr, cd@y.com ;ef@z.org" << true;
        QTest::newRow("one") << "ab@x.fr" << true;
        QTest::newRow("trailing comma") << "ab@x.fr, cd@y.com," << false;
        QTest::newRow("trailing semicolon") << "ab@x.fr;" << false;
        QTest::newRow("bad member") << "ab@x.fr, c@y.com" << false;
    }
    void emailLists()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(NetUtils::emailAddressMultiRx().match(text).hasMatch(), valid);
    }

    // Texts that make backtracking patterns run for hours must be refused at once.
    void hostileTextsAreRefusedQuickly()
    {
        // One clock runs over all the checks below, so the limit at the end applies to their sum.
        QElapsedTimer timer;
        timer.start();
        // The text is nearly an address and breaks at its last character, which is what drives a
        // backtracking pattern to retry every way of splitting what came before.
        QVERIFY(!NetUtils::checkInternetAdress("http://h" + QString(20000, '/') + "!"));
        QVERIFY(!NetUtils::checkInternetAdress("http://h/" + QString(5000, 'a') + "/a.b-" + "!"));
        QStringList many;
        for (int i = 0; i < 300; ++i) {
            many << "abcdefghij.klmnop@example.mail.com";
        }
        QVERIFY(!NetUtils::emailAddressMultiRx().match(many.join(", ") + " !").hasMatch());
        // With 120 + 1 + 120 + 1 = 242 characters this stays below the length limit of 254, so
        // length alone cannot explain the refusal.
        QVERIFY(!NetUtils::checkEmailAdress(QString(120, 'a') + "@" + QString(120, 'b') + "!"));
        // Asks the pattern itself, so that no check around it can turn the 10001 characters away
        // first.
        QVERIFY(!NetUtils::emailAddressRx()
                     .match(QString(5000, 'a') + "." + QString(5000, 'b'))
                     .hasMatch());
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    }

    // Blanks go everywhere, even inside the host. Runs of slashes shrink to one only behind a
    // scheme, and the slashes that directly follow the scheme stay as they are, even when there
    // are three.
    void tidying_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blanks and slashes") << "  http://exa mple.org//a///b  "
                                            << "http://example.org/a/b";
        QTest::newRow("scheme kept") << "https://h////a"
                                     << "https://h/a";
        QTest::newRow("slash after scheme kept") << "https:///h"
                                                 << "https:///h";
        QTest::newRow("no scheme keeps slashes") << " example.org//a "
                                                 << "example.org//a";
    }
    void tidying()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(NetUtils::cleanInternetAdress(text), expected);
    }

    void localNetworkAddress()
    {
        // Neither the loopback address nor one starting with 10 counts, and a list without a match
        // gives an empty string.
        const QList<QHostAddress> none = { QHostAddress("127.0.0.1"), QHostAddress("10.0.0.4") };
        QCOMPARE(NetUtils::mainIpAddressAmong(none), QString());
        // Two addresses qualify here and the first in list order wins.
        const QList<QHostAddress> some = { QHostAddress("127.0.0.1"), QHostAddress("::1"),
            QHostAddress("192.168.0.7"), QHostAddress("192.168.0.8") };
        QCOMPARE(NetUtils::mainIpAddressAmong(some), QString("192.168.0.7"));
        // The addresses of the machine running the test are unknown, so an empty result is as
        // valid as one with the expected prefix.
        const QString here = NetUtils::mainIpAddress();
        QVERIFY(here.isEmpty() || here.startsWith("192"));
    }
};

QTEST_GUILESS_MAIN(TestNetUtils)
#include "tst_netutils.moc"
