/*
 * Drives the update window as a sequence of states shown on the pages of one stacked widget. The
 * constructor either starts a check and waits for both a two-second timer and the end of the
 * checker thread, or goes to handleUpdate() at once. handleUpdate() picks the page; from there
 * downloadUpdate(), downloadFinished() and proposeInstall() give the one action button its
 * successive meanings. What is known about the update stays in the shared
 * ApplicationVersionChecker, while the dialog keeps flags about its own progress.
 */
#include "Updater/UpdaterDialog.h"

#include "ui_UpdaterDialog.h"

#include "CoreApplicationUtils.h"
#include "GuiUtilsFileResources.h"
#include "HTMLUtils.h"
#include "LocalisationTools.h"
#include "StringUtils.h"
#include "Updater/ApplicationVersionChecker.h"
#include "Updater/AutoUpdateInstaller.h"
#include "UserSettings/UserApplicationSettings.h"
#include "Widgets/Controls/LoaderWidget.h"

#include <QLocale>
#include <QPixmap>
#include <QRegularExpression>

UpdaterDialog::UpdaterDialog(QWidget* parent, bool waitingMode)
    : Dialog(parent)
    , ui(new Ui_UpdaterDialog)
{
    ui->setupUi(this);
    // Must be read before the page texts are built, because div() writes this colour into their
    // HTML.
    mTextColor = palette().color(QPalette::Text);

    initPageChecking();
    initPageUptodate();
    initPageErrorConnectServer();

    mWaitingMode = waitingMode;
    ui->stackedWidget->setCurrentWidget(ui->checkingPage);

    mLoader = new LoaderWidget(this, LoaderWidget::ChasingArrows, 32);
    ui->checkinLayout->insertWidget(1, mLoader);

    // The action button, the progress bar and the instructions belong to the later steps, which
    // show them when they are reached.
    ui->pbAction->hide();
    ui->progressBar->hide();
    ui->lbInstructions->hide();

    mTimer.setSingleShot(true);
    // A coarse timer may fire 5 % early; the spinner stays its full two seconds.
    mTimer.setTimerType(Qt::PreciseTimer);
    mTimer.setInterval(2000);

    ApplicationVersionChecker* checker = ApplicationVersionChecker::instance();
    // Timer and check may end in either order, and the later one decides. A check that ends after
    // 0.5 s is ignored by onCheckFinished() and picked up by the timer at 2 s; one that ends after
    // 5 s finds mTimerElapsed set and decides itself. Both connections stand before the start, so
    // a very quick end is not missed.
    if (mWaitingMode) {
        connect(&mTimer, &QTimer::timeout, this, &UpdaterDialog::onTimerTimeout);
        // The decision waits for the end of the check, not for the timer alone.
        connect(checker, &QThread::finished, this, &UpdaterDialog::onCheckFinished);
        checker->startCheck();
        mTimer.start();
    } else {
        handleUpdate();
    }

    ui->pbClose->setText(LocalisationTools::trQtMessages(LocalisationTools::QtClose));
    connect(ui->pbClose, &QAbstractButton::clicked, this, &QWidget::close);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QWidget::close);

    fixCenterPositionIfParentIsNotVisible();
}

UpdaterDialog::~UpdaterDialog()
{
    // The generated class is no QObject, so no parent deletes it; the widgets it points to go with
    // the dialog, their parent.
    delete ui;
}

// The content is joined with + after the arg() calls, so a percent sign in it, as in "%1", is not
// taken for a placeholder.
QString UpdaterDialog::div(int pixels, const QString& content, const QString& extraStyle) const
{
    return QStringLiteral("<div style='font-size:%1px;color:%2;%3'>")
               .arg(pixels)
               .arg(HTMLUtils::colorToCss(mTextColor), extraStyle)
        + content + QStringLiteral("</div>");
}

void UpdaterDialog::initPageChecking()
{
    ui->label_CheckingUpdate->setText(div(15, tr("Checking for Updates") + QStringLiteral("...")));
}

