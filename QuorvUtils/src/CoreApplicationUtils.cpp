/*
 * Keeps the identity of the running program in static members and derives names, keys and version
 * numbers from it on request. The setters only store, and the getters compute nothing ahead of
 * time, so a value set later shows up in the next call. Product names and keys come from a
 * constant table searched by product code. A code without a row falls back to the plain
 * application name, or to a fixed text for the key.
 */
#include "CoreApplicationUtils.h"

#include <QStringList>

// CodeUndefined has no row in kProducts, so until a code is set the GUI and short names both equal
// mApplicationName.
CoreApplicationUtils::CodeApplication CoreApplicationUtils::mCodeApplication
    = CoreApplicationUtils::CodeUndefined;
QString CoreApplicationUtils::mApplicationCompanyName;
QString CoreApplicationUtils::mApplicationName;
QString CoreApplicationUtils::mApplicationVersion;
QString CoreApplicationUtils::mApplicationRevision;

namespace {

struct ProductRow {
    CoreApplicationUtils::CodeApplication code;
    const char* guiName;
    const char* shortName;
    const char* key;
};

// Rows are found by their code field, not by position, so their order is free. A new
// CodeApplication value needs a row here, or it is treated like an undefined code. The texts are
// read as Latin-1.
const ProductRow kProducts[] = {
    { CoreApplicationUtils::CodeFerlane, "Ferlane", "Ferlane", "ferlane" },
    { CoreApplicationUtils::CodeStavio, "Stavio", "Stavio", "stavio" },
    { CoreApplicationUtils::CodeMorvik, "Morvik Studio", "Morvik", "morvik" },
    { CoreApplicationUtils::CodeCalyra, "Calyra", "Calyra", "calyra" },
    { CoreApplicationUtils::CodeVerdanto, "Verdanto", "Verdanto", "verdanto" },
    { CoreApplicationUtils::CodeOundle, "Oundle", "Oundle", "oundle" },
    { CoreApplicationUtils::CodePelvar, "Pelvar Pro", "Pelvar", "pelvar" },
    { CoreApplicationUtils::CodeTressin, "Tressin", "Tressin", "tressin" },
};

// Returns a pointer into the static table, which the caller must not delete, or null when no row
// has the code.
const ProductRow* productRow(CoreApplicationUtils::CodeApplication code)
{
    for (const ProductRow& row : kProducts) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

CoreApplicationUtils::CoreApplicationUtils(QObject* parent)
    : QObject(parent)
{
}

void CoreApplicationUtils::setApplicationCode(const CodeApplication& code)
{
    mCodeApplication = code;
}

void CoreApplicationUtils::setApplicationCompanyName(const QString& name)
{
    mApplicationCompanyName = name;
}

void CoreApplicationUtils::setApplicationName(const QString& name)
{
    mApplicationName = name;
}

void CoreApplicationUtils::setApplicationVersion(const QString& version)
{
    mApplicationVersion = version;
}

void CoreApplicationUtils::setApplicationRevision(const QString& revision)
{
    mApplicationRevision = revision;
}

CoreApplicationUtils::CodeApplication CoreApplicationUtils::applicationCode()
{
    return mCodeApplication;
}

QString CoreApplicationUtils::applicationCompanyName()
{
    return mApplicationCompanyName;
}

QString CoreApplicationUtils::applicationName()
{
    return mApplicationName;
}

QString CoreApplicationUtils::applicationVersion()
{
    return mApplicationVersion;
}

QString CoreApplicationUtils::applicationRevision()
{
    return mApplicationRevision;
}

// For CodeMorvik this gives "Morvik Studio", while applicationShortName() gives "Morvik".
QString CoreApplicationUtils::applicationGuiName()
{
    const ProductRow* row = productRow(mCodeApplication);
    return row ? QString::fromLatin1(row->guiName) : mApplicationName;
}

QString CoreApplicationUtils::applicationShortName()
{
    const ProductRow* row = productRow(mCodeApplication);
    return row ? QString::fromLatin1(row->shortName) : mApplicationName;
}

// An unknown code yields a non-empty text, so testing the result with isEmpty() does not detect
// it.
QString CoreApplicationUtils::applicationKeyToString(CodeApplication code)
{
    const ProductRow* row = productRow(code);
    return row ? QString::fromLatin1(row->key) : QStringLiteral("undefined key");
}

QString CoreApplicationUtils::applicationKey()
{
    return applicationKeyToString(applicationCode());
}

// Packs the parts so that numbers compare like versions: 2.5.3 becomes 131072 + 1280 + 3 = 132355.
// This holds while second and third stay within 0 to 255; 1.0.256 would equal 1.1.0.
int CoreApplicationUtils::versionToNumber(int first, int second, int third)
{
    return (first << 16) | (second << 8) | third;
}

int CoreApplicationUtils::versionToNumber(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() != 3) {
        return versionToNumber(0, 0, 0);
    }
    // toInt() gives 0 for a part that is no number.
    return versionToNumber(parts.at(0).toInt(nullptr, 10), parts.at(1).toInt(nullptr, 10),
        parts.at(2).toInt(nullptr, 10));
}

int CoreApplicationUtils::applicationVersionNumber()
{
    return versionToNumber(applicationVersion());
}

QString CoreApplicationUtils::friendLyApplicationCompleteVersion()
{
    return QStringLiteral("%1").arg(applicationVersion());
}

QString CoreApplicationUtils::iconApplication()
{
    return QStringLiteral(":/app-icons/icon.svg");
}
