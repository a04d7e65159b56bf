/*
 * Fails each read and write with -1, naming a reason for writes.
 */
#include "FullDevice.h"

qint64 FullDevice::readData(char*, qint64)
{
    return -1;
}

qint64 FullDevice::writeData(const char*, qint64)
{
    setErrorString(QStringLiteral("No space left on device"));
    return -1;
}
