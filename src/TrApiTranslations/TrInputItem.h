#pragma once

#include "TrDatasContext.h"

// One text to translate.
class TrInputItem : public TrDatasContext {
public:
    TrInputItem() = default;

    QString mText;
    // When set, the translation is placed into it at "{{translation}}".
    QString mEncapsulationPattern;
};
