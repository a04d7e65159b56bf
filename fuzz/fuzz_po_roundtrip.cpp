/*
 * Fuzzes PO loading and saving together; message order must stay unchanged.
 */
#include "CatalogueRoundTrip.h"
#include "PoFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkCatalogueRoundTrip(data, size, loadPO, savePO);
    return 0;
}
