#pragma once

#include <QString>
#include <QVariant>

class TranslatorMessage;

// Where a text comes from and where its translation goes.
class TrDatasContext {
public:
    // A catalogue message, which may hold Qt placeholders.
    static const int TYPE_TEXT_MESSAGE = 2;

    TrDatasContext() = default;

    int typeText() const { return mTypeText; }
    QString isoLangSource() const { return mIsoLangSource; }
    QString isoLangTarget() const { return mIsoLangTarget; }

    QString mIsoLangSource;
    QString mIsoLangTarget;
    // In the in-memory target catalogue; never owned.
    TranslatorMessage* mMessage = nullptr;
    void* mObject = nullptr;
    QVariant mUserData;
    int mTypeText = 0;
};
