#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Helpers shared by the tests.
namespace TestSupport {

// Absolute path of a file below tests/data/.
QString dataPath(const QString& relative);

// The text each item gives through text (a member function or any callable), in order.
template <typename Item, typename Text> QStringList textsOf(const QList<Item>& items, Text text)
{
    QStringList texts;
    for (const Item& item : items) {
        texts.append(std::invoke(text, item));
    }
    return texts;
}

} // namespace TestSupport
