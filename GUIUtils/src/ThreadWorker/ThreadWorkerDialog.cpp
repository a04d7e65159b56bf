/*
 * Runs a job on a worker thread inside a nested event loop and returns to the caller when it is
 * over. Two single-shot timers shape what the user sees: one delays building the panel, the other
 * holds a built panel open for a minimum time. Whichever comes last, the end of the job or the end
 * of that minimum, closes the dialog through finishProcess(). Progress arrives through signals and
 * is stored when the widgets that show it do not exist yet.
 */
#include "ThreadWorkerDialog.h"

#include "Label.h"
#include "LoaderWidget.h"
#include "LocalisationTools.h"
#include "WidgetUtils.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

ThreadWorkerDialog::ThreadWorkerDialog(QWidget* parent, const QString& title)
    : QDialog(parent)
{
    setWindowFlags(Qt::SplashScreen);
    mMainTitle = title.isEmpty() ? tr("Process in progress") : title;
    // Together with the frameless splash window type, this keeps the dialog almost unseen until
    // the panel is built.
    resize(1, 1);
    move(0, 0);

    mWorker = new ThreadWorker(this);
    connect(mWorker, SIGNAL(finished()), this, SLOT(onThreadFinished()));
    connect(mWorker, SIGNAL(progressThread(QString, QString)), this,
        SLOT(onProgressThread(QString, QString)));
    connect(mWorker, SIGNAL(progress(int, int)), this, SLOT(onProgressThread(int, int)));
    connect(mWorker, SIGNAL(progressTitle(QString)), this, SLOT(onProgressThreadTitle(QString)));

    mTimerBegin.setSingleShot(true);
    mTimerBegin.setInterval(mDelayBegin);
    connect(&mTimerBegin, &QTimer::timeout, this, &ThreadWorkerDialog::onTimeoutBeginShowDialog);
    mTimerVisible.setSingleShot(true);
    mTimerVisible.setInterval(mMinimumVisible);
    connect(&mTimerVisible, &QTimer::timeout, this, &ThreadWorkerDialog::onTimeoutVisibleDialog);
}

void ThreadWorkerDialog::setWorkerOptions(QFlags<WorkerOption> options)
{
    mOptions = options;
}

void ThreadWorkerDialog::setMainTitle(const QString& title)
{
    // Stored as well as shown, because the label does not exist before the panel is built.
    mMainTitle = title;
    if (mLabel) {
        mLabel->setText(title);
    }
    update();
}

int ThreadWorkerDialog::exec(QMap<QString, QVariant>& map, void (*job)(QMap<QString, QVariant>&))
{
    mTimerBegin.start();
    mWorker->setJob(job);
    return runJob(map);
}

int ThreadWorkerDialog::exec(
    QMap<QString, QVariant>& map, void (*job)(QMap<QString, QVariant>&, ThreadWorker*))
{
    mTimerBegin.start();
    mWorker->setJob(job);
    return runJob(map);
}

int ThreadWorkerDialog::runJob(QMap<QString, QVariant>& map)
{
    mWorker->initParam(map);
    // Starts the thread from the event loop that exec() is about to enter. A job of 100 ms
    // therefore ends near 110 ms, before the 250 ms delay, and no panel appears; one of 400 ms
    // ends near 410 ms, and its panel stays until about 1,250 ms.
    QTimer::singleShot(10, mWorker, SLOT(start()));
    return QDialog::exec();
}

void ThreadWorkerDialog::finishProcess()
{
    accept();
}

void ThreadWorkerDialog::reject()
{
    // After the job has ended, Escape may close a panel still serving its minimum time; exec()
    // then returns Rejected instead of Accepted.
    if (!mJobFinished) {
        return;
    }
    QDialog::reject();
}

void ThreadWorkerDialog::onProgressThread(int value, int maximum)
{
    // The bar exists once the panel is up and OptionProgressBar was set; values reported earlier
    // are dropped.
    if (mProgressBar) {
        mProgressBar->setRange(0, maximum);
        mProgressBar->setValue(value);
    }
}

void ThreadWorkerDialog::onProgressThread(const QString& text, const QString& detail)
{
    Q_UNUSED(detail)
    mProgressText = text;
    if (mLabel) {
        mLabel->setText(text);
    }
}

void ThreadWorkerDialog::onProgressThreadTitle(const QString& title)
{
    setMainTitle(title);
}

void ThreadWorkerDialog::onThreadFinished()
{
    mJobFinished = true;
    // The job beat the delay, so stopping this timer keeps the panel from being built at all.
    if (mTimerBegin.isActive()) {
        mTimerBegin.stop();
    }
    if (mTimerVisible.isActive()) {
        // The panel has not been up for its minimum time yet.
        return;
    }
    mTimerVisible.stop();
    finishProcess();
}

void ThreadWorkerDialog::onTimeoutBeginShowDialog()
{
    show();
    setFixedWidth(350);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);

    mLabel = new Label(this);
    mLabel->setFixedWidth(width() - 90);
    mLabel->setWordWrap(true);
    // A progress text received during the delay takes precedence over the title.
    mLabel->setText(mProgressText.isEmpty() ? mMainTitle : mProgressText);
    layout->addWidget(mLabel);

    auto* loaderRow = new QHBoxLayout;
    loaderRow->setContentsMargins(0, 0, 0, 0);
    loaderRow->addStretch();
    mLoader = new LoaderWidget(this, LoaderWidget::ChasingArrows, 32);
    loaderRow->addWidget(mLoader);
    loaderRow->addStretch();
    layout->addLayout(loaderRow);

    if (mOptions.testFlag(OptionProgressBar)) {
        mProgressBar = new QProgressBar(this);
        layout->addWidget(mProgressBar);
    }
    if (mOptions.testFlag(OptionCancelButton)) {
        auto* buttonRow = new QHBoxLayout;
        buttonRow->addStretch();
        mButtonCancel
            = new QPushButton(LocalisationTools::trQtMessages(LocalisationTools::QtCancel), this);
        connect(mButtonCancel, &QPushButton::clicked, this, &ThreadWorkerDialog::cancelProcess);
        buttonRow->addWidget(mButtonCancel);
        buttonRow->addStretch();
        layout->addLayout(buttonRow);
    }

    // The minimum time counts from here, when the panel is built, not from the start of the job.
    mTimerVisible.start();

    mLabel->updateGeometry();
    resize(sizeHint().width(), mLabel->sizeHint().height() + mLoader->height() + 40);
    if (parentWidget()) {
        WidgetUtils::moveDialogToCenterOfParent(this);
    } else {
        WidgetUtils::moveDialogToCenterOfScreen(this);
    }
}

void ThreadWorkerDialog::onTimeoutVisibleDialog()
{
    // If the job is still running, nothing happens here and onThreadFinished() closes the dialog
    // later.
    if (mJobFinished) {
        finishProcess();
    }
}

void ThreadWorkerDialog::cancelProcess()
{
    setMainTitle(tr("Interruption in progress"));
    // Just raises the thread's interruption flag. The job has to poll it and return by itself, and
    // the dialog stays open until it does.
    mWorker->requestInterruption();
}

void ThreadWorkerDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    QColor edge(Qt::black);
    edge.setAlphaF(0.3);
    QPen pen(edge);
    // Width 0 is a cosmetic pen, one pixel wide whatever the painter's scale.
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // An outline is drawn one pixel beyond the rectangle's size, so a width of 350 is cut to 349
    // to keep the right and bottom edges inside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
