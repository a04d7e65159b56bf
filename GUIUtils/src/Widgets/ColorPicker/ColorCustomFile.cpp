/*
 * Moves the standard colour dialog's custom colours to and from disk. Reading opens the file
 * through the QFile base, takes the whole content at once and cuts it into fixed-size records,
 * whose index is the slot number in the dialog. Writing serialises all colours in memory first and
 * hands the bytes to FileUtils with the file's name, so this object is not opened for it.
 */
#include "ColorCustomFile.h"

#include "ApplicationUtils.h"
#include "FileUtils.h"

#include <QColor>
#include <QColorDialog>
#include <QDataStream>

namespace {

// QDataStream's QColor: a signed spec, then alpha, three components and a pad, 16 bits each.
const int kRecordSize = 11;
const int kLastColorSpec = QColor::ExtendedRgb;

} // namespace

ColorCustomFile::ColorCustomFile()
    : QFile(filepath())
{
}

QString ColorCustomFile::filepath()
{
    return ApplicationUtils::pathSettingsQuorvane(false) + QStringLiteral("custom_colors.color");
}

bool ColorCustomFile::readCustomColor()
{
    QList<QColor> colors;
    QList<int> skipped;
    if (!readColors(&colors, &skipped))
        return false;
    // Records beyond the dialog's slots change nothing.
    const int count = qMin(colors.size(), QColorDialog::customCount());
    for (int k = 0; k < count; ++k) {
        // A skipped slot keeps the colour the dialog already has there.
        if (!skipped.contains(k))
            QColorDialog::setCustomColor(k, colors.at(k));
    }
    return true;
}

bool ColorCustomFile::writeCustomColors(QString* error)
{
    QList<QColor> colors;
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        colors.append(QColorDialog::customColor(i));
    return writeColors(colors, error);
}

bool ColorCustomFile::readColors(QList<QColor>* colors, QList<int>* skipped)
{
    colors->clear();
    if (skipped)
        skipped->clear();
    if (!open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = readAll();
    close();
    // A trailing partial record is ignored.
    for (int k = 0; (k + 1) * kRecordSize <= content.size(); ++k) {
        // Record k starts at byte k * 11: a 25-byte file gives records at 0 and 11, and 3 bytes
        // are left over.
        const QByteArray record = content.mid(k * kRecordSize, kRecordSize);
        const qint8 spec = static_cast<qint8>(record.at(0));
        QColor color;
        if (spec < QColor::Invalid || spec > kLastColorSpec) {
            if (skipped)
                skipped->append(k);
        } else {
            QDataStream stream(record);
            stream >> color;
        }
        // An unreadable record still adds an entry, an invalid colour, so that later records keep
        // their slot numbers.
        colors->append(color);
    }
    return true;
}

bool ColorCustomFile::writeColors(const QList<QColor>& colors, QString* error)
{
    QByteArray records;
    QDataStream stream(&records, QIODevice::WriteOnly);
    for (const QColor& color : colors)
        stream << color;
    // Its failures name the file, as every other save's do.
    return FileUtils::writeFileContent(fileName(), records, error);
}
