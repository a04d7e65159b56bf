#include "PoFormat.h"

#include "Translator.h"

QString poHeaderExtraKey(const QString& name)
{
    QString key = name.toLower();
    key.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QLatin1String("po-header-") + key;
}

int initPO()
{
    Translator::FileFormat format;
    format.extension = QStringLiteral("po");
    format.description = QStringLiteral("GNU Gettext localization files");
    format.loader = &loadPO;
    format.saver = &savePO;
    format.fileType = Translator::FileFormat::TranslationSource;
    format.priority = 1;
    Translator::registerFileFormat(format);

    format.extension = QStringLiteral("pot");
    format.description = QStringLiteral("GNU Gettext localization template files");
    format.saver = &savePoTemplate;
    format.priority = -1;
    Translator::registerFileFormat(format);
    return 1;
}

namespace {
[[maybe_unused]] const int poFormatsRegistered = initPO();
} // namespace
