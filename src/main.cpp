#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Verdanto"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VERDANTO_VERSION));
    QTextStream(stdout) << "Verdanto " << QCoreApplication::applicationVersion() << '\n';
    return 0;
}
