/*
 * Starts an explore-mode walk by passing itself to the record's explore().
 */
#include "SExplorer.h"

SExplorer::SExplorer()
    : SContext(SContext::ExploreMode, false)
{
}

void SExplorer::explore(Serializable& record)
{
    record.explore(this);
}
