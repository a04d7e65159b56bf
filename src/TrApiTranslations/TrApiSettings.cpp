/*
 * Passes false to Serializable and has nothing to sync.
 */
#include "TrApiSettings.h"

TrApiSettings::TrApiSettings()
    : Serializable(false)
{
}

void TrApiSettings::sync() { }