void UpdaterDialog::initPageUptodate()
{
    ApplicationVersionChecker* checker = ApplicationVersionChecker::instance();
    const QString current = checker->currentVersion();
    const QString stable = checker->stableVersion();
    // Filled by compareVersion() and looked at just when that call returns true; above zero means
    // that the running version is the newer one.
    int comparison = 0;
    // A preview build newer than the stable one offers the way back to the stable one.
    const bool showPreviewLink = checker->displayPreviewVersion()
        && StringUtils::compareVersion(current, stable, comparison) && comparison > 0;

    QString text = div(18, tr("You are up to date") + QStringLiteral("<br>"));
    text += div(13,
        tr("Current version is %1").arg(current)
            + (showPreviewLink ? QStringLiteral(" (Preview)") : QString()));
    if (showPreviewLink) {
        // The three values go through one arg() call, which replaces them in a single pass: a
        // "%20" inside the URL is left alone, where chained calls could take it for a placeholder.
        text += QStringLiteral("<br><br>")
            + QStringLiteral("<a href=\"%1\" style='%2'>%3</a>")
                  .arg(checker->stableVersionURL(),
                      QStringLiteral("font-size:13px;color:%1;")
                          .arg(HTMLUtils::colorToCss(mTextColor)),
                      tr("Download last stable version") + QStringLiteral(" (") + stable
                          + QStringLiteral(")"));
    }
    ui->label_you_are_uptodate->setText(text);
    // Makes the label open the link in the browser itself; otherwise it would just emit
    // linkActivated().
    ui->label_you_are_uptodate->setOpenExternalLinks(true);

    ui->label_icon_check->setFixedSize(30, 30);
    ui->label_icon_check->setScaledContents(true);
    ui->label_icon_check->setPixmap(QPixmap(GuiUtilsFileResources::iconCheck(true)));
}

void UpdaterDialog::initPageErrorConnectServer()
{
    ui->label_error_connect_server->setText(
        div(18, tr("Error connecting server") + QStringLiteral("<br>"))
        + div(13, tr("Server probable temporaly unavailable")));
    ui->label_icon_error->setFixedSize(30, 30);
    ui->label_icon_error->setScaledContents(true);
    ui->label_icon_error->setPixmap(QPixmap(GuiUtilsFileResources::iconCheck(false)));
}

void UpdaterDialog::initPageDetailsUpdate()
{
    QString version;
    QDate date;
    QString changes;
    // The version is filled in but not shown. Without a readable header the date is invalid,
    // QLocale turns it into an empty text, and the brackets after the program name stay empty.
    extractInfosChangelog(version, date, changes);
    // The version shown is the one "dispatcher.txt" names, not the change log's.
    const QString available
        = QString::fromLatin1(ApplicationVersionChecker::instance()->updateAvailableVersion());

    const QString color = HTMLUtils::colorToCss(mTextColor);
    QString text = QStringLiteral("<div style='font-size:15px;color:%1;'>").arg(color)
        + QStringLiteral("<b>") + tr("1 update available") + QStringLiteral("</b>")
        + QStringLiteral("<hr>");
    const QString margins13 = QStringLiteral("margin-left:0px;margin-top:6px;");
    text += div(13,
        tr("Version %1 for software %2 (%3)")
            .arg(QStringLiteral("<b>") + available + QStringLiteral("</b>"),
                CoreApplicationUtils::applicationGuiName(),
                QLocale().toString(date, QLocale::ShortFormat)),
        margins13);
    text += div(13, tr("Changes details"), margins13);
    text += div(11, changes, QStringLiteral("margin-left:6px;margin-top:6px;"));
    text += QStringLiteral("<hr>") + QStringLiteral("</div>");
    // The changes hold no newline any more, since simplified() has flattened them; this serves the
    // other texts, such as translations that span several lines.
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    ui->label_infos_update->setText(text);
}

bool UpdaterDialog::extractInfosChangelog(QString& version, QDate& date, QString& changes)
{
    return extractInfosChangelog(
        ApplicationVersionChecker::instance()->updateAvailableChangelog(), version, date, changes);
}

