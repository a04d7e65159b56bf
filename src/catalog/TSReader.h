#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamReader>

class ConversionData;
class QIODevice;
class Translator;
class TranslatorMessage;

// Reads a TS 2.1 document in one pass; unexpected content stops reading with an error
// text that names the file, line and column.
class TSReader : public QXmlStreamReader {
public:
    TSReader(QIODevice& device, ConversionData& cd);

    bool read(Translator& translator);
    QString readContents();
    QString readTransContents();
    bool elementStarts(QLatin1String name) const;
    bool isWhiteSpace() const;
    void handleError();

private:
    // A short stretch of the document's text for an error text.
    static QString quotedPart(const QStringRef& text);
    // "at FILE:LINE:COLUMN" of the current token, for error texts.
    QString errorLocation() const;
    // Moves to the next token of the current element that is not white space; false at
    // the element's end tag and once reading has stopped.
    bool nextChild();
    void readTS(Translator& translator);
    QStringList readDependencies();
    void readContext(Translator& translator);
    void readMessage(Translator& translator, const QString& context);
    void readLocation(QList<QPair<QString, int>>& locations, QString& runningFile);
    void readTranslation(TranslatorMessage& msg);
    // The texts of the child elements, which must all be `child` elements.
    QStringList readChildTexts(QLatin1String child, bool withVariants);

    ConversionData& mCd;
    // Location state of the TS element being read.
    QHash<QString, int> mLastLines;
    QString mCurrentFile;
    bool mRelativeLocations = false;
    bool mHaveLocations = false;
};
