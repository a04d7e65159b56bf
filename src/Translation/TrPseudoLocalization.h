#pragma once

#include <QChar>
#include <QMap>
#include <QString>

// What one transform does: the letter map, whether vowels are doubled, and the two marks that
// belong to the transform.
class TrPseudoLocalizationStrategy {
public:
    TrPseudoLocalizationStrategy() = default;

    QString mPrefix;
    QString mSuffix;
    QMap<QChar, QString> mMap;
    bool mDoubleVowels = false;
};

// Pseudo-localisation: Latin letters replaced by look-alikes, for plain and marked-up texts.
class TrPseudoLocalization {
public:
    enum ModeTransform {
        ACCENTED = 0,
        BIDI = 1,
    };

    TrPseudoLocalization() = default;

    static QMap<QChar, QString> m_map_ACCENTED;
    static QMap<QChar, QString> m_map_BIDI;

    static void init();
    static QMap<QChar, QString> init_ACCENTED_MAP();
    static QMap<QChar, QString> init_BIDI_MAP();

    static QString pseudoLocalize(const QString& text, ModeTransform mode, bool brackets);
    // Tags and attributes stay; only character data is transformed.
    static QString pseudoLocalizeHtml(const QString& text, ModeTransform mode, bool brackets);

private:
    static TrPseudoLocalizationStrategy strategy(ModeTransform mode);
};
