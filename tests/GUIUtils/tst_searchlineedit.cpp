/*
 * Checks a search field that reports its text after a pause in typing, along with its icon,
 * margins, translated placeholder and word splitting. The timing tests attach a signal spy, change
 * the text and first require silence, then a single report holding the current text. Where an
 * earlier change is not the subject, its report is awaited and cleared before the real step. The
 * icon is judged by pixels in a grabbed picture, and the application palette is saved and restored
 * around each test.
 */
#include "Widgets/LineEdit/SearchLineEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Whether some pixel of the icon square is drawn in (nearly) the given colour.
bool iconSquareHolds(QWidget* edit, const QColor& colour)
{
    // Scans pixels 6 to 23 in both directions, which skips the frame. Each channel may be off by
    // up to 29, since smoothed edges rarely have the pure colour: for (220, 0, 0), a pixel of
    // (200, 15, 10) counts.
    const QImage image = edit->grab().toImage();
    for (int y = 6; y < 24; ++y) {
        for (int x = 6; x < 24; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 30 && qAbs(c.green() - colour.green()) < 30
                && qAbs(c.blue() - colour.blue()) < 30) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestSearchLineEdit : public QObject {
    Q_OBJECT

private slots:
    void init() { mPalette = QApplication::palette(); }
    // Runs after a failed test too, so a changed palette does not leak into the next one.
    void cleanup() { QApplication::setPalette(mPalette); }

    void typingIsReportedOnceAfterThePause()
    {
        SearchLineEdit search;
        QSignalSpy reported(&search, &SearchLineEdit::textChanged);
        QElapsedTimer sinceLastKey;
        for (const char key : { 'a', 'b', 'c' }) {
            QTest::keyClick(search.lineEdit(), key);
            // Restarted with each key, so that the time is measured from the last one.
            sinceLastKey.start();
            QTest::qWait(100);
        }
        QCOMPARE(search.text(), QString("abc"));
        QCOMPARE(reported.count(), 0);
        QVERIFY(reported.wait(1000));
        // A pause counted from the first key would end about 200 ms sooner and fail here.
        QVERIFY2(
            sinceLastKey.elapsed() >= 280, qPrintable(QString::number(sinceLastKey.elapsed())));
        QCOMPARE(reported.takeFirst().at(0).toString(), QString("abc"));
        // Long enough for a second report to turn up if one of the earlier keys had started its
        // own.
        QTest::qWait(400);
        QCOMPARE(reported.count(), 0);
    }

    void setTextIsReportedLikeTyping()
    {
        SearchLineEdit search;
        QSignalSpy reported(&search, &SearchLineEdit::textChanged);
        search.setText("fr");
        QCOMPARE(search.text(), QString("fr"));
        QCOMPARE(reported.count(), 0);
        QVERIFY(reported.wait(1000));
        QCOMPARE(reported.takeFirst().at(0).toString(), QString("fr"));
    }

    void clearButtonReportsEmptyText()
    {
        SearchLineEdit search;
        search.resize(200, 40);
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        search.setText("de");
        QSignalSpy reported(&search, &SearchLineEdit::textChanged);
        // Uses up the report for "de", so the next one can come just from the clear button.
        QVERIFY(reported.wait(1000));
        reported.clear();

        // Qt builds the clear button as a tool button inside the line edit, so it can be found as
        // a child.
        QToolButton* clear = search.lineEdit()->findChild<QToolButton*>();
        QVERIFY(clear);
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(search.text(), QString());
        QVERIFY(reported.wait(1000));
        QCOMPARE(reported.takeFirst().at(0).toString(), QString());
    }

    void clearingWithoutSignal()
    {
        SearchLineEdit idle;
        idle.setText("x");
        QSignalSpy idleReported(&idle, &SearchLineEdit::textChanged);
        QVERIFY(idleReported.wait(1000));
        idleReported.clear();
        // No report is pending here, and the call must not start one.
        idle.clearWithoutSignal();
        QCOMPARE(idle.text(), QString());
        QTest::qWait(400);
        QCOMPARE(idleReported.count(), 0);

        // A search already under way still reports, with the emptied text.
        SearchLineEdit busy;
        QSignalSpy busyReported(&busy, &SearchLineEdit::textChanged);
        busy.setText("y");
        // The report started by "y" stays due, and its text is read when it is sent: it carries
        // the empty string, not "y".
        busy.clearWithoutSignal();
        QVERIFY(busyReported.wait(1000));
        QCOMPARE(busyReported.takeFirst().at(0).toString(), QString());
    }

    void fieldLeavesRoomForTheIcon()
    {
        SearchLineEdit search;
        // Supplies the margin of an untouched line edit, so that the test checks just the extra
        // room for the icon.
        QLineEdit plain;
        search.resize(200, 40);
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        QCOMPARE(search.lineEdit()->height(), 30);
        QCOMPARE(search.lineEdit()->placeholderText(), QString("Search placeholder"));
        // The extra margin equals the field's height, giving the icon a square: 30 here, 40 after
        // the height is changed.
        QCOMPARE(search.lineEdit()->textMargins().left(), plain.textMargins().left() + 30);
        QVERIFY(search.lineEdit()->isClearButtonEnabled());

        search.setSearchHeight(40);
        // Lets pending layout and resize events through before the margin is read.
        QTest::qWait(10);
        QCOMPARE(search.lineEdit()->textMargins().left(), plain.textMargins().left() + 40);
        search.lineEdit()->setMarginRight(12);
        QCOMPARE(search.lineEdit()->textMargins().right(), 12);
    }

    void iconFollowsPaletteAndEnabledState()
    {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Active, QPalette::Text, QColor(220, 0, 0));
        // Active and inactive get the same red, so it does not matter whether the test window has
        // the focus.
        palette.setColor(QPalette::Inactive, QPalette::Text, QColor(220, 0, 0));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0, 0, 220));

        SearchLineEdit search;
        search.resize(200, 30);
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        QVERIFY(!iconSquareHolds(search.lineEdit(), QColor(220, 0, 0)));

        // Set after the widget has been shown, so the icon must be recoloured and cannot keep the
        // colour it was built with.
        QApplication::setPalette(palette);
        QVERIFY(iconSquareHolds(search.lineEdit(), QColor(220, 0, 0)));
        QVERIFY(!iconSquareHolds(search.lineEdit(), QColor(0, 0, 220)));

        // Disabling the outer widget also disables the line edit inside, which moves the icon to
        // the blue of the disabled group.
        search.setEnabled(false);
        QVERIFY(iconSquareHolds(search.lineEdit(), QColor(0, 0, 220)));
        QVERIFY(!iconSquareHolds(search.lineEdit(), QColor(220, 0, 0)));
    }

    void placeholderWordingComesFromTheTranslations_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("placeholder");
        QTest::newRow("en") << "en"
                            << "Search";
        QTest::newRow("fr") << "fr"
                            << "Rechercher";
    }

    void placeholderWordingComesFromTheTranslations()
    {
        QFETCH(QString, language);
        QFETCH(QString, placeholder);
        QTranslator translator;
        // A missing language file fails here, rather than later as a puzzling difference in
        // wording.
        QVERIFY(translator.load(
            QString(TEST_BUILD_DIR "/share/verdanto/data/languages/app_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        SearchLineEdit search;
        // Taken out before the comparison, so that later tests see the untranslated text again;
        // the placeholder was already set during construction and keeps its wording.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(search.lineEdit()->placeholderText(), placeholder);
    }

    void splitWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        // Lower case, accents removed, split at the hyphen and the spaces: creme, brulee, creme,
        // of which the repeated word is kept once.
        QTest::newRow("accents and duplicates")
            << QString::fromUtf8("Crème-Brûlée  crème") << QStringList({ "brulee", "creme" });
        // The sharp s does not break down into a base letter plus accent, so it is dropped and the
        // word closes up around it.
        QTest::newRow("latin letter without base")
            << QString::fromUtf8("straße") << QStringList({ "strae" });
        // Greek letters are lowered but keep their accents, unlike the Latin ones above.
        QTest::newRow("other scripts kept")
            << QString::fromUtf8("Ελλάδα 42") << QStringList({ "42", QString::fromUtf8("ελλάδα") });
        QTest::newRow("only punctuation") << "-- ,;! ?" << QStringList();
        QTest::newRow("empty") << "" << QStringList();
    }

    void splitWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QStringList got = SearchLineEdit::basicSplitWords(text);
        // Sorted so that the test does not depend on the order of the result; the expected lists
        // must therefore be written in sorted order.
        got.sort();
        QCOMPARE(got, words);
    }

private:
    QPalette mPalette;
};

QTEST_MAIN(TestSearchLineEdit)
#include "tst_searchlineedit.moc"
