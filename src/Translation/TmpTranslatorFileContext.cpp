#include "TmpTranslatorFileContext.h"
