#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace ModalDialogs {

namespace {

// Polls `find` from the event loop and runs `action` once on what it finds.
void onFound(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& action,
    int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, find, action, timeoutMs]() {
        QWidget* found = find();
        if (!found && clock->elapsed() < timeoutMs) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (found) {
            action(found);
        }
    });
    timer->start();
}

} // namespace

void onNextModal(const std::function<void(QWidget*)>& action, int timeoutMs)
{
    onFound(
        []() -> QWidget* {
            QWidget* modal = QApplication::activeModalWidget();
            return modal && modal->isVisible() ? modal : nullptr;
        },
        action, timeoutMs);
}

void onVisibleTopLevel(
    const QMetaObject& type, const std::function<void(QWidget*)>& action, int timeoutMs)
{
    onFound(
        [&type]() -> QWidget* {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() && widget->metaObject()->inherits(&type)) {
                    return widget;
                }
            }
            return nullptr;
        },
        action, timeoutMs);
}

void clickInNextMessageBox(QMessageBox::StandardButton button, int timeoutMs)
{
    captureNextMessageBox(button, timeoutMs);
}

std::shared_ptr<QString> captureNextMessageBox(QMessageBox::StandardButton button, int timeoutMs)
{
    auto text = std::make_shared<QString>();
    onNextModal(
        [button, text](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                *text = box->text();
                if (QAbstractButton* b = box->button(button)) {
                    b->click();
                    return;
                }
            }
            // Not the expected box: close it so that the test does not hang.
            modal->close();
        },
        timeoutMs);
    return text;
}

} // namespace ModalDialogs
