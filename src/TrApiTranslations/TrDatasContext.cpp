#include "TrDatasContext.h"
