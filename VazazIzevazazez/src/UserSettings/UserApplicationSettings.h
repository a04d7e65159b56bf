#pragma once

#include "Serializable.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

class QMainWindow;
class QWidget;

// The per-user settings of the application, stored as "user_settings.xml" in the
// application's settings folder. The one settings object of the process is the
// application's subclass (AppSettings); settings() gives it once it exists.
class UserApplicationSettings : public QObject, public Serializable {
    Q_OBJECT

public:
    UserApplicationSettings();
    ~UserApplicationSettings() override;

    bool save(const QString& path = QString(), QString* error = nullptr) override;
    void sync() override;

    static UserApplicationSettings* settings();
    static QString filePathSettings();

    // Reads the settings file; false when there is none yet (a first start, reported to no
    // one) or it cannot be read. A file that is there but cannot be read is logged, renamed
    // aside (so that no later save replaces it) and the user is told through
    // takeUserNotices().
    bool load();
    // Atomic: a failed write leaves the previous file as it was.
    bool saveSettings(QString* error = nullptr);

    QString preferedLang() const;
    void setPreferedLang(const QString& code);
    QByteArray appGeometry() const;
    QByteArray appState() const;
    bool autoDownloadUpdates() const;
    void setAutoDownloadUpdates(bool on);
    bool firstAppLaunch() const;
    void setFirstAppLaunch(bool first);

    void saveWindowGeometry(QMainWindow* window);
    bool restoreWindow(QMainWindow* window);

    QString lastOpenedProject() const;
    void openProject(const QString& path);
    void removeFromOpenedProjects(const QString& path);
    void renameProject(const QString& oldPath, QString newPath);
    QStringList listOpenedProjects() const;

    // Texts for the user about the settings (a file kept aside, a secret that could not be
    // stored) gathered since the last call; the caller shows them.
    static QStringList takeUserNotices();
    static void addUserNotice(const QString& text);
    // Shows the gathered texts in one warning box and forgets them; nothing when there is
    // none. For the windows that save or load the settings (the preferences, the main window).
    static void showUserNotices(QWidget* parent);

signals:
    void appAboutToClose();

public slots:
    void onAppAboutToQuit();

protected:
    // After a successful read of the file, before anything uses the values.
    virtual void loaded();

    static UserApplicationSettings* mSettings;

private:
    bool setAsideUnreadableFile(const QString& path, const QString& readError);

    QString mLang;
    QByteArray mAppGeometry;
    QByteArray mAppState;
    bool mAutoDownloadUpdates = true;
    QString mLastOpenedProject;
    bool mFirstLaunch = true;
    QDateTime mUsageSinceBackupDate;
    QDateTime mDateApplicationClosing;
    quint64 mUsageSecondSinceBackup = 0;
    // Set when an unreadable file could not be moved aside: it must not be replaced.
    bool mSaveRefused = false;

    static QStringList mUserNotices;
};
