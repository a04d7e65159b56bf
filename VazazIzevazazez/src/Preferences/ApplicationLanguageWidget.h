#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;

// Chooses the user-interface language; it takes effect at the next start.
class ApplicationLanguageWidget : public QWidget {
    Q_OBJECT

public:
    explicit ApplicationLanguageWidget(QWidget* parent = nullptr);

    // Stores the chosen language and writes the settings file at once.
    void save();
    static QString imagePreferenceEarth();

    QComboBox* languageBox() const;
    QLabel* restartWarning() const;

public slots:
    void showWarningAfterChange();

private:
    QPointer<QComboBox> mLanguageBox;
    QPointer<QLabel> mRestartWarning;
};
