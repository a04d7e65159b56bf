/*
 * Carries record members to and from XML, one key at a time, with the mode deciding the direction.
 * A record's sync() calls syncMember, which picks a sync overload by the member's type: single
 * values go through syncVar and memberFromToString as one "val" attribute, while the QList and
 * SmartList templates write one ITEM element per entry. Reading looks keys up under
 * mCurrentElement, which forEachItemElement moves and puts back, so lists can nest. This header
 * and Serializable.h include each other; in either order Serializable is complete before SContext
 * is defined.
 */
#pragma once

#include "Serializable.h"
#include "SmartList.h"

#include "CheckedSaveFile.h"
#include "LogUtils.h"
#include "TypeUtils.h"

#include <QColor>
#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QXmlStreamWriter>
#include <memory>
#include <typeinfo>

class QIODevice;

// The context of one serialisation operation: writes XML, reads it back from a DOM tree, or
// only visits the records (explore).
class SContext {
public:
    // In ExploreMode syncVar does nothing, so plain values are passed over while list entries are
    // still walked.
    enum Mode {
        WriteMode = 1,
        ReadMode = 2,
        ExploreMode = 3,
    };

    // Serializable::toXMLWriter passes true for outsideWriter and then hands over its caller's
    // writer through setWriter.
    explicit SContext(Mode mode, bool outsideWriter = false);
    ~SContext();
    SContext(const SContext&) = delete;
    SContext& operator=(const SContext&) = delete;

    Mode mode() const;

    // Serves both directions: Serializable::write calls it, syncs and then commits, while
    // Serializable::read syncs only if it returned true.
    bool fromToFile(const QString& path, QString* error = nullptr);
    // The device has to outlive the context, which may still write to it when destroyed;
    // Serializable::writeToBytes declares its buffer first for that reason.
    bool fromToDevice(QIODevice* device);
    void fromDomElement(const QDomElement& element);
    QDomElement currentElement() const;
    void setWriter(const QXmlStreamWriter& writer);
    // Write mode: ends the document and checks the writer; a file opened by fromToFile then
    // replaces the previous one in one step, or not at all. A context destroyed without
    // commit() leaves the previous file as it was.
    bool commit(QString* error = nullptr);
    // Read mode: why the last parse failed, with its line and column.
    QString parseError() const;

    // Serializable::sync(SContext*) uses the UID and version calls before it syncs the members, so
    // a record can ask for its file version while reading them.
    void writeCurrentUID(const QString& uid);
    QString readCurrentUID() const;
    void writeCurrentVersion(int version);
    int readCurrentVersion() const;
    bool hasMember(const QString& key);

    virtual void sync(const QString& key, Serializable& record);
    virtual void handle(Serializable& record);

    void sync(const QString& key, bool& member) { syncVar(key, member); }
    void sync(const QString& key, int& member) { syncVar(key, member); }
    void sync(const QString& key, qint64& member) { syncVar(key, member); }
    void sync(const QString& key, quint64& member) { syncVar(key, member); }
    void sync(const QString& key, double& member) { syncVar(key, member); }
    void sync(const QString& key, QString& member) { syncVar(key, member); }
    void sync(const QString& key, QByteArray& member) { syncVar(key, member); }
    void sync(const QString& key, QDateTime& member) { syncVar(key, member); }
    void sync(const QString& key, QColor& member) { syncVar(key, member); }
    // For int and double these plain overloads win over the QList<T> template, so such a list
    // becomes a single "val" attribute instead of one ITEM element per number.
    void sync(const QString& key, QList<int>& member) { syncVar(key, member); }
    void sync(const QString& key, QList<double>& member) { syncVar(key, member); }
    void sync(const QString& key, QPoint& member) { syncVar(key, member); }
    void sync(const QString& key, QPointF& member) { syncVar(key, member); }
    void sync(const QString& key, QSize& member) { syncVar(key, member); }
    void sync(const QString& key, QSizeF& member) { syncVar(key, member); }
    void sync(const QString& key, QRect& member) { syncVar(key, member); }
    void sync(const QString& key, QPolygon& member) { syncVar(key, member); }
    template <typename T> void sync(const QString& key, QList<T>& list);
    template <typename T> void sync(const QString& key, SmartList<T*>& list);

    template <typename T> void syncVar(const QString& key, T& member);

