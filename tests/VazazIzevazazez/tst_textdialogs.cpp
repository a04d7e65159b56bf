/*
 * Checks the texts, sizes and typing limits of the text dialogs by building them and reading their
 * child widgets, found by object name or by type. initTestCase() runs first and sets the
 * application identity for all tests. Only the geometry test opens a dialog, with exec(), and
 * closes it from a callback; the others work on widgets that are never shown. The typing limits
 * are checked on PlainTextEdit directly.
 */
#include "DialogGeometry/DialogGeometryFile.h"
#include "DialogGeometry/DialogGeometryManager.h"
#include "TextDialogs/AboutDialog.h"
#include "TextDialogs/CreditsDialog.h"
#include "TextDialogs/PlainTextEdit.h"
#include "TextDialogs/TextDialog.h"

#include "ModalDialogs.h"
#include "VerdantoIdentity.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

class TestTextDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aboutVersionLineShowsTheRevisionWhenThereIsOne_data();
    void aboutVersionLineShowsTheRevisionWhenThereIsOne();
    void aboutIconFitsItsBoxAtTwiceTheResolution();
    void textDialogShowsLineBreaksAsHtmlOrLiterally();
    void textDialogsAreKeyedByTheirMostDerivedClass();
    void lengthLimitCutsWhatGoesBeyond_data();
    void lengthLimitCutsWhatGoesBeyond();
    void pasteBeyondTheLimitKeepsTheStartAndEmitsOnce();
    void codeViewUsesAFixedPitchFontAndFourBlankTabs();
};

void TestTextDialogs::initTestCase()
{
    TestSupport::setVerdantoIdentity();
}

void TestTextDialogs::aboutVersionLineShowsTheRevisionWhenThereIsOne_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no revision") << ""
                                 << "Version <b>1.0.8</b>";
    QTest::newRow("revision") << "r4521"
                              << "Version <b>1.0.8</b> (r4521)";
}

void TestTextDialogs::aboutVersionLineShowsTheRevisionWhenThereIsOne()
{
    QFETCH(QString, revision);
    QFETCH(QString, expected);
    CoreApplicationUtils::setApplicationRevision(revision);
    AboutDialog about;
    // The revision belongs to the whole application and the dialog has taken it while being built.
    // It is cleared before the first check, because a failing check leaves the function and would
    // pass the revision on to later tests.
    CoreApplicationUtils::setApplicationRevision(QString());
    auto* version = about.findChild<QLabel*>("label_version");
    QVERIFY(version);
    QCOMPARE(version->text(), expected);
    QCOMPARE(about.findChild<QLabel*>("label_name")->text(), QString("Verdanto"));
    QVERIFY(about.findChild<QLabel*>("label_notice")->text().contains("2021"));
    QCOMPARE(about.size(), QSize(300, 200));
    // Equal smallest and largest sizes mean that the user cannot resize the dialog.
    QCOMPARE(about.minimumSize(), about.maximumSize());
}

void TestTextDialogs::aboutIconFitsItsBoxAtTwiceTheResolution()
{
    AboutDialog about;
    QCOMPARE(about.iconDisplaySize(), QSize(70, 35));
    // Twice 70 x 35 in each direction, so the icon has enough pixels for a display at double
    // density.
    QCOMPARE(about.iconPixmap().size(), QSize(140, 70));
    QCOMPARE(about.findChild<QLabel*>("label_icon")->size(), QSize(70, 35));
    QVERIFY(about.findChild<QLabel*>("label_icon")->pixmap(Qt::ReturnByValue).isNull());
}

void TestTextDialogs::textDialogShowsLineBreaksAsHtmlOrLiterally()
{
    const QString text = QStringLiteral("first <b>bold</b>\nsecond");
    TextDialog html(nullptr, "Change log", text, false);
    auto* browser = html.findChild<QTextBrowser*>();
    QVERIFY(browser);
    QVERIFY(browser->isReadOnly());
    QVERIFY(browser->openExternalLinks());
    // The tags are taken as markup, and the line break must survive although plain HTML would fold
    // it into a space.
    QCOMPARE(browser->toPlainText(), QString("first bold\nsecond"));
    QCOMPARE(html.windowTitle(), QString("Change log"));
    QCOMPARE(html.minimumSize(), QSize(500, 200));

    TextDialog plain(nullptr, "Log", text, true);
    auto* edit = plain.findChild<QPlainTextEdit*>();
    QVERIFY(edit);
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->toPlainText(), text);
}

