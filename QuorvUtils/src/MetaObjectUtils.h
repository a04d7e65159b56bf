#pragma once

#include <QString>

class QObject;

// Calls parameterless signals and slots by the text SIGNAL() and SLOT() produce.
class MetaObjectUtils {
public:
    MetaObjectUtils() = delete;

    static bool invokeSignalOrSlot(QObject* object, const QString& method);
    static bool invokeSignalOrSlot(QObject* object, const char* method);
    static bool hasMethod(QObject* object, const char* method);
    static bool invokeSlotReturningBoolean(QObject* object, const QString& slot, bool& result);
};
