#pragma once

#include <QList>

// A list that holds no two equal items.
template <typename T> class UniqueList {
public:
    UniqueList& operator<<(const T& item)
    {
        if (!mList.contains(item))
            mList.append(item);
        return *this;
    }

    // Removes every equal item; true when one was there.
    bool remove(const T& item) { return mList.removeAll(item) > 0; }

    const QList<T>& qlist() const { return mList; }

private:
    QList<T> mList;
};
