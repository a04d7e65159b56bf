#include "TrApiProcessorContext.h"
