#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;

// Switches the automatic download of updates.
class AppUpdateSettingsWidget : public QWidget {
    Q_OBJECT

public:
    explicit AppUpdateSettingsWidget(QWidget* parent = nullptr);

    // Changes the setting in memory only; the preferences dialog writes the file.
    void save();
    QCheckBox* checkBox() const;

private:
    QPointer<QCheckBox> mCheckBox;
};
