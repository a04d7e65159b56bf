#pragma once

#include "TextDialogs/TextDialog.h"

// The running version's change log, in the interface language, in a text window.
class ChangeLogDialog : public TextDialog {
    Q_OBJECT

public:
    ChangeLogDialog(QWidget* parent, const QString& title);

    static QString titleAction();
};
