#pragma once

#include "ConversionData.h"
#include "TranslatorMessage.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QIODevice;

// An in-memory message catalogue, with the process-wide registry of the file formats
// that load and save it.
class Translator {
public:
    enum LocationsType { LocationsNone = 1, LocationsRelative = 2, LocationsAbsolute = 3 };

    typedef QMap<QString, QString> ExtraData;

    // One registered catalogue file format.
    struct FileFormat {
        typedef bool (*LoadFunction)(Translator& translator, QIODevice& device, ConversionData& cd);
        typedef bool (*SaveFunction)(
            const Translator& translator, QIODevice& device, ConversionData& cd);
        enum FileType { TranslationSource = 0 };

        FileFormat()
            : loader(nullptr)
            , saver(nullptr)
            , fileType(TranslationSource)
            , priority(-1)
        {
        }

        QString extension;
        QString description;
        LoadFunction loader;
        SaveFunction saver;
        int fileType;
        int priority;
    };

    Translator();

    static void registerFileFormat(const FileFormat& format);
    static QList<FileFormat>& registeredFileFormats();

    // Refuses a path that is not a regular file (a device or a pipe may never end) and a file
    // larger than MAX_CATALOGUE_SIZE, which no real catalogue comes near.
    bool load(const QString& fileName, ConversionData& cd, const QString& format);
    static constexpr qint64 MAX_CATALOGUE_SIZE = qint64(1) << 30;
    // The bytes load() would parse, with its refusals; for a caller that keeps what it read.
    static bool readFile(const QString& fileName, QByteArray& bytes, ConversionData& cd);
    // As load(), from bytes read from fileName, which names the format as it does for load().
    bool loadFromBytes(const QString& fileName, const QByteArray& bytes, ConversionData& cd,
        const QString& format);
    bool save(const QString& fileName, ConversionData& cd, const QString& format) const;
    // The file's content as save() would write it for that name, without writing it.
    bool saveToBytes(const QString& fileName, QByteArray& bytes, ConversionData& cd,
        const QString& format) const;

    QList<TranslatorMessage> messages() const { return mMessages; }
    int messageCount() const { return mMessages.size(); }
    TranslatorMessage& message(int i) { return mMessages[i]; }
    const TranslatorMessage& message(int i) const { return mMessages.at(i); }

    QString languageCode() const { return mLanguageCode; }
    void setLanguageCode(const QString& languageCode) { mLanguageCode = languageCode; }
    QString sourceLanguageCode() const { return mSourceLanguageCode; }
    void setSourceLanguageCode(const QString& languageCode) { mSourceLanguageCode = languageCode; }
    QStringList dependencies() const { return mDependencies; }
    void setDependencies(const QStringList& dependencies) { mDependencies = dependencies; }
    LocationsType locationsType() const { return mLocationsType; }
    void setLocationsType(LocationsType type) { mLocationsType = type; }

    ExtraData extras() const { return mExtras; }
    bool hasExtra(const QString& key) const { return mExtras.contains(key); }
    QString extra(const QString& key) const { return mExtras.value(key); }
    void setExtra(const QString& key, const QString& value) { mExtras.insert(key, value); }

    void append(const TranslatorMessage& msg);
    void insert(int pos, const TranslatorMessage& msg);
    void appendSorted(const TranslatorMessage& msg);
    void replaceSorted(const TranslatorMessage& msg);
    void extend(const TranslatorMessage& msg, ConversionData& cd);

    int find(const TranslatorMessage& msg) const;
    int find(const QString& context) const;
    int find(const QString& context, const QString& comment,
        const TranslatorMessage::References& refs) const;

    void dump() const;

    // Clean-up and language codes (TranslatorCleanup.cpp).
    struct Duplicates {
        QSet<int> idDuplicates;
        QSet<int> contentDuplicates;
    };
    void stripObsoleteMessages();
    void stripFinishedMessages();
    void stripEmptyContexts();
    void stripNonPluralForms();
    void stripIdenticalSourceTranslations();
    void dropTranslations();
    void dropUiLines();
    Duplicates resolveDuplicates();
    void reportDuplicates(const Duplicates& dupes, const QString& fileName, bool verbose) const;
    void makeFileNamesAbsolute(const QDir& originalPath);
    static QStringList normalizedTranslations(const TranslatorMessage& msg, int numPlurals);
    // The forms Qt's rules give a numerus message in the catalogue's language, as lrelease
    // counts them; -1 when they know no rule for it.
    int numerusFormCount() const;
    void normalizeTranslations(ConversionData& cd);
    static QString guessLanguageCodeFromFileName(const QString& fileName);
    static void languageAndCountry(
        const QString& languageCode, QLocale::Language* language, QLocale::Country* country);
    static QString makeLanguageCode(QLocale::Language language, QLocale::Country country);

private:
    static QString formatForFileName(const QString& fileName, const QString& format);
    bool loadFrom(
        QIODevice& device, const QString& fileName, ConversionData& cd, const QString& format);
    static const FileFormat* saverFor(
        const QString& fileName, const QString& format, ConversionData& cd);
    void addIndex(int pos, const TranslatorMessage& msg) const;
    void deleteIndex(int pos) const;
    void ensureIndexed() const;

    QList<TranslatorMessage> mMessages;
    LocationsType mLocationsType;
    QString mLanguageCode;
    QString mSourceLanguageCode;
    QStringList mDependencies;
    ExtraData mExtras;
    // Lookup caches, rebuilt on the next find() once a change made them stale.
    mutable bool mIndexValid;
    mutable QHash<QString, int> mContextIndex;
    mutable QHash<QString, int> mIdIndex;
    mutable QHash<TMMKey, int> mMessageIndex;
};
