// Engine benchmark, phase 2: 10,000 messages of one Qt source are translated through the real
// DeepL module against the loopback stand-in of the service, which answers each request after
// 50 ms. The ideal throughput is the pool's thread count divided by that latency; the target
// is at least 90 % of it. Sizes can be changed: bench_enginetranslate [messages] [latency ms].
// Prints one line per figure: what, ours, the ideal's, ratio.

#include "Apis/Deepl/TrApiSettings_Deepl.h"
#include "Apis/Deepl/TrApi_Deepl.h"
#include "Apis/Factory/FactoryModuleApiTranslate.h"
#include "FakeDeepLServer.h"
#include "ProjectBuilder.h"
#include "TrFilesTranslatorEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int messages = args.value(1, QStringLiteral("10000")).toInt();
    const int latency = args.value(2, QStringLiteral("50")).toInt();
    if (messages <= 0 || latency <= 0) {
        std::fprintf(stderr, "usage: bench_enginetranslate [messages] [latency ms]\n");
        return 2;
    }

    FakeDeepLServer server;
    QString error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "server: %s\n", qPrintable(error));
        return 1;
    }
    server.exportBaseUrls();
    server.setLatencyMs(latency);
    TrApiSettings_Deepl settings;
    settings.setApiDeeplAuthKey(server.authKey());

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QByteArray source = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                        "<TS version=\"2.1\" language=\"en\">\n<context>\n<name>Main</name>\n";
    for (int i = 0; i < messages; ++i) {
        source += "<message><source>Message " + QByteArray::number(i)
            + " with %1 placeholder</source><translation type=\"unfinished\"></translation>"
              "</message>\n";
    }
    source += "</context>\n</TS>\n";
    QFile file(dir.filePath(QStringLiteral("app.ts")));
    if (!file.open(QIODevice::WriteOnly) || file.write(source) != source.size())
        return 1;
    file.close();

    const TrConfigProject config
        = TestSupport::ProjectBuilder()
              .folder(dir.path())
              .language(QStringLiteral("fr"))
              .inputFile(QStringLiteral("app.ts"), QStringLiteral("app_{{lang}}.ts"))
              .config();

    // The probe fills the module's language list, as before every run of the application.
    if (!FactoryModuleApiTranslate::checkCurrentService(config.pluginApiKey(), &settings)) {
        std::fprintf(stderr, "probe: %s\n",
            qPrintable(FactoryModuleApiTranslate::getTrServiceInitErrorString()));
        return 1;
    }

    TrFilesTranslatorEngine engine(config);
    engine.setModeProcess(TrApiProcessor::MODE_TRANSLATE);
    engine.setServiceSettings(&settings);
    QElapsedTimer phase2;
    QString lastLog;
    QObject::connect(&engine, &TrFilesTranslatorEngine::log, [&](const QString& text) {
        if (text.startsWith(QLatin1String("Messages a traduire")))
            phase2.start();
        lastLog = text;
    });
    QEventLoop loop;
    QObject::connect(&engine, &TrFilesTranslatorEngine::finished, &loop, &QEventLoop::quit);
    engine.run();
    loop.exec();
    const qint64 millis = phase2.isValid() ? phase2.elapsed() : 0;

    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    const double ours = millis > 0 ? messages * 1000.0 / millis : 0;
    const double ideal = threads * 1000.0 / latency;
    std::printf(
        "run: %s (%d requests answered)\n", qPrintable(lastLog), server.translateRequestCount());
    std::printf("phase 2 time for %d messages at %d ms latency: %lld ms\n", messages, latency,
        static_cast<long long>(millis));
    std::printf(
        "messages per second on %d threads: ours %.1f, ideal %.1f, ratio %.2f (target 0.90)\n",
        threads, ours, ideal, ideal > 0 ? ours / ideal : 0);
    return server.translateRequestCount() == messages ? 0 : 1;
}
