#pragma once

#include "DialogGeometry/Dialog.h"

#include <QString>

class QComboBox;

// Asks for the user-interface language on the very first start, before any window exists.
class AppLanguageInitializerDialog : public Dialog {
    Q_OBJECT

public:
    explicit AppLanguageInitializerDialog(QWidget* parent = nullptr);

    // True at once when the first launch is over; otherwise runs the dialog and reports
    // whether the user accepted it (the program ends when not).
    static bool displayLanguageDialog(QWidget* parent);

public slots:
    void accept() override;

private:
    QComboBox* mCombo;
    QString mChosenCode;
};
