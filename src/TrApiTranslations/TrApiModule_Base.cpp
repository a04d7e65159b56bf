/*
 * Gives modules default answers (null or empty) for optional features, and builds the shared
 * language-code checks on each module's own filterIsoCodeAccordingApi().
 */
#include "TrApiModule_Base.h"

#include <QLocale>

QWidget* TrApiModule_Base::newInstanceOfWidget(QWidget*, WidgetType) const
{
    return nullptr;
}

QString TrApiModule_Base::estimationCost(unsigned long long, const TrApiAppSettingsEntry*) const
{
    return QString();
}

QStringList TrApiModule_Base::availableIsoCodes() const
{
    return {};
}

Serializable* TrApiModule_Base::newInstanceOfSerializable(WidgetType) const
{
    return nullptr;
}

TrApiModule_Base::~TrApiModule_Base() = default;

QString TrApiModule_Base::normalizeIsoCode(const QString& code) const
{
    QString result = code.toLower();
    result.replace(QLatin1Char('-'), QLatin1Char('_'));
    // "PT-br" is "pt_br" by now and QLocale makes it "pt_BR"; "fr" skips this step, since QLocale
    // would add a country to it.
    if (result.size() > 2) {
        result = QLocale(result).name();
    }
    return result;
}

bool TrApiModule_Base::compliantWithAPI(const QString& code) const
{
    return !filterIsoCodeAccordingApi(code).isEmpty();
}

QStringList TrApiModule_Base::filterIsoCodesAccordingApi(const QStringList& codes) const
{
    QStringList result;
    for (const QString& code : codes) {
        const QString filtered = filterIsoCodeAccordingApi(code);
        // Unsupported codes are dropped, so positions in the result need not match those in the
        // input.
        if (!filtered.isEmpty()) {
            result.append(filtered);
        }
    }
    return result;
}
