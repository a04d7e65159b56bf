#pragma once

#include "LangOutputEntryBaseData.h"

// An output language of a project, produced by runs while enabled.
class LangOutputEntryData : public LangOutputEntryBaseData {
public:
    LangOutputEntryData() = default;

    void sync() override;
    QString langPatternFile() const override;

    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }

    bool mEnabled = true;
};
