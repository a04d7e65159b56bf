/*
 * Calls methods of a QObject by name through Qt's meta-object system and checks whether a
 * signature exists. Names may come from the SIGNAL and SLOT macros, whose leading digit normalised
 * strips before the lookup. A call that Qt cannot make is logged and reported as false.
 */
#include "MetaObjectUtils.h"

#include "LogUtils.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>

namespace {

// Drops whitespace and a recognised kind prefix ("1" slot, "2" signal); invoking by name needs
// the bare method name, so the invoke operations also drop "()".
QString normalised(const QString& method, const QString& prefixes, bool dropParentheses)
{
    // For an invoke, "1refresh( )" becomes "1refresh()", then "refresh()", and finally "refresh".
    QString text = method.simplified().remove(QLatin1Char(' '));
    if (!text.isEmpty() && prefixes.contains(text.at(0))) {
        text = text.mid(1);
        if (dropParentheses) {
            text.remove(QStringLiteral("()"));
        }
    }
    return text;
}

void logInvokeFailure(const QString& method, QObject* object)
{
    LOG_WARN_DEV << "Impossible dinvoquer " << method << " sur "
                 << static_cast<const void*>(object);
}

} // namespace

bool MetaObjectUtils::invokeSignalOrSlot(QObject* object, const QString& method)
{
    const QString name = normalised(method, QStringLiteral("12"), true);
    // An object living in another thread gets the call queued, so true then means accepted, not
    // yet run.
    const bool invoked
        = QMetaObject::invokeMethod(object, name.toLatin1().constData(), Qt::AutoConnection);
    if (!invoked) {
        logInvokeFailure(name, object);
    }
    return invoked;
}

bool MetaObjectUtils::invokeSignalOrSlot(QObject* object, const char* method)
{
    return invokeSignalOrSlot(object, QString::fromUtf8(method));
}

bool MetaObjectUtils::hasMethod(QObject* object, const char* method)
{
    const QByteArray signature
        = normalised(QString::fromUtf8(method), QStringLiteral("12"), false).toLatin1();
    const QMetaObject* meta = object->metaObject();
    // Counting from 0 includes inherited methods. The whole signature must match, parameter types
    // included, as in valueChanged(int).
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).methodSignature() == signature) {
            return true;
        }
    }
    return false;
}

bool MetaObjectUtils::invokeSlotReturningBoolean(QObject* object, const QString& slot, bool& result)
{
    // Only the slot digit is stripped; a name from SIGNAL keeps its "2" and is not found.
    const QString name = normalised(slot, QStringLiteral("1"), true);
    bool answer = false;
    // A return value needs a direct call, so the slot runs in the calling thread, whichever thread
    // the object lives in.
    const bool invoked = QMetaObject::invokeMethod(
        object, name.toLatin1().constData(), Qt::DirectConnection, Q_RETURN_ARG(bool, answer));
    if (!invoked) {
        logInvokeFailure(name, object);
        return false;
    }
    // Reached only after a successful call, so on failure the caller's value stays as it was.
    result = answer;
    return true;
}
