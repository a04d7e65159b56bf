/*
 * Shows a message box, waits for the answer and returns the button chosen. The functions named
 * after an icon are generated by one macro and hand their arguments to common(), which builds the
 * box, runs it and converts its result. Both constructors call init(), so a box made directly
 * loses its help button as well.
 */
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
    // Lives on the stack: exec() blocks until the user answers, and the box is gone when the
    // function returns.
    MessageBoxQuorv box(
        icon, title, text, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // NoButton matches no button in the box, in which case Qt picks the default itself.
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The four boxes differ only by their icon.
#define MESSAGE_BOX_WITH_ICON(name, icon)                                                          \
    QMessageBox::StandardButton MessageBoxQuorv::name(QWidget* parent, const QString& title,       \
        const QString& text, QMessageBox::StandardButtons buttons,                                 \
        QMessageBox::StandardButton defaultButton)                                                 \
    {                                                                                              \
        return common(parent, icon, title, text, buttons, defaultButton);                          \
    }

MESSAGE_BOX_WITH_ICON(question, QMessageBox::Question)
MESSAGE_BOX_WITH_ICON(information, QMessageBox::Information)
MESSAGE_BOX_WITH_ICON(warning, QMessageBox::Warning)
MESSAGE_BOX_WITH_ICON(critical, QMessageBox::Critical)

#undef MESSAGE_BOX_WITH_ICON
