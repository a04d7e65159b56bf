/*
 * Collects the parts of one log record and sends it out when the record is destroyed. The
 * constructor stores the type and place of the call, the operators write into mText through
 * mStream, and the destructor adds prefix and separators, prints to Qt's debug output if the
 * options allow it, and emits the logger's signal. The options sit in one atomic integer of the
 * process-wide logger and are read afresh at each step, so a change can take effect in the middle
 * of a record.
 */
#include "LogUtils.h"

#include <QByteArray>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaType>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegularExpression>
#include <QSize>
#include <QSizeF>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <QVariant>

namespace {

// Compared with the finished text, prefix and separators included, in QString units. A longer text
// is replaced by a short notice on the console, while the signal still carries it whole.
const int CONSOLE_MAX_LENGTH = 32765;

QString tagOf(LogUtils::LogType type)
{
    switch (type) {
    case LogUtils::LogError:
        return QStringLiteral("ERROR");
    case LogUtils::LogWarnDev:
        return QStringLiteral("WARN_DEV");
    case LogUtils::LogInfoSupport:
        return QStringLiteral("INFO_SUPPORT");
    case LogUtils::LogInfoSupportDetails:
        return QStringLiteral("INFO_SUPPORT_DETAILS");
    // LogDefault and values combined with operator| end here and get no tag.
    default:
        return QString();
    }
}

// Qt's debug stream writes raw bytes; the bytes are text up to the first zero byte.
QString textOfBytes(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes.constData());
}

} // namespace

QAtomicInt LogUtils::sFirstLog(1);

LogUtils::LogUtils(LogType type, const char* file, const char* function, int line)
    : mType(type)
{
    if (file && function && line != 0) {
        static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
        const QStringList parts = QString::fromUtf8(file).split(separators);
        mLocation = parts.last() + QLatin1Char(':') + QString::number(line);
    }
    mLogger = LogUtilsSingleton::getLoggerInstance();
    // The stream keeps a pointer to mText. mStream is declared after mText and so is destroyed
    // first; that order must stay.
    mStream.setString(&mText, QIODevice::ReadWrite);
}

LogUtils::~LogUtils()
{
    mStream.flush();
    const QString tag = tagOf(mType);
    QString text = mText;
    // Taken before separators are added, so only line breaks written by the caller count.
    const bool multiLine = text.contains(QLatin1Char('\n'));

    QString prefix;
    if (mLogger->getOptions().testFlag(LogUtilsSingleton::TimePrefix)) {
        prefix = QTime::currentTime().toString(QStringLiteral("hh:mm:ss: ")) + tag;
    } else {
        prefix = tag;
    }
    if (mLogger->getOptions().testFlag(LogUtilsSingleton::AlwaysShowLocation)
        || mType != LogDefault) {
        prefix += QStringLiteral(" in ") + mLocation;
    }
    // Only a bracketed prefix is put on a line of its own.
    if (!prefix.isEmpty()) {
        prefix = QLatin1Char('[') + prefix + QStringLiteral("] ");
        if (multiLine) {
            prefix += QLatin1Char('\n');
        }
    }
    text = prefix + text;

    if (mLogger->getOptions().testFlag(LogUtilsSingleton::SeparatorLines)) {
        const QString separator(128, QLatin1Char('-'));
        // The exchange succeeds for one record only, even with several threads. That record gets
        // an opening line; later ones get just the closing line, which also divides them from the
        // next.
        if (sFirstLog.testAndSetOrdered(1, 0)) {
            text = separator + QLatin1Char('\n') + text;
        }
        text += QLatin1Char('\n') + separator;
    }

    // Hides the record from the console only; the signal below is still emitted.
    const bool hidden = mLogger->getOptions().testFlag(LogUtilsSingleton::HideSupportInConsole)
        && (mType == LogInfoSupport || mType == LogInfoSupportDetails);
    if (mLogger->getOptions().testFlag(LogUtilsSingleton::ConsoleOutput) && !hidden) {
        // A default-constructed logger attaches no file, function or line to the message.
        if (text.size() <= CONSOLE_MAX_LENGTH) {
            // Without noquote, QDebug would put the text in quotes and escape its line breaks.
            QMessageLogger().debug().noquote().nospace() << text;
        } else {
            QMessageLogger().debug().noquote().nospace()
                << QStringLiteral("!!======= QDEBUG BUFFER EXPLOSION SIZE>32765 (%1)=======!!")
                       .arg(mLocation);
        }
    }

    // Emitted on the thread that logs. A directly connected slot that itself logs through these
    // macros comes back here, so it needs its own guard against endless recursion.
    emit mLogger->log(mType, text, mLocation);
}

// Runs after the value, so a spaced record ends in a blank. The byte array, JSON, variant and
// rectangle operators do not call it, and what follows them is joined on directly.
void LogUtils::checkSpacing()
{
    if (mLogger->getOptions().testFlag(LogUtilsSingleton::AutoSpacing)) {
        mStream << ' ';
    }
}

