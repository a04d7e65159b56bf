/*
 * Fuzzes TS loading and saving together, expecting messages back grouped by context.
 */
#include "CatalogueRoundTrip.h"
#include "TSFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkCatalogueRoundTrip(data, size, loadTS, saveTS, MessageOrder::GroupedByContext);
    return 0;
}