void TestTextDialogs::textDialogsAreKeyedByTheirMostDerivedClass()
{
    // Starts without stored geometry, so the single entry found below can only come from this
    // dialog.
    QFile::remove(DialogGeometryManager::filepath());
    {
        CreditsDialog credits(nullptr, CreditsDialog::titleAction());
        QCOMPARE(credits.windowTitle(), QString("Thanks"));
        QSize opened;
        // Registered before exec(), which does not return until something closes the dialog; here
        // reject() does, after the size has been noted.
        ModalDialogs::onNextModal([&](QWidget*) {
            opened = credits.size();
            credits.reject();
        });
        credits.exec();
        QCOMPARE(opened, QSize(850, 650));
    }
    // Read after the inner block, when the dialog has been both closed and destroyed.
    DialogGeometryFile file;
    QVERIFY(file.read(DialogGeometryManager::filepath()));
    QCOMPARE(file.mEntries.size(), 1);
    QCOMPARE(file.mEntries.first().key(), QString("CreditsDialog"));
}

void TestTextDialogs::lengthLimitCutsWhatGoesBeyond_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 halves
    QTest::newRow("no limit") << -1 << "a text of any length at all"
                              << "a text of any length at all";
    QTest::newRow("within") << 10 << "short"
                            << "short";
    QTest::newRow("limit zero") << 0 << "abc"
                                << "";
    // The limit counts UTF-16 units: 4 letters and the 2 halves of the emoji make exactly 6, so it
    // stays whole.
    QTest::newRow("emoji ends at the limit") << 6 << "abcd" + emoji + "xy"
                                             << "abcd" + emoji;
    // A cut at 5 would separate the halves of the emoji, so the whole character goes and 4 units
    // remain.
    QTest::newRow("emoji across the limit") << 5 << "abcd" + emoji + "xy"
                                            << "abcd";
    // A line break counts as one: 3 + 1 + 3 = 7, which drops the second break and "three".
    QTest::newRow("several lines") << 7 << "one\ntwo\nthree"
                                   << "one\ntwo";
}

void TestTextDialogs::lengthLimitCutsWhatGoesBeyond()
{
    QFETCH(int, limit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    PlainTextEdit edit;
    edit.setMaxLength(limit);
    QCOMPARE(edit.maxChar(), limit);
    edit.setPlainText(typed);
    QCOMPARE(edit.toPlainText(), kept);
    // The cursor moves to the end of the kept text only when something was cut. With the emoji
    // across the limit, 8 units typed and 4 kept give position 4; text that fits leaves it at 0.
    QCOMPARE(edit.textCursor().position(), limit >= 0 && typed.size() > limit ? kept.size() : 0);
}

void TestTextDialogs::pasteBeyondTheLimitKeepsTheStartAndEmitsOnce()
{
    PlainTextEdit edit;
    edit.setMaxLength(10);
    edit.setPlainText("12345");
    // Created after the first text is set, so it counts only what the paste causes.
    QSignalSpy modified(&edit, &PlainTextEdit::modified);
    // The paste goes in at the start; the end is what is dropped.
    QGuiApplication::clipboard()->setText("abcdefghij");
    edit.moveCursor(QTextCursor::Start);
    edit.paste();
    // The 10 pasted characters before the old 5 make 15; the cut at 10 leaves the paste whole and
    // drops "12345".
    QCOMPARE(edit.toPlainText(), QString("abcdefghij"));
    QCOMPARE(edit.textCursor().position(), 10);
    // Inserting and cutting both change the document, yet listeners must hear of one change.
    QCOMPARE(modified.count(), 1);
    QCOMPARE(edit.sizeHint().height(), 20);
}

void TestTextDialogs::codeViewUsesAFixedPitchFontAndFourBlankTabs()
{
    QPlainTextEdit edit;
    PlainTextEdit::makeCodingPlainText(&edit);
    QCOMPARE(edit.font().family(), QString("Courier"));
    QVERIFY(edit.font().fixedPitch());
    QCOMPARE(edit.font().styleHint(), QFont::Monospace);
    // Measured with the font the call has just set, as the width of a blank depends on it: a blank
    // of 7 pixels would need tab stops of 28.
    QCOMPARE(
        edit.tabStopDistance(), 4 * QFontMetricsF(edit.font()).horizontalAdvance(QLatin1Char(' ')));
}

QTEST_MAIN(TestTextDialogs)
#include "tst_textdialogs.moc"
