#include "ModalDialogs.h"

#include "Screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ModalDialogs {

namespace {

// A window that a watcher has found, while the watcher's action runs and the window stays open:
// the guard leaves it to that watcher, however long the action holds it. Every other modal
// window, one that the action itself opens too, is the guard's.
class WindowInHand : public QObject {
public:
    explicit WindowInHand(QWidget* window)
        : mWindow(window)
    {
        window->installEventFilter(this);
        sHeld.push_back(this);
    }
    ~WindowInHand() override
    {
        if (mWindow) {
            mWindow->removeEventFilter(this);
        }
        sHeld.erase(std::find(sHeld.begin(), sHeld.end(), this));
    }

    static bool isHeld(QWidget* window)
    {
        return std::any_of(sHeld.begin(), sHeld.end(),
            [window](const WindowInHand* held) { return held->mWindow == window; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Shown again later, the window is no longer the one the watcher found.
        if (event->type() == QEvent::Hide) {
            mWindow->removeEventFilter(this);
            mWindow = nullptr;
        }
        return false;
    }

private:
    static inline std::vector<const WindowInHand*> sHeld;
    QPointer<QWidget> mWindow;
};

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
            const WindowInHand inHand(found);
            action(found);
        }
    });
    timer->start();
}

QString describe(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        return QStringLiteral("message box \"%1\"").arg(box->text());
    }
    return QStringLiteral("%1 \"%2\"").arg(modal->metaObject()->className(), modal->windowTitle());
}

// A modal window that no watcher expects would wait for a click that never comes, and the
// test would hang until CTest kills it. Once such a window has stayed up for a while, the
// test fails at once, naming it.
void installUnexpectedModalGuard()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return;
    }
    constexpr int graceMs = 3000;
    auto* timer = new QTimer(qApp);
    timer->setInterval(100);
    QObject::connect(timer, &QTimer::timeout, timer,
        [seen = QPointer<QWidget>(), since = QElapsedTimer()]() mutable {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || WindowInHand::isHeld(modal)) {
                seen = nullptr;
                return;
            }
            if (modal != seen) {
                seen = modal;
                since.start();
                return;
            }
            if (since.elapsed() < graceMs) {
                return;
            }
            const QString message = QStringLiteral("A modal window that the test did not expect "
                                                   "stayed open: %1")
                                        .arg(describe(modal));
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
            std::fflush(nullptr);
            // Ending the process is the one way out that cannot hang: the code under test is
            // inside the window's own event loop.
            std::_Exit(EXIT_FAILURE);
        });
    timer->start();
}

// The box as it opened, and with its details shown when it has some.
void showForScreenshots(QMessageBox* box, const QString& name)
{
    TestSupport::saveScreenshot(*box, name);
    if (box->detailedText().isEmpty()) {
        return;
    }
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (box->buttonRole(button) == QMessageBox::ActionRole) {
            button->click();
            TestSupport::saveScreenshot(*box, name + QStringLiteral("_details"));
            return;
        }
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installUnexpectedModalGuard)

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
    const std::shared_ptr<SeenMessageBox> seen = seeNextMessageBox(button, timeoutMs);
    return std::shared_ptr<QString>(seen, &seen->text);
}

std::shared_ptr<SeenMessageBox> seeNextMessageBox(
    QMessageBox::StandardButton button, int timeoutMs, const QString& screenshot)
{
    auto seen = std::make_shared<SeenMessageBox>();
    onNextModal(
        [button, seen, screenshot](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (!screenshot.isEmpty()) {
                    showForScreenshots(box, screenshot);
                }
                seen->details = box->detailedText();
                seen->text = box->text();
                if (QAbstractButton* b = box->button(button)) {
                    b->click();
                    return;
                }
            }
            // Not the expected box: close it so that the test does not hang.
            modal->close();
        },
        timeoutMs);
    return seen;
}

} // namespace ModalDialogs
