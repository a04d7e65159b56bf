#pragma once

// Header-only, like EngineRuns.h: only tests that link the catalogue library include it.

#include "ConversionData.h"
#include "Translator.h"

#include <QDebug>
#include <QString>

namespace TestSupport {

// The catalogue a file holds; empty, with a warning that says why, when it does not load.
inline Translator loadCatalogue(const QString& path)
{
    Translator catalogue;
    ConversionData data;
    if (!catalogue.load(path, data, QStringLiteral("auto"))) {
        qWarning() << "cannot load" << path << data.error();
    }
    return catalogue;
}

// The catalogue's first message of that source text; null when there is none.
inline const TranslatorMessage* findMessage(const Translator& catalogue, const QString& source)
{
    for (int i = 0; i < catalogue.messageCount(); ++i) {
        if (catalogue.message(i).sourceText() == source) {
            return &catalogue.message(i);
        }
    }
    return nullptr;
}

} // namespace TestSupport
