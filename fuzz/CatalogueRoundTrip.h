#pragma once

#include <cstddef>
#include <cstdint>

class ConversionData;
class QIODevice;
class Translator;

using CatalogueLoader = bool (*)(Translator&, QIODevice&, ConversionData&);
using CatalogueSaver = bool (*)(const Translator&, QIODevice&, ConversionData&);

enum class MessageOrder {
    Kept,
    // The TS writer groups the messages of one context, contexts in first-seen order, and
    // leaves out vanished and obsolete messages without a translation.
    GroupedByContext,
};

// Loads the bytes; whatever loads must save, and what was saved must load again with the
// same messages. Any breach is printed and aborts, which libFuzzer records as a finding.
void checkCatalogueRoundTrip(const uint8_t* data, size_t size, CatalogueLoader load,
    CatalogueSaver save, MessageOrder order = MessageOrder::Kept);

// Only loads the bytes.
void loadCatalogue(const uint8_t* data, size_t size, CatalogueLoader load);