// Cuts the newest entry out of the log. A header made of a date, " - v" and "1.4.0" gives that
// date and the version 1.4.0; the lines "- Fix A" and "- Fix B" below it become one text with a br
// tag after the first. A log without a header leaves version untouched and date invalid, yet still
// delivers the changes.
bool UpdaterDialog::extractInfosChangelog(
    const QString& changeLog, QString& version, QDate& date, QString& changes)
{
    QString text = changeLog;
    // The newest entry stands first and a rule closes it, so all that follows belongs to older
    // versions. Without a rule the whole text is one entry.
    const int rule = text.indexOf(QStringLiteral("<hr>"));
    if (rule >= 0)
        text.truncate(rule);
    text.remove(QStringLiteral("<!-- Changes Marker -->"));
    // Existing breaks go first because each newline is turned into one further down; a line that
    // already ended in a break would otherwise get two.
    text.remove(QStringLiteral("<br>"));

    // The header is the first line that begins with a year of this century; later lines
    // that happen to begin so are changes like any other.
    static const QRegularExpression headerLine(QStringLiteral("^(20\\d.*)$"));
    QStringList lines = text.split(QLatin1Char('\n'));
    QString header;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = headerLine.match(lines.at(i));
        if (match.hasMatch()) {
            header = match.captured(1);
            // Taking the header out of the list keeps it from appearing again among the changes;
            // the loop ends here because the index is no longer valid for the shortened list.
            lines.removeAt(i);
            break;
        }
    }
    text = lines.join(QLatin1Char('\n'));
    // Only the blank line left before the header goes; a break between two changes stays.
    if (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>\n"));
    // Trims both ends and folds each run of white space, newlines included, into one space; the br
    // tags alone now separate the changes.
    changes = text.simplified();

    QString dateText;
    // Exactly two parts are accepted: an empty header gives one, a second letter v gives three,
    // and in both cases neither version nor date text is taken.
    const QStringList parts = header.split(QLatin1Char('v'));
    if (parts.size() == 2) {
        dateText = parts.at(0).simplified();
        // The first simplified() has removed the space after the hyphen, so the hyphen is the last
        // character here; the second removes the space that stood before it.
        if (dateText.endsWith(QLatin1Char('-'))) {
            dateText.chop(1);
            dateText = dateText.simplified();
        }
        version = parts.at(1).simplified();
    }
    date = QDate::fromString(dateText, QStringLiteral("yyyy-MM-dd"));
    return true;
}

void UpdaterDialog::onTimerTimeout()
{
    // Set before the test, so that onCheckFinished() can take over when the check is still
    // running.
    mTimerElapsed = true;
    if (!ApplicationVersionChecker::instance()->isRunning())
        handleUpdate();
}

void UpdaterDialog::onCheckFinished()
{
    // The checker emits finished() from its own thread, so the call is queued and may still arrive
    // after handleUpdate() has disconnected it; mDecided stops a second decision.
    if (!mTimerElapsed || mDecided)
        return;
    // finished() comes just before the thread has fully stopped.
    ApplicationVersionChecker::instance()->wait(2000);
    handleUpdate();
}

// Chooses the page from the checker's present state. With an update at hand the order matters: a
// complete installer goes straight to the install step, a wanted or running download is followed,
// and otherwise the button offers the download.
void UpdaterDialog::handleUpdate()
{
    ApplicationVersionChecker* checker = ApplicationVersionChecker::instance();
    mDecided = true;
    disconnect(checker, &QThread::finished, this, &UpdaterDialog::onCheckFinished);

    if (checker->updateAvailable()) {
        initPageDetailsUpdate();
        ui->stackedWidget->setCurrentWidget(ui->UpdatePage);
        if (checker->updateDownloaded()) {
            proposeInstall();
            return;
        }
        const UserApplicationSettings* settings = UserApplicationSettings::settings();
        // A program without a settings object counts as not wanting automatic downloads. A
        // download already under way is joined whatever the setting says, so that its progress and
        // its end reach this dialog.
        if ((settings && settings->autoDownloadUpdates()) || checker->isDownloadingInstaller()) {
            downloadUpdate();
            return;
        }
        // This slot may run more than once; without the unique connection one click could then
        // start the download several times.
        connect(ui->pbAction, &QAbstractButton::clicked, this, &UpdaterDialog::downloadUpdate,
            Qt::UniqueConnection);
        ui->pbAction->setText(tr("Download update"));
        ui->pbAction->show();
        return;
    }

    const bool serverError = checker->errorConnectinServerOccured();
    // A check still running writes into the area; it cleans up itself when it finds nothing.
    if (!checker->isRunning())
        checker->cleanTmp();
    ui->stackedWidget->setCurrentWidget(
        serverError ? ui->page_error_connect_server : ui->noUpdatePage);
}

