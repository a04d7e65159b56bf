#include "TextDialogs/CreditsDialog.h"

#include "ApplicationUtils.h"
#include "FileUtils.h"

CreditsDialog::CreditsDialog(QWidget* parent, const QString& title)
    : TextDialog(parent, title, creditsText(), false)
{
}

QString CreditsDialog::titleAction()
{
    return tr("Thanks");
}

QString CreditsDialog::creditsText()
{
    const QByteArray content = FileUtils::readFileContent(
        ApplicationUtils::pathDatas() + QStringLiteral("credits.html"), false);
    // Up to the first NUL byte, as a C string would be read.
    return QString::fromUtf8(
        content.constData(), static_cast<int>(qstrnlen(content.constData(), content.size())));
}
