#include "TrDataConstant.h"
