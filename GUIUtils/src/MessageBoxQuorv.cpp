#include "MessageBoxQuorv.h"

#include "WidgetUtils.h"

MessageBoxQuorv::MessageBoxQuorv(QMessageBox::Icon icon, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QWidget* parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
    init();
}

MessageBoxQuorv::MessageBoxQuorv(QWidget* parent)
    : QMessageBox(parent)
{
    init();
}

void MessageBoxQuorv::init()
{
    WidgetUtils::removeHelpToolBarButtonOnWindows(this);
}

QMessageBox::StandardButton MessageBoxQuorv::common(QWidget* parent, QMessageBox::Icon icon,
    const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    MessageBoxQuorv box(
        icon, title, text, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton MessageBoxQuorv::question(QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    return common(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MessageBoxQuorv::information(QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    return common(parent, QMessageBox::Information, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MessageBoxQuorv::warning(QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    return common(parent, QMessageBox::Warning, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MessageBoxQuorv::critical(QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    return common(parent, QMessageBox::Critical, title, text, buttons, defaultButton);
}
