#pragma once

#include <QColor>
#include <QFile>
#include <QList>
#include <QString>

// The custom colours of the platform's colour dialog, kept in "custom_colors.color" in the
// folder the maker's applications share: one QDataStream QColor record per slot, no header.
class ColorCustomFile : public QFile {
public:
    ColorCustomFile();

    static QString filepath();

    // Sets the dialog's custom colours from the file's records, slot by slot; records of an
    // unknown colour spec are skipped. False when the file cannot be read.
    bool readCustomColor();
    // Replaces the file (its folder made when missing) with the dialog's custom colours; on
    // failure the previous file stays and *error says why.
    bool writeCustomColors(QString* error = nullptr);

    // The file's records as colours, in slot order; a record of an unknown colour spec gives
    // an invalid colour and *skipped marks its slot. False when the file cannot be read.
    bool readColors(QList<QColor>* colors, QList<int>* skipped = nullptr);
    // Replaces the file with these colours, as writeCustomColors() does.
    bool writeColors(const QList<QColor>& colors, QString* error = nullptr);
};
