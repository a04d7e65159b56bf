/*
 * Feeds each fuzzer input to the TS reader, without saving.
 */
#include "CatalogueRoundTrip.h"
#include "TSFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    loadCatalogue(data, size, loadTS);
    return 0;
}
