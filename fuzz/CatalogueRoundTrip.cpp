/*
 * Checks that the reader and the writer of a catalogue format agree, with both passed in as
 * function pointers. The input is loaded, saved and loaded again, and the two catalogues are
 * turned into lines of text and compared. The second one then goes through another save and load,
 * and this time the header fields are compared as well. Input that does not load at first ends the
 * check quietly, while a later failure or difference prints the details and aborts. A second entry
 * point stops after the first load.
 */
#include "CatalogueRoundTrip.h"

#include "ConversionData.h"
#include "Translator.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

QString quoted(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f || c == QLatin1Char('\\'))
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return QLatin1Char('"') + result + QLatin1Char('"');
}

// QMap iterates in key order, so equal maps give equal text however they were filled.
QString describeExtras(const QMap<QString, QString>& extras)
{
    QStringList parts;
    for (auto it = extras.constBegin(); it != extras.constEnd(); ++it)
        parts << quoted(it.key()) + QLatin1Char('=') + quoted(it.value());
    return parts.join(QLatin1Char(' '));
}

// The TS writer makes location names relative to the target folder (here the current one),
// with "/" for "\\".
QString locationName(QString fileName)
{
    // Slashes are converted before the path is cleaned, so that cleanPath can resolve the parts:
    // src\..\a.cpp becomes a.cpp in the current folder. Relative and absolute spellings of one
    // file then compare equal.
    fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir::current().absoluteFilePath(fileName));
}

// An extras entry with an empty key is never written.
QMap<QString, QString> writtenExtras(QMap<QString, QString> extras)
{
    // A null QString equals an empty one as a key. The map came by value, so the message keeps its
    // own entries.
    extras.remove(QString());
    return extras;
}

// Kept apart from the other header fields because the two codes must already survive the first
// save.
QString describeCodes(const Translator& tor)
{
    return QStringLiteral("language %1 source %2")
        .arg(quoted(tor.languageCode()), quoted(tor.sourceLanguageCode()));
}

// One line per message, with every field a file format carries. A missing translation and
// an empty one are the same message.
QStringList describeMessages(const Translator& tor, MessageOrder order = MessageOrder::Kept)
{
    // Message indexes in the order their lines are to appear; the formatting below is the same for
    // both orders.
    QList<int> positions;
    if (order == MessageOrder::Kept) {
        for (int i = 0; i < tor.messageCount(); ++i)
            positions << i;
    } else {
        // The hash has no order of its own, so this list remembers when each context was first
        // seen. Contexts A, B, A at 0, 1, 2 give the positions 0, 2, 1.
        QStringList contexts;
        QHash<QString, QList<int>> byContext;
        for (int i = 0; i < tor.messageCount(); ++i) {
            const TranslatorMessage& msg = tor.message(i);
            if ((msg.type() == TranslatorMessage::Obsolete
                    || msg.type() == TranslatorMessage::Vanished)
                && msg.translation().isEmpty())
                continue;
            if (!byContext.contains(msg.context()))
                contexts << msg.context();
            byContext[msg.context()] << i;
        }
        for (const QString& context : qAsConst(contexts))
            positions += byContext.value(context);
    }
    QStringList lines;
    for (int i : qAsConst(positions)) {
        const TranslatorMessage& msg = tor.message(i);
        QStringList refs;
        for (const TranslatorMessage::Reference& ref : msg.allReferences())
            refs << quoted(locationName(ref.fileName())) + QLatin1Char(':')
                    + QString::number(ref.lineNumber());
        // Only empty forms at the end are dropped: "a", "", "" becomes "a", but "", "b" keeps
        // both, because the place of a plural form has a meaning.
        QStringList translations = msg.translations();
        while (!translations.isEmpty() && translations.last().isEmpty())
            translations.removeLast();
        for (QString& t : translations)
            t = quoted(t);
        // The texts are filled in by one arg call, which does not look for markers inside what it
        // has inserted, so a %1 in a message stays as it is. In the second half the numbers go
        // first and the texts last for the same reason.
        lines << QStringLiteral("id %1 ctx %2 src %3 cmt %4 old %5 oldcmt %6 extra %7 tr %8 "
                                "user %9")
                     .arg(quoted(msg.id()), quoted(msg.context()), quoted(msg.sourceText()),
                         quoted(msg.comment()), quoted(msg.oldSourceText()),
                         quoted(msg.oldComment()), quoted(msg.extraComment()),
                         quoted(msg.translatorComment()), quoted(msg.userData()))
                + QStringLiteral(" type %1 plural %2 translations [%3] refs [%4] extras %5")
                      .arg(int(msg.type()))
                      .arg(msg.isPlural())
                      .arg(translations.join(QLatin1Char(' ')), refs.join(QLatin1Char(' ')),
                          describeExtras(writtenExtras(msg.extras())));
    }
    return lines;
}

