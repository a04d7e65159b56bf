#pragma once

#include "DialogGeometry/Dialog.h"

#include <QColor>
#include <QDate>
#include <QMetaObject>
#include <QString>
#include <QTimer>

class LoaderWidget;
class Ui_UpdaterDialog;

// The "Check for updates" window: a spinner while the update checker runs (at least 2 s),
// then "up to date", the server-error page, or the available update with its newest
// change-log entry, a download with progress and, once the installer is complete on disk,
// the install step.
class UpdaterDialog : public Dialog {
    Q_OBJECT

public:
    // With waitingMode the dialog starts a check and decides when it has ended; without, it
    // decides at once from what the download area holds.
    UpdaterDialog(QWidget* parent, bool waitingMode);
    ~UpdaterDialog() override;

    void initPageChecking();
    void initPageUptodate();
    void initPageErrorConnectServer();
    void initPageDetailsUpdate();
    // The newest entry of the downloaded change log (always true).
    bool extractInfosChangelog(QString& version, QDate& date, QString& changes);
    // The same rule on a given change-log text.
    static bool extractInfosChangelog(
        const QString& changeLog, QString& version, QDate& date, QString& changes);

public slots:
    void install();
    void handleUpdate();
    void onTimerTimeout();
    void downloadFinished();
    void proposeInstall();
    void downloadUpdate();

private slots:
    void onCheckFinished();

private:
    void showDownloadFailure();
    QString div(int pixels, const QString& content, const QString& extraStyle = QString()) const;

    bool mWaitingMode = false;
    LoaderWidget* mLoader = nullptr;
    QTimer mTimer;
    QColor mTextColor;
    Ui_UpdaterDialog* ui = nullptr;

    bool mTimerElapsed = false;
    bool mDecided = false;
    bool mRetried = false;
    QMetaObject::Connection mProgressConnection;
};
