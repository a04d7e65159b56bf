#pragma once

#include "DialogGeometry/Dialog.h"

#include <QString>

// A resizable read-only text window, as HTML or plain text, that keeps its geometry.
class TextDialog : public Dialog {
    Q_OBJECT

public:
    TextDialog(QWidget* parent, const QString& title, const QString& text, bool plainText);

    // The text as HTML whose line feeds show as line breaks.
    static QString htmlWithLineBreaks(QString text);
};
