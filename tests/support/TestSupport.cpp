/*
 * Joins relative paths to the data folder fixed at compile time.
 */
#include "TestSupport.h"

namespace TestSupport {

QString dataPath(const QString& relative)
{
    return QStringLiteral(TEST_DATA_DIR "/") + relative;
}

} // namespace TestSupport
