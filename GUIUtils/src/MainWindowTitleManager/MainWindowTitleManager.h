#pragma once

#include <QMainWindow>
#include <QObject>
#include <QPointer>

// The one place that writes the main window's title: the application's name, the
// developer-mode tag, the open project's name and the modified marker.
class MainWindowTitleManager : public QObject {
    Q_OBJECT

public:
    static MainWindowTitleManager* instance();

    void setMainWindow(QMainWindow* window);
    void setSubTitle(const QString& subTitle);
    QString defaultApplicationTitle() const;
    void updateMainWindowTitle();

signals:
    void flagModifiedChanged(bool modified);

public slots:
    void setModificationPending(bool modified = true);

private:
    explicit MainWindowTitleManager(QObject* parent);

    QPointer<QMainWindow> mMainWindow;
    QString mSubTitle;
    static MainWindowTitleManager* mSingleton;
};
