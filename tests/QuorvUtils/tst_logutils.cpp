/*
 * Checks how log records are put together and where they go. A LogUtils object collects streamed
 * values and delivers one text when it is destroyed: to the console through Qt's message handler,
 * and to the log signal of the LogUtilsSingleton instance. A capturing handler fills
 * consoleMessages, a connected lambda fills mSignals, and the tests compare both with literal
 * texts. Options and the first-record flag are process-wide state. init() therefore resets the
 * options and clears both lists before a test or data row, while the flag makes the order of the
 * tests matter.
 */
#include "LogUtils.h"

#include <QColor>
#include <QJsonObject>
#include <QMutex>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QSizeF>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <QtTest>

#include <functional>

using Streamer = std::function<void(LogUtils&)>;
// Data rows keep their values in a QVariant, so Qt's meta-type system has to know the function
// type before addColumn and QFETCH can use it. The macro specialises a Qt template and must stay
// outside the anonymous namespace.
Q_DECLARE_METATYPE(Streamer)

namespace {

const QString SEPARATOR(128, QLatin1Char('-'));
// Equals 46, the state the logger starts with. As the tests show, 2 turns on console output, 4
// keeps the two support types off the console, 8 adds a blank after values and 32 adds separator
// lines. Left out are 1, the location for default records, and 16, the time prefix.
const int DEFAULT_OPTIONS = 2 | 4 | 8 | 32;

struct ConsoleMessage {
    QtMsgType type;
    QString text;
    bool hasContext;
};

// Guards consoleMessages, because a Qt message handler runs in whichever thread logs. It is not
// recursive, so code holding it must not log or call consoleTexts().
QMutex consoleMutex;
QList<ConsoleMessage> consoleMessages;

// Nothing is printed while this handler is installed. Messages from Qt itself land in the same
// list and would upset tests that compare the whole list.
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    QMutexLocker lock(&consoleMutex);
    consoleMessages.append(
        { type, text, context.file != nullptr || context.function != nullptr || context.line });
}

// Collects what the logger's signal carries.
struct SignalRecord {
    LogUtils::LogType type;
    QString text;
    QString location;
};

// Writes all six bits one by one and clears those absent from word, so no option survives from an
// earlier test. With word 10 the loop visits 1, 2, 4, 8, 16 and 32 and turns on just 2 and 8.
void setOptions(int word)
{
    for (int bit = 1; bit <= 32; bit <<= 1) {
        LogUtilsSingleton::getLoggerInstance()->setAttribute(
            static_cast<LogUtilsSingleton::LogOption>(bit), (word & bit) != 0);
    }
}

} // namespace

class TestLogUtils : public QObject {
    Q_OBJECT

private:
    QtMessageHandler mPreviousHandler = nullptr;
    // Needs no mutex: the connection has this object as its context, so records logged in other
    // threads are queued to the test's own thread.
    QList<SignalRecord> mSignals;