LogUtils& LogUtils::operator<<(const char* text)
{
    mStream << text;
    checkSpacing();
    return *this;
}

LogUtils& LogUtils::operator<<(const QString& text)
{
    mStream << text;
    checkSpacing();
    return *this;
}

LogUtils& LogUtils::operator<<(int value)
{
    mStream << value;
    checkSpacing();
    return *this;
}

// Object pointers without an overload of their own land here and not in the bool one, since C++
// prefers the conversion to void pointer. The address is written as a decimal number, null as 0.
LogUtils& LogUtils::operator<<(const void* address)
{
    mStream << static_cast<qint64>(reinterpret_cast<qintptr>(address));
    checkSpacing();
    return *this;
}

LogUtils& LogUtils::operator<<(bool value)
{
    mStream << (value ? "true" : "false");
    checkSpacing();
    return *this;
}

LogUtils& LogUtils::operator<<(const QStringList& list)
{
    mStream << list.join(QStringLiteral(" ,"));
    checkSpacing();
    return *this;
}

LogUtils& LogUtils::operator<<(const QUrl& url)
{
    mStream << "QUrl(" << url.toString(QUrl::PrettyDecoded) << ')';
    checkSpacing();
    return *this;
}

// The template can be defined in this file because its callers, the size and point operators, are
// all here.
template <typename T> LogUtils& LogUtils::writePair(const char* name, T first, T second)
{
    mStream << name << '(' << first << " , " << second << ')';
    checkSpacing();
    return *this;
}

LogUtils& LogUtils::operator<<(const QSize& size)
{
    return writePair("QSize", size.width(), size.height());
}

LogUtils& LogUtils::operator<<(const QSizeF& size)
{
    return writePair("QSize", size.width(), size.height());
}

LogUtils& LogUtils::operator<<(const QPoint& point)
{
    return writePair("QPoint", point.x(), point.y());
}

LogUtils& LogUtils::operator<<(const QPointF& point)
{
    return writePair("QPointF", point.x(), point.y());
}

LogUtils& LogUtils::operator<<(const QByteArray& bytes)
{
    mStream << textOfBytes(bytes);
    return *this;
}

LogUtils& LogUtils::operator<<(const QJsonObject& object)
{
    // Indented output contains line breaks, so such a record counts as multi-line and its prefix,
    // if any, gets its own line.
    mStream << textOfBytes(QJsonDocument(object).toJson(QJsonDocument::Indented));
    return *this;
}

LogUtils& LogUtils::operator<<(const QVariant& variant)
{
    // An invalid variant has a null type name, which fromLatin1 turns into an empty string.
    mStream << "QVariant(" << QString::fromLatin1(variant.typeName()) << ',' << variant.toString()
            << ')';
    return *this;
}

LogUtils& LogUtils::operator<<(const QRect& rect)
{
    mStream << "QRect(" << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x'
            << rect.height() << ')';
    return *this;
}

LogUtils& LogUtils::operator<<(const QRectF& rect)
{
    mStream << "QRect(" << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x'
            << rect.height() << ')';
    return *this;
}

// The types are single bits, so a combination is a value without an enumerator of its own.
LogUtils::LogType operator|(LogUtils::LogType a, LogUtils::LogType b)
{
    return static_cast<LogUtils::LogType>(static_cast<int>(a) | static_cast<int>(b));
}

LogUtilsSingleton::LogUtilsSingleton()
    : QObject(nullptr)
    , mOptions(ConsoleOutput | AutoSpacing | HideSupportInConsole | SeparatorLines)
{
}

LogUtilsSingleton* LogUtilsSingleton::getLoggerInstance()
{
    // A function-local static, so a record built by another static initialiser before this
    // file's own initialiser has run still finds a constructed logger.
    static LogUtilsSingleton logger;
    return &logger;
}

// Forces the logger into being during static initialisation, even if nothing is logged before
// main.
LogUtilsSingleton* const LogUtilsSingleton::mSingleton = LogUtilsSingleton::getLoggerInstance();

int LogUtilsSingleton::initLoggerTypes()
{
    // Queued connections, as used between threads, can only carry the log signal's type argument
    // once it is registered.
    return qRegisterMetaType<LogUtils::LogType>("LogUtils::LogType");
}

LogUtilsSingleton::LogOptions LogUtilsSingleton::getOptions() const
{
    return LogOptions(mOptions.loadAcquire());
}

void LogUtilsSingleton::setAttribute(LogOption option, bool on)
{
    if (on) {
        // One atomic step, so threads that change different options at the same time do not undo
        // each other. The defaults add up to 2 + 4 + 8 + 32 = 46; switching AutoSpacing off leaves
        // 46 - 8 = 38.
        mOptions.fetchAndOrOrdered(option);
    } else {
        mOptions.fetchAndAndOrdered(~static_cast<int>(option));
    }
}
