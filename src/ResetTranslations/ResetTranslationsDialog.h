#pragma once

#include "DialogGeometry/Dialog.h"

#include <QList>
#include <QStringList>

class Project;
class QCheckBox;

namespace Ui {
class ResetTranslationsDialog;
}

// Deletes the translated files of the chosen output languages, so that the next run
// translates them from scratch. Only files the project lists as its targets are touched.
class ResetTranslationsDialog : public Dialog {
    Q_OBJECT

public:
    ResetTranslationsDialog(QWidget* parent, Project* project);
    ~ResetTranslationsDialog() override;

    static QString title_ResetTr();

    QStringList resultLangKeys() const { return mResultLangKeys; }
    QList<QCheckBox*> languageBoxes() const { return mLangBoxes; }

public slots:
    void onSelectAll(bool ticked);
    void onToggled(bool ticked);
    void accept() override;
    // False when a target could not be removed; each such file is listed in failures.
    bool applyReset(const QStringList& codes, QStringList* failures = nullptr);

private:
    Project* mProject;
    Ui::ResetTranslationsDialog* mUi;
    QList<QCheckBox*> mLangBoxes;
    QStringList mResultLangKeys;
};