    void memberFromToString(QString& member, QString& text);
    void memberFromToString(bool& member, QString& text);
    void memberFromToString(int& member, QString& text);
    void memberFromToString(qint64& member, QString& text);
    void memberFromToString(quint64& member, QString& text);
    void memberFromToString(double& member, QString& text);
    void memberFromToString(QDateTime& member, QString& text);
    void memberFromToString(QByteArray& member, QString& text);
    void memberFromToString(QColor& member, QString& text);
    void memberFromToString(QList<int>& member, QString& text);
    void memberFromToString(QList<double>& member, QString& text);
    void memberFromToString(QPoint& member, QString& text);
    void memberFromToString(QPointF& member, QString& text);
    void memberFromToString(QSize& member, QString& text);
    void memberFromToString(QSizeF& member, QString& text);
    void memberFromToString(QRect& member, QString& text);
    void memberFromToString(QPolygon& member, QString& text);
    void memberFromToString(Serializable& record, QString& text);
    template <typename T> void memberFromToStringGeneric(T& member, QString& text);

    Serializable* newInstance(const QString& className);

private:
    template <typename T> void numberListFromToString(QList<T>& list, QString& text);
    // Geometric types go through the number-list form; a read needs exactly `count` values.
    template <typename V, typename M, typename ToList, typename FromList>
    void geometryFromToString(
        M& member, QString& text, int count, ToList toList, FromList fromList);
    // Leaves the list's element open; the caller closes it with writeEndElement after the last
    // item.
    void startList(const QString& key, const QString& type);
    // Makes each child element of the list element `key` current in turn, in document order,
    // whatever its tag name; the current element is restored afterwards.
    template <typename F> void forEachItemElement(const QString& key, F readItem);
    bool parse(QIODevice* device);
    void writeAttribute(const QString& name, const QString& value);
    static QString typeAttribute(const char* kind, const char* typeInfoName);

    QDomDocument mDocument;
    QXmlStreamWriter mWriter;
    // Keys are looked up among this element's direct children while reading.
    QDomElement mCurrentElement;
    QFile mFile;
    CheckedSaveFile mSaveFile;
    // Between the writer and mSaveFile: keeps the system's reason when a write fails.
    class CheckedOutput;
    std::unique_ptr<CheckedOutput> mSaveOutput;
    bool mOutsideWriter;
    Mode mMode;
    bool mDocumentEnded = false;
    QString mParseError;
};

// A key missing from the file leaves the member untouched, so defaults set before the read
// survive. Keys are found by name, so their order in the file does not matter.
template <typename T> void SContext::syncVar(const QString& key, T& member)
{
    if (mMode == WriteMode) {
        mWriter.writeStartElement(key);
        QString text;
        memberFromToString(member, text);
        writeAttribute(QStringLiteral("val"), text);
        mWriter.writeEndElement();
    } else if (mMode == ReadMode) {
        const QDomElement element = mCurrentElement.firstChildElement(key);
        // attribute() gives an empty string both for a missing and for an empty "val"; the test
        // keeps a missing one from overwriting the member.
        if (!element.isNull() && element.hasAttribute(QStringLiteral("val"))) {
            QString text = element.attribute(QStringLiteral("val"));
            memberFromToString(member, text);
        }
    }
}

// Converts through QVariant. Text that cannot be converted still overwrites the member with a
// default value: for an int, "abc" gives 0.
template <typename T> void SContext::memberFromToStringGeneric(T& member, QString& text)
{
    if (mMode == WriteMode) {
        text = QVariant(member).toString();
    } else if (mMode == ReadMode) {
        member = QVariant(text).value<T>();
    }
}

// Writes {1, 2, 3} as "[1,2,3]" and an empty list as empty text. Reading replaces the list's
// content and cuts off the first and last characters without checking that they are brackets.
template <typename T> void SContext::numberListFromToString(QList<T>& list, QString& text)
{
    const QString sep = QStringLiteral(",");
    const QString sepEscaped = QStringLiteral("&sep");
    if (mMode == WriteMode) {
        if (list.isEmpty()) {
            text.clear();
            return;
        }
        QStringList parts;
        parts.reserve(list.size());
        // qAsConst keeps the loop from detaching the implicitly shared list.
        for (const T& value : qAsConst(list)) {
            parts.append(QVariant(value).toString().replace(sep, sepEscaped));
        }
        text = QLatin1Char('[') + parts.join(sep) + QLatin1Char(']');
    } else if (mMode == ReadMode) {
        list.clear();
        // Covers both empty text and "[]"; the shortest text with a value, such as "[5]", has
        // three characters.
        if (text.size() <= 2) {
            return;
        }
        // Empty parts are kept so that later values hold their positions: for an int list "[1,,3]"
        // gives {1, 0, 3}.
        const QStringList parts = text.mid(1, text.size() - 2).split(sep, Qt::KeepEmptyParts);
        for (QString part : parts) {
            list.append(QVariant(part.replace(sepEscaped, sep)).value<T>());
        }
    }
}

