#pragma once

#include "ConversionData.h"
#include "Translator.h"

class QIODevice;

// The Qt translation-source format, TS 2.1.
bool loadTS(Translator& translator, QIODevice& device, ConversionData& cd);
bool saveTS(const Translator& translator, QIODevice& device, ConversionData& cd);

// Registers the "ts" format; returns 1.
int initTS();
