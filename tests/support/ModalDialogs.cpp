#include "ModalDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace ModalDialogs {

void onNextModal(const std::function<void(QWidget*)>& action, int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action, timeoutMs]() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool ready = modal && modal->isVisible();
        if (!ready && clock->elapsed() < timeoutMs) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (ready) {
            action(modal);
        }
    });
    timer->start();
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