// The parent is held in a local, so each nesting level restores its own element and the keys read
// after a list are looked up in the right place. If the key is absent, firstChildElement returns a
// null element and the loop does not run.
template <typename F> void SContext::forEachItemElement(const QString& key, F readItem)
{
    const QDomElement parent = mCurrentElement;
    for (QDomElement item = parent.firstChildElement(key).firstChildElement(); !item.isNull();
         item = item.nextSiblingElement()) {
        mCurrentElement = item;
        readItem(item);
    }
    mCurrentElement = parent;
}

// Unlike syncVar, a read clears the list first, so a key missing from the file leaves an empty
// list and not the former values.
template <typename T> void SContext::sync(const QString& key, QList<T>& list)
{
    switch (mMode) {
    case WriteMode:
        startList(key, typeAttribute("List", typeid(T).name()));
        for (T& value : list) {
            sync(QStringLiteral("ITEM"), value);
        }
        // Closes the element that startList opened.
        mWriter.writeEndElement();
        break;
    case ReadMode:
        list.clear();
        forEachItemElement(key, [&](const QDomElement& item) {
            T value = T();
            QString text = item.attribute(QStringLiteral("val"));
            // There is no test for a missing "val" here: such an item is converted from empty text
            // and still appended, so the list gets one value per child element.
            memberFromToString(value, text);
            list.append(value);
        });
        break;
    case ExploreMode:
        // Taken by reference so that a change made during the visit lands in the list's own
        // element and not in a copy.
        for (T& value : list) {
            QString text;
            memberFromToString(value, text);
        }
        break;
    }
}

// Each item is written with its registered class name, from which reading builds an object of the
// right class. Null items are left out on writing, so they do not come back on reading.
template <typename T> void SContext::sync(const QString& key, SmartList<T*>& list)
{
    switch (mMode) {
    case WriteMode:
        startList(key, typeAttribute("SmartList", typeid(T*).name()));
        for (T* item : list.toList()) {
            if (!item) {
                continue;
            }
            // Without a registered class name the item could not be rebuilt on reading, so it is
            // left out of the output with a log entry.
            if (!item->isPolyUse()) {
                LOG_WARN_DEV << QStringLiteral(" %1 is not POLY_USE").arg(item->className());
                continue;
            }
            // The class attribute has to follow the start tag directly, because QXmlStreamWriter
            // accepts attributes only before any content is written.
            mWriter.writeStartElement(QStringLiteral("ITEM"));
            writeAttribute(QStringLiteral("class"), item->classNameForInstMap());
            sync(QString(), *item);
            mWriter.writeEndElement();
        }
        mWriter.writeEndElement();
        break;
    case ReadMode:
        // Deletes the items held so far; pointers to them kept elsewhere are invalid after this.
        list.clear();
        forEachItemElement(key, [&](const QDomElement& item) {
            const QString className = item.attribute(QStringLiteral("class"));
            Serializable* record = newInstance(className);
            if (!record) {
                LOG_WARN_DEV << QStringLiteral(" %1 is not POLY_USE").arg(className);
                // Leaves only the lambda: this item is skipped and the next one is still read.
                return;
            }
            // A registered class of another family must not enter the list under T.
            T* typed = dynamic_cast<T*>(record);
            if (!typed) {
                LOG_WARN_DEV << QStringLiteral(" %1 is not a %2")
                                    .arg(className, TypeUtils::name(typeid(T).name()));
                // The list has not taken the record over yet, so it has to be freed here.
                delete record;
                return;
            }
            sync(QString(), *typed);
            list.append(typed);
        });
        break;
    case ExploreMode:
        for (T* item : list.toList()) {
            if (item) {
                sync(QString(), *item);
            }
        }
        break;
    }
}

// Works only while sync(SContext*) is running, since that is what sets mContext. Calling a
// record's sync() without a context would go through a null pointer here.
template <typename T> void Serializable::syncMember(const QString& key, T& member)
{
    mContext->sync(key, member);
}
