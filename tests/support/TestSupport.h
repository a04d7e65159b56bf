#pragma once

#include <QString>

// Helpers shared by the tests.
namespace TestSupport {

// Absolute path of a file below tests/data/.
QString dataPath(const QString& relative);

} // namespace TestSupport