void UpdaterDialog::downloadUpdate()
{
    ApplicationVersionChecker* checker = ApplicationVersionChecker::instance();
    // Each request by the user or by handleUpdate() gets its own single retry in
    // downloadFinished().
    mRetried = false;
    // Stays disabled while the download runs; proposeInstall() or showDownloadFailure() enables it
    // again.
    ui->pbAction->setEnabled(false);
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    ui->lbInstructions->show();

    // Qt cannot recognise a repeated connection to a lambda, so the stored handle keeps a second
    // attempt from adding another one. The cast drops the fraction: 99.9 is shown as 99.
    if (!mProgressConnection) {
        mProgressConnection = connect(checker, &ApplicationVersionChecker::progress,
            ui->progressBar, [this](double percent) { ui->progressBar->setValue(int(percent)); });
    }
    connect(
        checker, &QThread::finished, this, &UpdaterDialog::downloadFinished, Qt::UniqueConnection);

    // The mode has to be set before the start, so that the new run already finds it.
    checker->setAutoDownloadMode(true);
    checker->startCheck();
    ui->lbInstructions->setText(tr("Downloading.."));
}

// Runs at the end of each checker run after downloadUpdate(), as the connection is kept. If the
// first run brings no installer, a second one starts; if that brings none either, mRetried is set
// and the failure is shown.
void UpdaterDialog::downloadFinished()
{
    ApplicationVersionChecker* checker = ApplicationVersionChecker::instance();
    checker->wait(2000);
    // Only a complete installer under its own name is ever offered for installing.
    if (checker->updateDownloaded()) {
        proposeInstall();
        return;
    }
    // A check that was already past its installer step when the download was asked for
    // ends without one: one more check downloads it.
    if (!mRetried && !checker->errorConnectinServerOccured() && checker->updateAvailable()) {
        mRetried = true;
        checker->startCheck();
        return;
    }
    showDownloadFailure();
}

void UpdaterDialog::showDownloadFailure()
{
    ui->progressBar->hide();
    ui->lbInstructions->setText(tr("The download of the update failed. Please try again later."));
    ui->lbInstructions->show();
    // How the button was wired depends on the path taken here: an automatic download never
    // connected it. Clearing all its clicks to this dialog first leaves exactly one connection.
    disconnect(ui->pbAction, &QAbstractButton::clicked, this, nullptr);
    connect(ui->pbAction, &QAbstractButton::clicked, this, &UpdaterDialog::downloadUpdate);
    ui->pbAction->setText(tr("Download update"));
    ui->pbAction->setEnabled(true);
    ui->pbAction->show();
}

void UpdaterDialog::proposeInstall()
{
    ui->lbInstructions->hide();
    ui->pbAction->setEnabled(true);
    ui->pbAction->show();
    ui->pbAction->setText(tr("Open DMG in finder"));
    // Without this the click would start the download again as well as open the installer.
    disconnect(ui->pbAction, &QAbstractButton::clicked, this, nullptr);
    connect(ui->pbAction, &QAbstractButton::clicked, this, &UpdaterDialog::install);
}

void UpdaterDialog::install()
{
    // When the user declines, the dialog stays open with its button and can be used again. On true
    // the end of the program is already scheduled, and closing the dialog lets the event loop
    // reach it.
    if (AutoUpdateInstaller::install(
            this, ApplicationVersionChecker::instance()->updateDownloadedFilePath()))
        QDialog::accept();
}
