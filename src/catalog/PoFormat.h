#pragma once

#include "PoPluralRule.h"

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

// A file's own "Plural-Forms" rule where it differs from the table's (real catalogues follow
// newer rules than the table for some languages), and the language it was read for. The
// writer keeps that rule while the catalogue keeps that language, so that the header agrees
// with the forms its messages carry.
QString poOwnPluralFormsKey();
QString poOwnPluralFormsLanguageKey();
// The file's own rule that the catalogue keeps for its language; empty when there is none.
QString poOwnPluralFormsRule(const Translator& translator);
// The rule in effect for the catalogue's next PO save; empty when there is none. An own rule
// that names more forms than the reader takes gives way to the table's for its language, so
// that no file is written that would not read again.
QString poPluralFormsRule(const Translator& translator);
// That rule, read: the forms each plural message must carry, and which count takes which.
PoPluralRule poPluralRule(const Translator& translator);
