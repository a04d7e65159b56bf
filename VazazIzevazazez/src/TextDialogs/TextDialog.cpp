/*
 * Builds a window around one text widget chosen at construction: a plain editor that takes the
 * text as it is, or a browser that takes it as HTML after line feeds have become break tags.
 */
#include "TextDialogs/TextDialog.h"

#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

TextDialog::TextDialog(QWidget* parent, const QString& title, const QString& text, bool plainText)
    : Dialog(parent)
{
    setWindowTitle(title);
    enableAutoSaveGeometry();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    if (plainText) {
        auto* edit = new QPlainTextEdit(this);
        edit->setReadOnly(true);
        edit->setPlainText(text);
        layout->addWidget(edit);
    } else {
        auto* browser = new QTextBrowser(this);
        browser->setOpenExternalLinks(true);
        browser->setHtml(htmlWithLineBreaks(text));
        layout->addWidget(browser);
    }
    setMinimumSize(500, 200);
    fixCenterPositionIfParentIsNotVisible();
}

QString TextDialog::htmlWithLineBreaks(QString text)
{
    // The parameter is a copy, so the in-place replace leaves the caller's string alone.
    return text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}