    QStringList consoleTexts()
    {
        QMutexLocker lock(&consoleMutex);
        QStringList texts;
        for (const ConsoleMessage& message : qAsConst(consoleMessages)) {
            texts << message.text;
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        // Runs before init() has touched the options, so it sees the values the logger sets up on
        // its own.
        QCOMPARE(int(LogUtilsSingleton::getLoggerInstance()->getOptions()), DEFAULT_OPTIONS);
        QCOMPARE(LogUtilsSingleton::mSingleton, LogUtilsSingleton::getLoggerInstance());
        mPreviousHandler = qInstallMessageHandler(captureMessage);
        connect(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log, this,
            [this](LogUtils::LogType type, const QString& text, const QString& location) {
                mSignals.append({ type, text, location });
            });
    }

    void cleanupTestCase() { qInstallMessageHandler(mPreviousHandler); }

    void init()
    {
        setOptions(DEFAULT_OPTIONS);
        QMutexLocker lock(&consoleMutex);
        consoleMessages.clear();
        mSignals.clear();
    }

    // Must stay the first test: it sees the first record of the process.
    void onlyTheFirstRecordStartsWithSeparatorLine()
    {
        // The temporary dies at the semicolon, which delivers its text, so record A is finished
        // before B begins. A gets a separator before and after it, B just after it, as the
        // first-record flag is used up by then.
        LogUtils(LogUtils::LogError, "/src/file.cpp", "f", 7) << QStringLiteral("A");
        LogUtils(LogUtils::LogError, "/src/file.cpp", "f", 8) << QStringLiteral("B");
        QCOMPARE(consoleTexts(),
            QStringList({ SEPARATOR + "\n[ERROR in file.cpp:7] A \n" + SEPARATOR,
                "[ERROR in file.cpp:8] B \n" + SEPARATOR }));
    }

    void errorRecordWithDefaultOptionsKeepsTrailingBlank()
    {
        LogUtils(LogUtils::LogError, "/src/dir/file.cpp", "f", 42)
            << QStringLiteral("A") << QStringLiteral("B");
        const QString expected = "[ERROR in file.cpp:42] A B \n" + SEPARATOR;
        QCOMPARE(consoleTexts(), QStringList(expected));
        QCOMPARE(mSignals.size(), 1);
        QCOMPARE(mSignals[0].type, LogUtils::LogError);
        QCOMPARE(mSignals[0].text, expected);
        QCOMPARE(mSignals[0].location, QStringLiteral("file.cpp:42"));
    }

    void consoleMessageIsPlainDebugWithoutContext()
    {
        LOG_WARN_DEV << "text";
        // Held to the end of the function, so the list is read directly; consoleTexts() would lock
        // the same mutex again and hang.
        QMutexLocker lock(&consoleMutex);
        QCOMPARE(consoleMessages.size(), 1);
        QCOMPARE(consoleMessages[0].type, QtDebugMsg);
        QVERIFY(!consoleMessages[0].hasContext);
    }

    void macrosPassTypeAndCallSite()
    {
        // Line of the first macro below. The five macros must stay on consecutive lines, since the
        // loop expects record i at line + i.
        const int line = __LINE__ + 1;
        LOG_DEFAULT << "a";
        LOG_ERROR << "b";
        LOG_WARN_DEV << "c";
        LOG_INFO_SUPPORT << "d";
        LOG_INFO_SUPPORT_DETAILS << "e";
        QCOMPARE(mSignals.size(), 5);
        const LogUtils::LogType types[] = { LogUtils::LogDefault, LogUtils::LogError,
            LogUtils::LogWarnDev, LogUtils::LogInfoSupport, LogUtils::LogInfoSupportDetails };
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(mSignals[i].type, types[i]);
            QCOMPARE(mSignals[i].location, QStringLiteral("tst_logutils.cpp:%1").arg(line + i));
        }
    }

