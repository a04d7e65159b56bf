#include "LangReferenceData.h"
