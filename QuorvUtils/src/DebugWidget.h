/*
 * Declares the console dialog and the small event filter that ties it to a host window. A host
 * calls insertDebugAction() once for its menu; after that, log records arrive through onLog() and
 * visibility follows the menu action. The constructor is private, so the console is obtained
 * through getDebugWidgetInstance().
 */
#pragma once

#include <QDialog>
#include <QFlags>
#include <QList>
#include <QString>

#include "LogUtils.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QMenu;
class Ui_DebugWidget;

// The "Information Console": keeps every log record and shows those whose type passes
// the check-box filter, each type in its own colour.
class DebugWidget : public QDialog {
    Q_OBJECT

public:
    // One record as received, including the location even while locations are not displayed, so
    // they can be switched on afterwards.
    struct LogData {
        LogUtils::LogType type;
        QString text;
        QString location;
    };

    ~DebugWidget() override;

    static DebugWidget* getDebugWidgetInstance();
    static void insertDebugAction(QWidget* window, QMenu* menu);
    static void displayDebug(bool show);
    static QString titleAction();

    static QColor getTypeColor(LogUtils::LogType type);
    static void setCheckBoxColor(QAbstractButton* button, LogUtils::LogType type);
    static QString generateRichTextColored(const QString& text, LogUtils::LogType type);

    // The console keeps ownership of the form; the pointer is valid only during its lifetime.
    Ui_DebugWidget* form() const { return mUi; }
    // Refers to the live list, which grows with new records and is emptied by clearConsole(); copy
    // it to keep a snapshot.
    const QList<LogData>& records() const { return mRecords; }
    QFlags<LogUtils::LogType> typeFilter() const { return mTypeFilter; }

signals:
    // Emitted from closeEvent(), so a plain hide() does not trigger it.
    void aboutToClose();
    void aboutToShow();

public slots:
    void showDebugWidget();
    void onLog(LogUtils::LogType type, QString str, QString location);
    void refresh();
    void displayQualifMode();
    void onDisplayLocationChanged(bool activate);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void copyConsoleToClipboard();
    void clearConsole();
    void toggleTypeFilter(QAbstractButton* button, bool checked);
    void closeConsoleOnQuit();
    void showQualifModeSlot();

private:
    DebugWidget();
    void appendRecord(const LogData& record);

    bool mShowLocation = false;
    Ui_DebugWidget* mUi = nullptr;
    QList<LogData> mRecords;
    QFlags<LogUtils::LogType> mTypeFilter;

    static DebugWidget* mSingleton;
};

// Closes the console when the window it is tied to closes.
class DebugEventFilter : public QObject {
    Q_OBJECT

public:
    // The parent must be the window being watched, since close events of other objects are
    // ignored.
    explicit DebugEventFilter(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