    void prefixFollowsTypeAndOptions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        // Leaves out 4 and 32: support records must reach the console to be compared, and no
        // separator should follow the expected texts.
        const int base = 2 | 8;
        QTest::newRow("default record has no prefix") << 1 << base << "A" << QStringLiteral("A ");
        QTest::newRow("default record with location")
            << 1 << (base | 1) << "A" << QStringLiteral("[ in f.cpp:3] A ");
        QTest::newRow("error record")
            << 2 << base << "A" << QStringLiteral("[ERROR in f.cpp:3] A ");
        QTest::newRow("warn dev record")
            << 4 << base << "A" << QStringLiteral("[WARN_DEV in f.cpp:3] A ");
        QTest::newRow("info support record")
            << 8 << base << "A" << QStringLiteral("[INFO_SUPPORT in f.cpp:3] A ");
        QTest::newRow("info support details record")
            << 16 << base << "A" << QStringLiteral("[INFO_SUPPORT_DETAILS in f.cpp:3] A ");
        // A tag belongs to a single known type. Neither 64 nor 2 | 4 = 6 has one, but such a
        // record is not a default one either, so the bracket with the location remains.
        QTest::newRow("type outside the table has no tag but a location")
            << 64 << base << "A" << QStringLiteral("[ in f.cpp:3] A ");
        QTest::newRow("combined types have no tag")
            << (2 | 4) << base << "A" << QStringLiteral("[ in f.cpp:3] A ");
        QTest::newRow("line feed puts bracket on its own line")
            << 2 << base << "A\nB" << QStringLiteral("[ERROR in f.cpp:3] \nA\nB ");
        QTest::newRow("line feed without prefix adds nothing")
            << 1 << base << "A\nB" << QStringLiteral("A\nB ");
        QTest::newRow("no auto spacing") << 2 << 2 << "A" << QStringLiteral("[ERROR in f.cpp:3] A");
        QTest::newRow("empty default record with separator")
            << 1 << (base | 32) << "" << QString("\n" + SEPARATOR);
    }

    void prefixFollowsTypeAndOptions()
    {
        QFETCH(int, type);
        QFETCH(int, options);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        setOptions(options);
        {
            // The block ends the record's life before the checks; until then neither list has its
            // text.
            LogUtils record(static_cast<LogUtils::LogType>(type), "f.cpp", "f", 3);
            if (!text.isEmpty()) {
                record << text;
            }
        }
        QCOMPARE(consoleTexts(), QStringList(expected));
        QCOMPARE(mSignals.size(), 1);
        QCOMPARE(mSignals[0].text, expected);
    }

    void timePrefixLeadsTheTag_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("pattern");

        // Equals 26. The time gives even a default record a bracket, and without option 1 the
        // place of tag and location stays empty, as in "[12:34:56: ] A ".
        const int base = 2 | 8 | 16;
        QTest::newRow("default record") << 1 << base << "^\\[\\d\\d:\\d\\d:\\d\\d: \\] A $";
        QTest::newRow("default record with location")
            << 1 << (base | 1) << "^\\[\\d\\d:\\d\\d:\\d\\d:  in f.cpp:3\\] A $";
        QTest::newRow("warn dev record")
            << 4 << base << "^\\[\\d\\d:\\d\\d:\\d\\d: WARN_DEV in f.cpp:3\\] A $";
    }

    void timePrefixLeadsTheTag()
    {
        QFETCH(int, type);
        QFETCH(int, options);
        QFETCH(QString, pattern);
        setOptions(options);
        LogUtils(static_cast<LogUtils::LogType>(type), "f.cpp", "f", 3) << "A";
        QCOMPARE(mSignals.size(), 1);
        QVERIFY2(QRegularExpression(pattern).match(mSignals[0].text).hasMatch(),
            qPrintable(mSignals[0].text));
    }

    void locationIsLastPathPartAndLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("hasFunction");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("location");

        QTest::newRow("slashes") << QByteArray("/a/b/c.cpp") << true << 12 << "c.cpp:12";
        QTest::newRow("backslashes") << QByteArray("C:\\a\\b\\c.cpp") << true << 12 << "c.cpp:12";
        QTest::newRow("both separators") << QByteArray("a\\b/c\\d.cpp") << true << 5 << "d.cpp:5";
        QTest::newRow("bare file name") << QByteArray("x.cpp") << true << 1 << "x.cpp:1";
        QTest::newRow("trailing separator") << QByteArray("/a/b/") << true << 12 << ":12";
        QTest::newRow("null file") << QByteArray() << true << 12 << "";
        QTest::newRow("null function") << QByteArray("/a/c.cpp") << false << 12 << "";
        QTest::newRow("line zero") << QByteArray("/a/c.cpp") << true << 0 << "";
    }

    void locationIsLastPathPartAndLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, hasFunction);
        QFETCH(int, line);
        QFETCH(QString, location);
        // constData() of a null QByteArray points to an empty string, so a null file has to be
        // passed as nullptr explicitly.
        LogUtils(LogUtils::LogError, file.isNull() ? nullptr : file.constData(),
            hasFunction ? "f" : nullptr, line)
            << "A";
        QCOMPARE(mSignals.size(), 1);
        QCOMPARE(mSignals[0].location, location);
        QCOMPARE(mSignals[0].text, "[ERROR in " + location + "] A \n" + SEPARATOR);
    }

    void overLongRecordIsReplacedOnConsoleOnly_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("textLength");
        QTest::addColumn<bool>("printedWhole");

        // With separator lines the line feed and the 128 "-" count too.
        QTest::newRow("32765 printed") << 2 << 32765 << true;
        // Spacing and location are off, so the record is exactly textLength characters long and
        // the limit can be met to the character. In the separator rows, 32636 characters of text
        // plus 129 give 32765, and one more is too long.
        QTest::newRow("32766 exploded") << 2 << 32766 << false;
        QTest::newRow("32765 with separator printed") << (2 | 32) << 32765 - 129 << true;
        QTest::newRow("32766 with separator exploded") << (2 | 32) << 32766 - 129 << false;
    }

    void overLongRecordIsReplacedOnConsoleOnly()
    {
        QFETCH(int, options);
        QFETCH(int, textLength);
        QFETCH(bool, printedWhole);
        setOptions(options);
        LogUtils(LogUtils::LogDefault, "/a/big.cpp", "f", 9) << QString(textLength, 'x');
        QCOMPARE(mSignals.size(), 1);
        const QString full = mSignals[0].text;
        QCOMPARE(full.size(), textLength + ((options & 32) ? 129 : 0));
        const QString exploded
            = QStringLiteral("!!======= QDEBUG BUFFER EXPLOSION SIZE>32765 (big.cpp:9)=======!!");
        QCOMPARE(consoleTexts(), QStringList(printedWhole ? full : exploded));
    }

    void consoleFilterFollowsOptions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("printed");

        // Bit 4 hides types 8 and 16, bit 2 governs console output as a whole. A hidden record
        // still arrives through the signal. DEFAULT_OPTIONS & ~4 is 42, DEFAULT_OPTIONS & ~2 is
        // 44.
        QTest::newRow("support hidden by default") << 8 << DEFAULT_OPTIONS << false;
        QTest::newRow("support details hidden by default") << 16 << DEFAULT_OPTIONS << false;
        QTest::newRow("warn dev shown by default") << 4 << DEFAULT_OPTIONS << true;
        QTest::newRow("default shown by default") << 1 << DEFAULT_OPTIONS << true;
        QTest::newRow("support shown when not hidden") << 8 << (DEFAULT_OPTIONS & ~4) << true;
        QTest::newRow("nothing without console output") << 2 << (DEFAULT_OPTIONS & ~2) << false;
    }

    void consoleFilterFollowsOptions()
    {
        QFETCH(int, type);
        QFETCH(int, options);
        QFETCH(bool, printed);
        setOptions(options);
        LogUtils(static_cast<LogUtils::LogType>(type), "f.cpp", "f", 1) << "A";
        QCOMPARE(consoleTexts().size(), printed ? 1 : 0);
        QCOMPARE(mSignals.size(), 1);
        QCOMPARE(int(mSignals[0].type), type);
    }

    void valuesRenderAsText_data()
    {
        QTest::addColumn<Streamer>("stream");
        QTest::addColumn<QString>("expected");

        // The << overload is chosen at compile time from the value's type, so a row stores a
        // function that does the streaming instead of the value.
        auto row = [](const char* name, Streamer stream, const QString& expected) {
            QTest::newRow(name) << stream << expected;
        };
        // Every value is followed by "A" to show whether a blank comes after it.
        row(
            "latin-1 char text", [](LogUtils& l) { l << "caf\xe9"; },
            QStringLiteral("caf\u00e9 A "));
        row(
            "string", [](LogUtils& l) { l << QStringLiteral("\u00e9t\u00e9"); },
            QStringLiteral("\u00e9t\u00e9 A "));
        row(
            "int", [](LogUtils& l) { l << -42; }, "-42 A ");
        row(
            "address", [](LogUtils& l) { l << reinterpret_cast<const void*>(0x1234); }, "4660 A ");
        // All bits set reads as -1 because addresses are shown as signed decimal numbers; 0x1234
        // above is 4660.
        row(
            "high address is signed",
            [](LogUtils& l) { l << reinterpret_cast<const void*>(~quintptr(0)); }, "-1 A ");
        row(
            "true", [](LogUtils& l) { l << true; }, "true A ");
        row(
            "false", [](LogUtils& l) { l << false; }, "false A ");
        row(
            "string list",
            [](LogUtils& l) {
                l << QStringList({ "x", "y", "z" });
            },
            "x ,y ,z A ");
        row(
            "url", [](LogUtils& l) { l << QUrl("https://example.com/caf%C3%A9?q=1"); },
            QStringLiteral("QUrl(https://example.com/caf\u00e9?q=1) A "));
        row(
            "size", [](LogUtils& l) { l << QSize(3, 4); }, "QSize(3 , 4) A ");
        // Six significant digits are kept: 2/3 becomes 0.666667, and 1234567 in the point row
        // becomes 1.23457e+06.
        row(
            "size f", [](LogUtils& l) { l << QSizeF(1.5, 2.0 / 3); }, "QSize(1.5 , 0.666667) A ");
        row(
            "point", [](LogUtils& l) { l << QPoint(-1, 2); }, "QPoint(-1 , 2) A ");
        row(
            "point f", [](LogUtils& l) { l << QPointF(0.1, 1234567.0); },
            "QPointF(0.1 , 1.23457e+06) A ");
        // The explicit length 5 puts the zero byte inside the array, yet the text ends in front of
        // it. From this row on, no blank follows the value.
        row(
            "bytes stop at zero", [](LogUtils& l) { l << QByteArray("ab\0cd", 5); }, "abA ");
        row(
            "bytes are utf-8", [](LogUtils& l) { l << QByteArray("\xc3\xa9"); },
            QStringLiteral("\u00e9A "));
        row(
            "json object",
            [](LogUtils& l) {
                l << QJsonObject({ { "k", 1 } });
            },
            "{\n    \"k\": 1\n}\nA ");
        row(
            "variant", [](LogUtils& l) { l << QVariant(5); }, "QVariant(int,5)A ");
        row(
            "invalid variant", [](LogUtils& l) { l << QVariant(); }, "QVariant(,)A ");
        row(
            "variant without text", [](LogUtils& l) { l << QVariant(QSize(1, 2)); },
            "QVariant(QSize,)A ");
        row(
            "rect", [](LogUtils& l) { l << QRect(1, 2, 3, 4); }, "QRect(1,2 3x4)A ");
        row(
            "rect f", [](LogUtils& l) { l << QRectF(0.5, 1, 2.25, 1.0 / 3); },
            "QRect(0.5,1 2.25x0.333333)A ");
        row(
            "invalid colour", [](LogUtils& l) { l << QColor(); }, "QColor(Invalid)A ");
        // Alpha comes first and components are scaled to 0..1: 255 becomes 1, and in later rows
        // hue 180 of 360 becomes 0.5 and hue 90 becomes 0.25.
        row(
            "rgb colour", [](LogUtils& l) { l << QColor(255, 0, 0); }, "QColor(ARGB 1, 1, 0, 0)A ");
        row(
            "hsv colour", [](LogUtils& l) { l << QColor::fromHsv(180, 255, 0); },
            "QColor(AHSV 1, 0.5, 1, 0)A ");
        row(
            "cmyk colour", [](LogUtils& l) { l << QColor::fromCmyk(0, 255, 0, 255, 0); },
            "QColor(ACMYK 0, 0, 1, 0, 1)A ");
        row(
            "hsl colour", [](LogUtils& l) { l << QColor::fromHsl(90, 0, 255); },
            "QColor(AHSL 1, 0.25, 0, 1)A ");
        // A red of 1.5 lies outside 0..1, so Qt stores the colour in its extended RGB form, for
        // which no text is written.
        row(
            "extended rgb colour writes nothing",
            [](LogUtils& l) { l << QColor::fromRgbF(1.5, 0, 0); }, "A ");
    }

    void valuesRenderAsText()
    {
        QFETCH(Streamer, stream);
        QFETCH(QString, expected);
        // Without separator, location and time, a default record consists of its values alone, so
        // the text is the value followed by "A ".
        setOptions(2 | 8);
        {
            LogUtils record(LogUtils::LogDefault, "f.cpp", "f", 1);
            stream(record);
            record << "A";
        }
        QCOMPARE(mSignals.size(), 1);
        QCOMPARE(mSignals[0].text, expected);
    }

    // The rectangle leaves out its own blank although option 8 is set, and doesn't switch the
    // option off: the string after it still gets one.
    void valuesWithoutSpacingJoinWhateverTheOptions()
    {
        setOptions(2 | 8);
        LogUtils(LogUtils::LogDefault, "f.cpp", "f", 1) << QRect(1, 2, 3, 4) << QStringLiteral("A");
        QCOMPARE(mSignals.size(), 1);
        QCOMPARE(mSignals[0].text, QStringLiteral("QRect(1,2 3x4)A "));
        QVERIFY(LogUtilsSingleton::getLoggerInstance()->getOptions().testFlag(
            LogUtilsSingleton::AutoSpacing));
    }

    void setAttributeChangesOneBit()
    {
        LogUtilsSingleton* logger = LogUtilsSingleton::getLoggerInstance();
        // 46 | 16 = 62, then 62 & ~2 = 60, and undoing both leads back to 46, so a call leaves the
        // other bits alone.
        logger->setAttribute(LogUtilsSingleton::TimePrefix, true);
        QCOMPARE(int(logger->getOptions()), DEFAULT_OPTIONS | 16);
        logger->setAttribute(LogUtilsSingleton::ConsoleOutput, false);
        QCOMPARE(int(logger->getOptions()), (DEFAULT_OPTIONS | 16) & ~2);
        logger->setAttribute(LogUtilsSingleton::TimePrefix, false);
        logger->setAttribute(LogUtilsSingleton::ConsoleOutput, true);
        QCOMPARE(int(logger->getOptions()), DEFAULT_OPTIONS);
        QCOMPARE(int(LogUtilsSingleton::ConsoleOutput | LogUtilsSingleton::AutoSpacing), 10);
        QCOMPARE(int(LogUtils::LogError | LogUtils::LogWarnDev), 6);
    }

    void recordsReachReceiverInAnotherThread()
    {
        // A queued connection copies its arguments by meta type, so LogType must be registered
        // under its full name; the id returned has to be the one Qt finds for that name.
        const int id = LogUtilsSingleton::initLoggerTypes();
        QCOMPARE(id, QMetaType::type("LogUtils::LogType"));
        QThread thread;
        QObject receiver;
        receiver.moveToThread(&thread);
        QMutex mutex;
        QString received;
        QThread* receivingThread = nullptr;
        // The receiver lives in the other thread, so the automatic connection queues the call and
        // the lambda runs in that thread's event loop. The connection ends with the receiver, so
        // later records don't reach the dead locals.
        connect(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log, &receiver,
            [&](LogUtils::LogType, const QString& text, const QString&) {
                QMutexLocker lock(&mutex);
                received = text;
                receivingThread = QThread::currentThread();
            });
        thread.start();
        LOG_ERROR << "queued";
        // Both values are written under one lock, so once the text is seen, receivingThread is set
        // too.
        QTRY_VERIFY([&] {
            QMutexLocker lock(&mutex);
            return !received.isEmpty();
        }());
        QVERIFY(received.contains("queued"));
        QCOMPARE(receivingThread, &thread);
        thread.quit();
        thread.wait();
    }

    void exactlyOneConcurrentRecordGetsLeadingSeparator()
    {
        // Equals 40, without console output, so the 8 * 50 = 400 records go to the signal alone.
        setOptions(8 | 32);
        // Puts the flag back to its state before the first record: 1 means that the next record
        // opens with a separator.
        LogUtils::sFirstLog.storeRelease(1);
        QMutex mutex;
        int leading = 0;
        // No receiver is given, so the lambda runs directly in the thread that logs. Eight threads
        // may enter at once, hence the mutex around the counter.
        auto onLog = connect(LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log,
            [&](LogUtils::LogType, const QString& text, const QString&) {
                QMutexLocker lock(&mutex);
                if (text.startsWith(SEPARATOR)) {
                    ++leading;
                }
            });
        QList<QThread*> threads;
        for (int t = 0; t < 8; ++t) {
            threads << QThread::create([] {
                for (int i = 0; i < 50; ++i) {
                    LOG_ERROR << i;
                }
            });
        }
        for (QThread* thread : qAsConst(threads)) {
            thread->start();
        }
        for (QThread* thread : qAsConst(threads)) {
            thread->wait();
            delete thread;
        }
        // No receiver's destruction ends this connection, and the lambda refers to locals of this
        // function.
        disconnect(onLog);
        QCOMPARE(leading, 1);
        QCOMPARE(LogUtils::sFirstLog.loadAcquire(), 0);
    }
};

// Creates a QCoreApplication, whose event processing QTRY_VERIFY relies on; the colour and
// geometry values need no GUI.
QTEST_GUILESS_MAIN(TestLogUtils)
#include "tst_logutils.moc"
