#pragma once

#include "SExplorer.h"

// Gives every record of a tree that carries a UID a fresh one.
class SExplorerRenewUidRecursive : public SExplorer {
public:
    void handle(Serializable& record) override;
};
