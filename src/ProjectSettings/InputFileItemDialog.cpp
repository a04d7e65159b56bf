#include "ProjectSettings/InputFileItemDialog.h"

#include "InputFileEntryData.h"
#include "MessageBoxQuorv.h"
#include "ProjectData.h"
#include "TrInputFileInfos.h"
#include "TrValidation.h"
#include "ui_InputFileItemDialog.h"

#include <QFileInfo>
#include <QLocale>

namespace {

// A candidate counts only where it stands as a code of its own: the whole name, or after a
// separator, so "messages" keeps its "es".
bool standsAsCode(const QString& base, const QString& code)
{
    if (code.length() == base.length()) {
        return true;
    }
    const QChar before = base.at(base.length() - code.length() - 1);
    return before == QLatin1Char('_') || before == QLatin1Char('-') || before == QLatin1Char('.');
}

bool namesLanguage(const QString& code)
{
    return QLocale(code).language() != QLocale::C;
}

} // namespace

InputFileItemDialog::InputFileItemDialog(
    QWidget* parent, ProjectData* data, InputFileEntryData* entry)
    : Dialog(parent)
    , mUi(new Ui::InputFileItemDialog)
    , mProjectData(data)
    , mEntry(entry)
    , mWorkingCopy(new InputFileEntryData)
{
    mUi->setupUi(this);
    setWindowTitle(tr("Input file settings title"));
    *mWorkingCopy = *entry;

    // A relative source is taken from the project file's folder, as the runs take it.
    const QFileInfo source(data->trConfig().absolutePath(mWorkingCopy->sourceInputFile()));
    mUi->edit_source_file->setText(source.fileName());
    mUi->edit_source_folder->setText(source.absolutePath());

    mUi->cb_type_output->addItem(tr("OUTPUT_SAME_FOLDER"), InputFileEntryData::OUTPUT_SAME_FOLDER);
    mUi->cb_type_output->addItem(
        tr("OUTPUT_CUSTOM_GLOBAL_FOLDER"), InputFileEntryData::OUTPUT_CUSTOM_GLOBAL_FOLDER);
    mUi->cb_type_output->setCurrentIndex(mUi->cb_type_output->findData(mWorkingCopy->typeOutput()));
    mUi->edit_filename_pattern->setText(mWorkingCopy->customPatternOutputFile().trimmed());
    connectDialogBox_OkCancel(mUi->buttonBox);
}

InputFileItemDialog::~InputFileItemDialog()
{
    delete mWorkingCopy;
    delete mUi;
}

QString InputFileItemDialog::possiblePatterns(const InputFileEntryData* entry)
{
    const QFileInfo info(entry->sourceInputFile());
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();

    QStringList candidates;
    QString tail6 = base.right(6).replace(QLatin1Char('-'), QLatin1Char('_'));
    if (tail6.length() > 1) {
        if (!tail6.at(0).isLetterOrNumber()) {
            tail6.remove(0, 1);
        }
        candidates.append(tail6);
    }
    candidates.append(base.right(2).replace(QLatin1Char('-'), QLatin1Char('_')));

    QString stem = base;
    for (const QString& code : qAsConst(candidates)) {
        if (!code.isEmpty() && standsAsCode(base, code) && namesLanguage(code)) {
            stem.chop(code.length());
            break;
        }
    }
    return stem + TrInputFileInfos::PATTERN_LANG + QLatin1Char('.') + suffix;
}

QString InputFileItemDialog::refusal()
{
    mWorkingCopy->setTypeOutput(mUi->cb_type_output->currentData().toInt());
    // Only the ends are trimmed: blanks inside a file name are part of it.
    mWorkingCopy->setCustomPatternOutputFile(mUi->edit_filename_pattern->text().trimmed());
    const TrConfigProject* config = &mProjectData->trConfig();
    TrValidation validation(config);
    if (!validation.validate(mWorkingCopy)) {
        return validation.errorString();
    }
    // A target that would overwrite its own source is left out of every run: say so here.
    QStringList problems;
    mWorkingCopy->filesToGenerate(config, &problems);
    return problems.value(0);
}

void InputFileItemDialog::accept()
{
    const QString error = refusal();
    if (!error.isEmpty()) {
        MessageBoxQuorv::warning(this, QString(), error, QMessageBox::Ok);
        return;
    }
    *mEntry = *mWorkingCopy;
    QDialog::accept();
}
