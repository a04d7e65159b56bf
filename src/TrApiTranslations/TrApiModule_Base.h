#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class Serializable;
class TrApiAppSettingsEntry;
class TrApiProcessorContext;

// A translation-service module: one service's protocol, languages, price and settings.
// run() is called from several pool threads at once, so it may only use local objects and
// the module's read-only members.
class TrApiModule_Base {
public:
    enum WidgetType {
        WIDGET_SETTINGS = 0,
    };

    TrApiModule_Base() = default;
    TrApiModule_Base(const TrApiModule_Base&) = delete;
    TrApiModule_Base& operator=(const TrApiModule_Base&) = delete;

    virtual QWidget* newInstanceOfWidget(QWidget* parent, WidgetType type) const;
    virtual QString estimationCost(
        unsigned long long characters, const TrApiAppSettingsEntry* settings) const;
    virtual QStringList availableIsoCodes() const;
    // The service's own form of the code; empty when the service lacks the language.
    virtual QString filterIsoCodeAccordingApi(const QString& code) const = 0;
    virtual QString friendlyName() const = 0;
    // Reports failure through the context's output item.
    virtual void listLanguages(TrApiProcessorContext* context) const = 0;
    virtual Serializable* newInstanceOfSerializable(WidgetType type) const;
    virtual void run(TrApiProcessorContext* context) const = 0;
    virtual ~TrApiModule_Base();

    QString key() const { return mKey; }
    QString normalizeIsoCode(const QString& code) const;
    bool compliantWithAPI(const QString& code) const;
    QStringList filterIsoCodesAccordingApi(const QStringList& codes) const;

private:
    friend class FactoryModuleApiTranslate;
    QString mKey;
};
