#pragma once

#include "LangOutputEntryBaseData.h"

// The language of the texts a project translates.
class LangReferenceData : public LangOutputEntryBaseData {
public:
    LangReferenceData() = default;
};
