/*
 * Collects log records from the logger and shows them in a single, lazily created console window.
 * Each record is stored first and filtered only for display, so changing the filter or the
 * location option rebuilds the text from the stored list. Menu actions and the window keep each
 * other in step through aboutToShow, aboutToClose and the action's toggled signal. When the
 * application quits, the console closes, gives up its singleton place and schedules its own
 * deletion.
 */
#include "DebugWidget.h"

#include "ui_DebugWidget.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenu>
#include <QShortcut>

DebugWidget* DebugWidget::mSingleton = nullptr;

DebugWidget::DebugWidget()
    : QDialog(nullptr)
    , mUi(new Ui_DebugWidget)
{
    mUi->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    mUi->defaultCheckBox->hide();
    mUi->devCheckBox->hide();
    mUi->logLocation->hide();

    // The hidden qualification mode (default and dev records, locations).
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), this);
    connect(shortcut, &QShortcut::activated, this, &DebugWidget::showQualifModeSlot);

    hide();
    // Starting filter; afterwards each toggled check box sets or clears just its own bit.
    mTypeFilter = QFlags<LogUtils::LogType>(LogUtils::LogError | LogUtils::LogInfoSupport);
    mShowLocation = false;

    // Records reach the console only from here on, so anything logged before its creation is not
    // listed. With the default connection type, a record emitted on another thread is queued to
    // the console's thread, where touching the text edit is allowed.
    connect(
        LogUtilsSingleton::getLoggerInstance(), &LogUtilsSingleton::log, this, &DebugWidget::onLog);
    connect(mUi->clipCopyButton, &QPushButton::clicked, this, &DebugWidget::copyConsoleToClipboard);
    connect(mUi->bt_close, &QDialogButtonBox::rejected, this, &DebugWidget::close);
    connect(mUi->clearButton, &QPushButton::clicked, this, &DebugWidget::clearConsole);

    const QList<QPair<QAbstractButton*, int>> boxes = {
        { mUi->defaultCheckBox, LogUtils::LogDefault },
        { mUi->devCheckBox, LogUtils::LogWarnDev },
        { mUi->errorCheckBox, LogUtils::LogError },
        { mUi->supportCheckBox, LogUtils::LogInfoSupport },
        { mUi->supportDetailledCheckBox, LogUtils::LogInfoSupportDetails },
    };
    auto* group = new QButtonGroup(this);
    // An exclusive group would let only one type be checked at a time.
    group->setExclusive(false);
    for (const auto& box : boxes) {
        // The log type travels with the button, so toggleTypeFilter() can serve all boxes without
        // knowing which is which.
        box.first->setProperty("flag", box.second);
        group->addButton(box.first);
        setCheckBoxColor(box.first, static_cast<LogUtils::LogType>(box.second));
    }
    connect(group, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
        &DebugWidget::toggleTypeFilter);

    connect(mUi->logLocation, &QCheckBox::clicked, this, &DebugWidget::onDisplayLocationChanged);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DebugWidget::closeConsoleOnQuit);
}

DebugWidget::~DebugWidget()
{
    // The comparison keeps a console that has already given up its place from clearing a
    // successor's pointer.
    if (mSingleton == this) {
        mSingleton = nullptr;
    }
    // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
    delete mUi;
}

// Creates a widget on first use, so it must be called on the GUI thread once the QApplication
// exists.
DebugWidget* DebugWidget::getDebugWidgetInstance()
{
    if (!mSingleton) {
        mSingleton = new DebugWidget();
    }
    return mSingleton;
}

void DebugWidget::insertDebugAction(QWidget* window, QMenu* menu)
{
    LogUtilsSingleton::initLoggerTypes();
    // The filter is a child of the window, which both ties their lifetimes and tells the filter
    // which object to watch.
    window->installEventFilter(new DebugEventFilter(window));

    QAction* action = menu->addAction(titleAction());
    action->setCheckable(true);
    action->setShortcut(QKeySequence(QStringLiteral("ALT+CTRL+I")));

    DebugWidget* console = getDebugWidgetInstance();
    // Using window as the context drops these connections when it is destroyed, so the lambdas do
    // not outlive the action's owner window. The cycle of signals ends by itself, because
    // setChecked() with an unchanged value emits no toggled.
    connect(console, &DebugWidget::aboutToClose, window, [action]() { action->setChecked(false); });
    connect(console, &DebugWidget::aboutToShow, window, [action]() { action->setChecked(true); });
    connect(action, &QAction::toggled, window, [](bool checked) { displayDebug(checked); });
}

