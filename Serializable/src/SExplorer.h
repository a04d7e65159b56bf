#pragma once

#include "SContext.h"

// A context that only visits records: handle() runs for every record reached through sync(),
// depth first, each record before its members.
class SExplorer : public SContext {
public:
    SExplorer();

    void handle(Serializable& record) override = 0;
    void explore(Serializable& record);
};
