#include "TrInputItem.h"
