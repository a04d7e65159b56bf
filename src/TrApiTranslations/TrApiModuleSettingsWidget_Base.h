#pragma once

#include <QWidget>

class TrApiAppSettingsEntry;

// The settings widget of a module, embedded in the preferences.
class TrApiModuleSettingsWidget_Base : public QWidget {
    Q_OBJECT

public:
    explicit TrApiModuleSettingsWidget_Base(QWidget* parent = nullptr);

    // Shows the record and remembers it.
    virtual void initializeWidget(TrApiAppSettingsEntry* settings) = 0;
    // Writes the edited values back into the remembered record.
    virtual void saveGui() = 0;
};
