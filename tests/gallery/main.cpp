#include "GalleryWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// Long enough for delayed signals, a search and its popup.
void settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// On a real display the screen is taken, so that popup windows over the page show too.
QPixmap picture(QWidget& window)
{
    if (QGuiApplication::platformName() == "offscreen" || !window.screen())
        return window.grab();
    const QRect frame = window.frameGeometry();
    return window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

} // namespace

// Shows every page of the gallery. With --grab, saves each page as a picture in the folder and
// quits; with --smoke, opens each page once and quits.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Shows the toolkit's widgets.");
    parser.addHelpOption();
    const QCommandLineOption grab(
        "grab", "Saves each page as <folder>/<page>.png and quits.", "folder");
    const QCommandLineOption smoke("smoke", "Opens each page once and quits.");
    parser.addOption(grab);
    parser.addOption(smoke);
    parser.process(app);

    GalleryWindow window;
    window.show();
    if (!parser.isSet(grab) && !parser.isSet(smoke))
        return app.exec();

    const QString folder = parser.value(grab);
    if (parser.isSet(grab) && !QDir().mkpath(folder)) {
        std::fprintf(stderr, "Cannot create %s\n", qPrintable(folder));
        return 1;
    }
    int failures = 0;
    QTimer::singleShot(0, &window, [&] {
        settle(300);
        for (int i = 0; i < window.pageCount(); ++i) {
            window.showPage(i);
            settle(500);
            if (folder.isEmpty())
                continue;
            QString name = window.pageTitle(i).toLower();
            name.replace(QRegularExpression("[^a-z0-9]+"), "_");
            const QString path = folder + "/" + name + ".png";
            if (!picture(window).save(path)) {
                std::fprintf(stderr, "Cannot save %s\n", qPrintable(path));
                ++failures;
            }
        }
        window.close();
        app.quit();
    });
    app.exec();
    return failures == 0 ? 0 : 1;
}
