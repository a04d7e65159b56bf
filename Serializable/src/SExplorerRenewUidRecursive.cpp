/*
 * Renews each visited record's UID; renewUID() passes over records without one.
 */
#include "SExplorerRenewUidRecursive.h"

void SExplorerRenewUidRecursive::handle(Serializable& record)
{
    record.renewUID();
}
