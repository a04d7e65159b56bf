#include "InputFileProcessorContext.h"
