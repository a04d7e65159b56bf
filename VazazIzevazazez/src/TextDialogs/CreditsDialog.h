#pragma once

#include "TextDialogs/TextDialog.h"

// The installation's "credits.html" in a text window.
class CreditsDialog : public TextDialog {
    Q_OBJECT

public:
    CreditsDialog(QWidget* parent, const QString& title);

    static QString titleAction();
    // The credits page of the data folder as text; empty when there is none.
    static QString creditsText();
};
