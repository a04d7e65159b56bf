#include "TSFormat.h"

int initTS()
{
    Translator::FileFormat format;
    format.extension = QStringLiteral("ts");
    format.description = QStringLiteral("Qt translation sources");
    format.fileType = Translator::FileFormat::TranslationSource;
    format.priority = 0;
    format.loader = &loadTS;
    format.saver = &saveTS;
    Translator::registerFileFormat(format);
    return 1;
}

namespace {
// Registered before main so that every load and save by extension finds the format.
[[maybe_unused]] const int tsRegistered = initTS();
} // namespace
