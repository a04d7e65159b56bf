/*
 * Offers blocking message boxes that return the button pressed. The static functions differ in
 * icon and default arguments and share common(); the constructors serve callers who need to adjust
 * a box before running it.
 */
#pragma once

#include <QMessageBox>

// The application's modal message box: a QMessageBox without the help button, used
// through the four static functions.
class MessageBoxQuorv : public QMessageBox {
    Q_OBJECT

public:
    MessageBoxQuorv(QMessageBox::Icon icon, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget* parent = nullptr,
        Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    explicit MessageBoxQuorv(QWidget* parent = nullptr);

    // Takes no default arguments: each of the functions below fills in its own and passes them on.
    static QMessageBox::StandardButton common(QWidget* parent, QMessageBox::Icon icon,
        const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton);

    // Defaults to No, so pressing Enter at once does not confirm the question.
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title,
        const QString& text,
        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
        QMessageBox::StandardButton defaultButton = QMessageBox::No);
    // With NoButton as default the choice is left to Qt, which here has just the Ok button.
    static QMessageBox::StandardButton information(QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

private:
    // Shared by both constructors; a new constructor has to call it too.
    void init();
};
