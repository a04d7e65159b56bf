#pragma once

#include <QString>

class ConversionData;
class QIODevice;
class Translator;

// gettext PO files and POT templates.

// Registers the "po" and "pot" formats; returns 1.
int initPO();

// Reads a PO or POT file into the catalogue (appending to it); false after any error,
// including errors the ConversionData already held.
bool loadPO(Translator& translator, QIODevice& dev, ConversionData& cd);

// Writes the catalogue as a PO file; false with an error text when the device fails.
bool savePO(const Translator& translator, QIODevice& dev, ConversionData& cd);

// Writes a copy of the catalogue with every translation removed.
bool savePoTemplate(const Translator& translator, QIODevice& dev, ConversionData& cd);

// Catalogue extras key of a header field: "po-header-" + lower-cased name, "-" as "_".
QString poHeaderExtraKey(const QString& name);