// The whole catalogue: the header fields a writer fills in come back as it wrote them, so
// they are compared from the second save on.
QStringList describeCatalogue(const Translator& tor)
{
    return QStringList { describeCodes(tor),
        QStringLiteral("dependencies %1 extras %2")
            .arg(quoted(tor.dependencies().join(QLatin1Char('|'))), describeExtras(tor.extras())) }
    + describeMessages(tor);
}

bool loadBytes(const QByteArray& bytes, Translator& tor, ConversionData& cd, CatalogueLoader load)
{
    // QBuffer needs a pointer to a non-const array, and that array must outlive it, so the copy is
    // declared first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return load(tor, buffer, cd);
}

// Does not return, so callers need no return after it and may rely on the condition they tested.
[[noreturn]] void fail(const char* what, const QString& details, const QByteArray& saved)
{
    std::fprintf(stderr, "ROUND TRIP: %s\n%s\n--- saved file ---\n%s\n", what,
        details.toUtf8().constData(), saved.constData());
    std::abort();
}

} // namespace

void loadCatalogue(const uint8_t* data, size_t size, CatalogueLoader load)
{
    // Wraps the fuzzer's memory without copying it, which is enough because nothing made here
    // outlives the call.
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    Translator tor;
    ConversionData cd;
    // The result is dropped on purpose: refusing the input is as good an outcome as loading it.
    loadBytes(bytes, tor, cd, load);
}

namespace {

QString firstDifference(const QStringList& before, const QStringList& after)
{
    for (int i = 0; i < qMax(before.size(), after.size()); ++i) {
        const QString a = before.value(i, QStringLiteral("<none>"));
        const QString b = after.value(i, QStringLiteral("<none>"));
        if (a != b)
            return QStringLiteral("loaded: %1\nreloaded: %2").arg(a, b);
    }
    return QString();
}

// Saves and loads again; aborts when either fails.
QByteArray saveAndReload(
    const Translator& tor, Translator& reloaded, CatalogueLoader load, CatalogueSaver save)
{
    // Saving and reloading each get their own ConversionData, so the error printed belongs to the
    // step that failed.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ConversionData saveCd;
    if (!save(tor, out, saveCd))
        fail("a loaded catalogue does not save", saveCd.error(), out.data());
    ConversionData reloadCd;
    if (!loadBytes(out.data(), reloaded, reloadCd, load))
        fail("the saved catalogue does not load", reloadCd.error(), out.data());
    return out.data();
}

} // namespace

void checkCatalogueRoundTrip(
    const uint8_t* data, size_t size, CatalogueLoader load, CatalogueSaver save, MessageOrder order)
{
    const QByteArray bytes
        = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    Translator first;
    ConversionData loadCd;
    // Input the reader refuses says nothing about the writer, so it is no failure.
    if (!loadBytes(bytes, first, loadCd, load))
        return;

    Translator second;
    const QByteArray saved = saveAndReload(first, second, load, save);
    // Only the first catalogue is put into the caller's order. The second comes from the writer's
    // output and must already have that order, so it is described as it stands.
    const QStringList before = QStringList(describeCodes(first)) + describeMessages(first, order);
    const QStringList after = QStringList(describeCodes(second)) + describeMessages(second);
    if (before != after)
        fail("the reloaded messages differ", firstDifference(before, after), saved);

    Translator third;
    const QByteArray savedAgain = saveAndReload(second, third, load, save);
    // Both sides now come from a saved file, so header fields and message order must match without
    // any allowance.
    const QStringList again = describeCatalogue(third);
    if (describeCatalogue(second) != again)
        fail("a second save changes the catalogue",
            firstDifference(describeCatalogue(second), again), savedAgain);
}
