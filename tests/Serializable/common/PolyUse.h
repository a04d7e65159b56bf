/*
 * Provides two macros that let a record be created from its class name and copied through a base
 * pointer. TEST_POLY_USE goes into the class body and adds a factory, the name overrides, copy()
 * and the declaration of a static flag; POLY_USE_REGISTER defines that flag in a source file.
 * copy() does nothing when the other object is null or not of this class. It assigns first and
 * calls clearSmartListParent() afterwards, so the assignment cannot undo that call. The macro
 * opens with public, so members written after it stay public until the next access specifier.
 */
#pragma once

#include "Serializable.h"

// The registration contract of a class used in owning polymorphic lists, written once for the
// test records. The class also defines mClassCanBeDynamicalyLoaded with POLY_USE_REGISTER.
#define TEST_POLY_USE(Class)                                                                       \
public:                                                                                            \
    static Class* newInstance()                                                                    \
    {                                                                                              \
        return new Class();                                                                        \
    }                                                                                              \
    QString className() const override                                                             \
    {                                                                                              \
        return QStringLiteral(#Class);                                                             \
    }                                                                                              \
    QString classNameForInstMap() const override                                                   \
    {                                                                                              \
        return QStringLiteral(#Class);                                                             \
    }                                                                                              \
    bool isPolyUse() const override                                                                \
    {                                                                                              \
        return true;                                                                               \
    }                                                                                              \
    const char* classNameLowLevel() override                                                       \
    {                                                                                              \
        return #Class;                                                                             \
    }                                                                                              \
    void copy(const Serializable* other) override                                                  \
    {                                                                                              \
        if (const Class* source = dynamic_cast<const Class*>(other)) {                             \
            *this = *source;                                                                       \
            clearSmartListParent();                                                                \
        }                                                                                          \
    }                                                                                              \
    static bool mClassCanBeDynamicalyLoaded;

// Registration is a side effect of initialising the flag, so no code has to call it. Use it once
// per class and in a source file, as a second definition of the flag would break the link. #Class
// turns the argument into text exactly as written, so it must be spelled as in TEST_POLY_USE, or
// the registered name and className() would differ. The lambda states its return type to yield a
// Serializable* and not a Class*.
#define POLY_USE_REGISTER(Class)                                                                   \
    bool Class::mClassCanBeDynamicalyLoaded = Serializable::initClassId(                           \
        #Class, []() -> Serializable* { return Class::newInstance(); })
