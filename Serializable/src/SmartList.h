/*
 * Owns records through raw pointers in a QList and keeps a link back in each item. append() stores
 * in the item the QList's address, the entry pointer and the detach function. Serializable's
 * destructor uses them to take a deleted item out, and append() uses them to take an item from its
 * former list. Copying builds new items through the class registry, so item classes have to be
 * registered.
 */
#pragma once

#include "Serializable.h"

#include "LogUtils.h"
#include "TypeUtils.h"

#include <QList>
#include <typeinfo>

template <typename T> class SmartList;

// Owning list of records: it deletes its items, refuses duplicates and keeps each item's
// membership so that deleting an item directly takes it out of the list.
template <typename T> class SmartList<T*> {
public:
    SmartList() = default;
    SmartList(const SmartList& other) { appendNewList(other); }
    ~SmartList() { clear(); }

    SmartList& operator=(const SmartList& other)
    {
        // On self-assignment clear() would delete the very items to be copied.
        if (this != &other) {
            clear();
            appendNewList(other);
        }
        return *this;
    }

    void append(T* const& item)
    {
        if (!item) {
            LOG_WARN_DEV << "Tentative d ajout d un pointeur nul dans une smartlist";
            return;
        }
        // The item knows its list, so membership needs no search through the list.
        if (item->hasValidSmartListParent() && item->mSmartListParent == &mList) {
            LOG_WARN_DEV << "Tentative d ajout d un doublon dans une smartlist";
            return;
        }
        // An item held by another list moves here; unless the old list drops it first, both would
        // delete it.
        if (item->hasValidSmartListParent()) {
            item->mSmartListDetach(item->mSmartListParent, item->mSmartListEntry);
        }
        item->mSmartListParent = &mList;
        item->mSmartListAddress = item;
        // Kept as the T* address, because with multiple inheritance a Serializable* to the same
        // object can differ from it and detach() would find no match.
        item->mSmartListEntry = item;
        item->mSmartListDetach = &SmartList::detach;
        mList.append(item);
    }

    SmartList& operator<<(T* const& item)
    {
        append(item);
        return *this;
    }

    // Items whose class has no factory are skipped, so the copy can be shorter than the source.
    void appendNewList(const SmartList& other)
    {
        for (T* item : other.mList) {
            if (!item) {
                continue;
            }
            Serializable* record = Serializable::newInstance(item->classNameForInstMap());
            T* typed = dynamic_cast<T*>(record);
            if (!typed) {
                delete record;
                LOG_WARN_DEV << QStringLiteral(" %1 is not POLY_USE").arg(item->className());
                continue;
            }
            typed->copy(item);
            append(typed);
        }
    }

    // The caller owns the returned item.
    T* removeAt(int i)
    {
        T* item = mList.at(i);
        if (!item) {
            return nullptr;
        }
        mList.removeAt(i);
        // Otherwise the item's destructor would still call into this list, which may be gone by
        // then.
        item->clearSmartListParent();
        return item;
    }

    void clear()
    {
        while (!mList.isEmpty()) {
            T* item = mList.first();
            if (item) {
                // Keeps the destructor from detaching the entry itself. With {a, b}, deleting a
                // would already leave {b}, and removeFirst() would then drop b without deleting
                // it.
                item->clearSmartListParent();
                delete item;
            }
            mList.removeFirst();
        }
        mList.clear();
    }

    int count() const { return mList.count(); }
    bool isEmpty() const { return mList.isEmpty(); }
    T*& first() { return mList.first(); }
    T*& at(int i) { return mList[i]; }
    T*& operator[](int i) { return mList[i]; }
    T* first() const { return mList.first(); }
    T* at(int i) const { return mList.at(i); }
    T* operator[](int i) const { return mList.at(i); }
    void swap(int i, int j) { mList.swapItemsAt(i, j); }
    QList<T*> toList() const { return mList; }

private:
    // Compares addresses without touching the object, which is already being destroyed when its
    // destructor calls this.
    static void detach(void* list, const void* entry)
    {
        QList<T*>& items = *static_cast<QList<T*>*>(list);
        for (int i = 0; i < items.size(); ++i) {
            if (static_cast<const void*>(items.at(i)) == entry) {
                items.removeAt(i);
                return;
            }
        }
    }

    QList<T*> mList;
};
