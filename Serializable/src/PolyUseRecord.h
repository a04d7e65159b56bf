#pragma once

#include "Serializable.h"

// A record class that can be an item of an owning polymorphic list names itself, is made by
// the registry's factory and copies itself whole. Its class name is the registry key and the
// "class" attribute written for its items.
//
//   class InputFileEntryData : public InputAbstractEntryData {
//       POLY_USE_RECORD(InputFileEntryData)
//   public:
//       ...
//   };
//
// and, once, in the class's own source file:
//
//   POLY_USE_RECORD_DEFINE(InputFileEntryData);
//
// The definition registers the class from a static initialiser of that source file: the
// in-house libraries are linked whole, so the object file, and its registration, stays in the
// program even when nothing else refers to it.

// Declares the members in the class body; leaves the access public.
#define POLY_USE_RECORD(Class)                                                                     \
public:                                                                                            \
    static Serializable* newInstance();                                                            \
    static bool mClassCanBeDynamicalyLoaded;                                                       \
    QString className() const override;                                                            \
    QString classNameForInstMap() const override;                                                  \
    bool isPolyUse() const override;                                                               \
    const char* classNameLowLevel() override;                                                      \
    void copy(const Serializable* other) override;

// Defines them, and registers the class under its name, in the class's source file.
#define POLY_USE_RECORD_DEFINE(Class)                                                              \
    Serializable* Class::newInstance()                                                             \
    {                                                                                              \
        return new Class();                                                                        \
    }                                                                                              \
    QString Class::className() const                                                               \
    {                                                                                              \
        return QStringLiteral(#Class);                                                             \
    }                                                                                              \
    QString Class::classNameForInstMap() const                                                     \
    {                                                                                              \
        return QStringLiteral(#Class);                                                             \
    }                                                                                              \
    bool Class::isPolyUse() const                                                                  \
    {                                                                                              \
        return true;                                                                               \
    }                                                                                              \
    const char* Class::classNameLowLevel()                                                         \
    {                                                                                              \
        return #Class;                                                                             \
    }                                                                                              \
    void Class::copy(const Serializable* other)                                                    \
    {                                                                                              \
        if (const auto* source = dynamic_cast<const Class*>(other)) {                              \
            *this = *source;                                                                       \
            clearSmartListParent();                                                                \
        }                                                                                          \
    }                                                                                              \
    bool Class::mClassCanBeDynamicalyLoaded = Serializable::initClassId(#Class, &Class::newInstance)
