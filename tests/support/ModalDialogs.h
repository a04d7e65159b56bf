#pragma once

#include <QMessageBox>

#include <functional>
#include <memory>

class QWidget;

// Answers the modal windows that a test's code under test opens with exec().
namespace ModalDialogs {

// Runs `action` once on the next modal widget that becomes active (polled from the
// event loop, so call it before the blocking exec()). Gives up after `timeoutMs`.
void onNextModal(const std::function<void(QWidget*)>& action, int timeoutMs = 5000);

// Clicks `button` of the next modal message box.
void clickInNextMessageBox(QMessageBox::StandardButton button, int timeoutMs = 5000);

// As clickInNextMessageBox; the returned text becomes the box's text once it was answered
// (stays empty when no box came).
std::shared_ptr<QString> captureNextMessageBox(
    QMessageBox::StandardButton button = QMessageBox::Ok, int timeoutMs = 5000);

// What a message box said: its text and its details.
struct SeenMessageBox {
    QString text;
    QString details;
};

// As captureNextMessageBox, the box's details too. With `screenshot`, the box is saved under
// that name (Screenshots.h), and again with its details shown when it has some.
std::shared_ptr<SeenMessageBox> seeNextMessageBox(QMessageBox::StandardButton button,
    int timeoutMs = 5000, const QString& screenshot = QString());

// Runs `action` once on the first visible top-level widget that inherits `type`, for windows
// that run their own event loop without being modal. Gives up after `timeoutMs`.
void onVisibleTopLevel(
    const QMetaObject& type, const std::function<void(QWidget*)>& action, int timeoutMs = 5000);

template <class T> void onVisible(const std::function<void(T*)>& action, int timeoutMs = 5000)
{
    onVisibleTopLevel(
        T::staticMetaObject, [action](QWidget* widget) { action(static_cast<T*>(widget)); },
        timeoutMs);
}

} // namespace ModalDialogs
