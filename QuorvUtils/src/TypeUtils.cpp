#include "TypeUtils.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

QString TypeUtils::demangle(const char* typeInfoName)
{
    int status = -4;
    // The demangler allocates its result with malloc; the guard frees it on every way out.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeInfoName, nullptr, nullptr, &status), std::free);
    if (status == 0) {
        return QString::fromUtf8(demangled.get());
    }
    return QString::fromUtf8(typeInfoName);
}

QString TypeUtils::name(const char* typeInfoName)
{
    return demangle(typeInfoName);
}
