/*
 * Feeds each fuzzer input to the PO reader, without saving.
 */
#include "CatalogueRoundTrip.h"
#include "PoFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    loadCatalogue(data, size, loadPO);
    return 0;
}