void DebugWidget::displayDebug(bool show)
{
    DebugWidget* console = getDebugWidgetInstance();
    if (show) {
        console->show();
    } else {
        console->hide();
    }
}

QString DebugWidget::titleAction()
{
    return tr("Information Console");
}

// LogInfoSupport has no case of its own and takes the black default, as does any combination of
// flags.
QColor DebugWidget::getTypeColor(LogUtils::LogType type)
{
    switch (static_cast<int>(type)) {
    case LogUtils::LogDefault:
    case LogUtils::LogWarnDev:
        return QColor(QStringLiteral("#0000FF"));
    case LogUtils::LogError:
        return QColor(QStringLiteral("#C50000"));
    case LogUtils::LogInfoSupportDetails:
        return QColor(QStringLiteral("#007000"));
    default:
        return QColor(QStringLiteral("#000000"));
    }
}

void DebugWidget::setCheckBoxColor(QAbstractButton* button, LogUtils::LogType type)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::WindowText, getTypeColor(type));
    button->setPalette(palette);
}

// The colour is filled in before the text is joined on, so a "%1" inside the text stays untouched.
QString DebugWidget::generateRichTextColored(const QString& text, LogUtils::LogType type)
{
    return QStringLiteral("<font color=\"%1\">").arg(getTypeColor(type).name()) + text
        + QStringLiteral("</font>");
}

// The signal ticks the connected menu actions, which displayDebug(true) alone would not do.
void DebugWidget::showDebugWidget()
{
    emit aboutToShow();
    show();
}

void DebugWidget::appendRecord(const LogData& record)
{
    if (!mTypeFilter.testFlag(record.type)) {
        return;
    }
    // append() uses the current text colour, so it must be set before the record is added.
    mUi->textEdit->setTextColor(getTypeColor(record.type));
    QString text = record.text;
    // A record "Disk full" from "main:12" is shown as "Disk full(main:12)".
    if (mShowLocation) {
        text += QLatin1Char('(') + record.location + QLatin1Char(')');
    }
    mUi->textEdit->append(text);
}

void DebugWidget::onLog(LogUtils::LogType type, QString str, QString location)
{
    const LogData record { type, str, location };
    // Stored even when its type is filtered out, so that checking the box later can still reveal
    // it.
    mRecords.append(record);
    appendRecord(record);
}

// Runs through all stored records, so its cost grows with the length of the log.
void DebugWidget::refresh()
{
    mUi->textEdit->clear();
    for (const LogData& record : qAsConst(mRecords)) {
        appendRecord(record);
    }
}

void DebugWidget::displayQualifMode()
{
    mUi->defaultCheckBox->show();
    mUi->devCheckBox->show();
    mUi->logLocation->setChecked(true);
    mUi->logLocation->show();
    // setChecked() does not emit clicked, the signal this slot is connected to, hence the direct
    // call.
    onDisplayLocationChanged(true);
}

void DebugWidget::onDisplayLocationChanged(bool activate)
{
    mShowLocation = activate;
    refresh();
}

void DebugWidget::closeEvent(QCloseEvent* event)
{
    emit aboutToClose();
    // Calls the QWidget handler rather than the QDialog one, so closing does not go through
    // reject().
    QWidget::closeEvent(event);
}

// Copies what is displayed, so records hidden by the filter are left out.
void DebugWidget::copyConsoleToClipboard()
{
    QApplication::clipboard()->setText(mUi->textEdit->toPlainText());
}

void DebugWidget::clearConsole()
{
    mRecords.clear();
    mUi->textEdit->clear();
}

void DebugWidget::toggleTypeFilter(QAbstractButton* button, bool checked)
{
    const auto type = static_cast<LogUtils::LogType>(button->property("flag").toInt());
    mTypeFilter.setFlag(type, checked);
    refresh();
}

void DebugWidget::closeConsoleOnQuit()
{
    // Must come before the pointer is cleared: closing unticks the menu action, whose handler asks
    // for the singleton and would otherwise create a new console.
    close();
    // Forget the console at once so that no later request finds it half destroyed.
    if (mSingleton == this) {
        mSingleton = nullptr;
    }
    deleteLater();
}

void DebugWidget::showQualifModeSlot()
{
    displayQualifMode();
}

DebugEventFilter::DebugEventFilter(QObject* parent)
    : QObject(parent)
{
}

// Only observes the close event and passes it on, so the window still decides whether it closes.
// Closing the console also unticks its menu action.
bool DebugEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && watched == parent()) {
        DebugWidget::getDebugWidgetInstance()->close();
    }
    return QObject::eventFilter(watched, event);
}
