#pragma once

#include "TrDatasContext.h"

#include <QStringList>

// One text to translate.
class TrInputItem : public TrDatasContext {
public:
    TrInputItem() = default;

    QString mText;
    // When set, the translation is placed into it at "{{translation}}".
    QString mEncapsulationPattern;
    // The format flags of the message as its catalogue declares them ("c-format",
    // "python-format", "no-c-format", ...): they say which placeholders the text holds.
    QStringList mFormatFlags;
};
