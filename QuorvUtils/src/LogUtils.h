#pragma once

#include <QAtomicInt>
#include <QObject>
#include <QString>
#include <QTextStream>

class LogUtilsSingleton;
class QByteArray;
class QColor;
class QJsonObject;
class QPoint;
class QPointF;
class QRect;
class QRectF;
class QSize;
class QSizeF;
class QStringList;
class QUrl;
class QVariant;

// One log record: built as a temporary, filled with operator<<, formatted and sent out by its
// destructor at the end of the statement.
class LogUtils : public QObject {
    Q_OBJECT

public:
    enum LogType {
        LogDefault = 1,
        LogError = 2,
        LogWarnDev = 4,
        LogInfoSupport = 8,
        LogInfoSupportDetails = 16,
    };
    Q_ENUM(LogType)

    LogUtils(LogType type, const char* file, const char* function, int line);
    ~LogUtils() override;

    LogUtils& operator<<(const char* text);
    LogUtils& operator<<(const QString& text);
    LogUtils& operator<<(int value);
    LogUtils& operator<<(const void* address);
    LogUtils& operator<<(bool value);
    LogUtils& operator<<(const QStringList& list);
    LogUtils& operator<<(const QUrl& url);
    LogUtils& operator<<(const QSize& size);
    LogUtils& operator<<(const QSizeF& size);
    LogUtils& operator<<(const QPoint& point);
    LogUtils& operator<<(const QPointF& point);
    LogUtils& operator<<(const QByteArray& bytes);
    LogUtils& operator<<(const QJsonObject& object);
    LogUtils& operator<<(const QVariant& variant);
    LogUtils& operator<<(const QRect& rect);
    LogUtils& operator<<(const QRectF& rect);
    // Toolkit (LogUtilsGui.cpp, part of QuorvUtils).
    LogUtils& operator<<(const QColor& color);

    void checkSpacing();

    // Cleared, in one atomic step, by the first record formatted under separator lines.
    static QAtomicInt sFirstLog;

private:
    // "Name(first , second)", as the sizes and points are written.
    template <typename T> LogUtils& writePair(const char* name, T first, T second);

    QString mText;
    QTextStream mStream;
    QString mLocation;
    LogUtilsSingleton* mLogger = nullptr;
    LogType mType;
};

LogUtils::LogType operator|(LogUtils::LogType a, LogUtils::LogType b);

// The process-wide logger: holds the options and carries every record on its log signal.
class LogUtilsSingleton : public QObject {
    Q_OBJECT

public:
    enum LogOption {
        AlwaysShowLocation = 1,
        ConsoleOutput = 2,
        HideSupportInConsole = 4,
        AutoSpacing = 8,
        TimePrefix = 16,
        SeparatorLines = 32,
    };
    Q_DECLARE_FLAGS(LogOptions, LogOption)

    static LogUtilsSingleton* getLoggerInstance();
    static int initLoggerTypes();

    LogOptions getOptions() const;
    void setAttribute(LogOption option, bool on);

    // Created by a static initialiser, so before main and on the main thread.
    static LogUtilsSingleton* const mSingleton;

signals:
    void log(LogUtils::LogType type, const QString& str, const QString& location);

private:
    LogUtilsSingleton();

    QAtomicInt mOptions;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(LogUtilsSingleton::LogOptions)

#define LOG_DEFAULT LogUtils(LogUtils::LogDefault, __FILE__, Q_FUNC_INFO, __LINE__)
#define LOG_ERROR LogUtils(LogUtils::LogError, __FILE__, Q_FUNC_INFO, __LINE__)
#define LOG_WARN_DEV LogUtils(LogUtils::LogWarnDev, __FILE__, Q_FUNC_INFO, __LINE__)
#define LOG_INFO_SUPPORT LogUtils(LogUtils::LogInfoSupport, __FILE__, Q_FUNC_INFO, __LINE__)
#define LOG_INFO_SUPPORT_DETAILS                                                                   \
    LogUtils(LogUtils::LogInfoSupportDetails, __FILE__, Q_FUNC_INFO, __LINE__)
