#pragma once

#include <QString>

// Readable type names from the platform's mangled type-information names.
class TypeUtils {
public:
    TypeUtils() = delete;

    static QString demangle(const char* typeInfoName);
    static QString name(const char* typeInfoName);
};
