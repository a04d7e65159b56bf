/*
 * Fills the languages tile from the open project's configuration. An update validates the
 * languages first and then shows either the validation's error or the number of targets and the
 * source language, with the target names in the tooltip. With no project open, an update leaves
 * the tile as it was.
 */
#include "panels/IconUIEntryLanguagesWidget.h"

#include "panels/BlocHtmlWidget.h"
#include "panels/OpenProjectConfig.h"
#include "theme/ThemeApplication.h"
#include "widgets/ImageDisplayWidget.h"

#include "LocalizationUtils.h"
#include "TrValidation.h"
#include "Widgets/Button/Button.h"

IconUIEntryLanguagesWidget::IconUIEntryLanguagesWidget(QWidget* parent)
    : IconUIEntryWidget(parent)
{
    mImage->load(QStringLiteral(":/gui_panel/icon_woman_multilang.png"));
    ButtonStyle style;
    style.mColorBackground = Qt::transparent;
    style.mImage = QStringLiteral(":/gui_panel/settings_langs.png");
    style.mKeepImageColors = true;
    mButton->applyStyle(style);
}

void IconUIEntryLanguagesWidget::updateGui()
{
    const TrConfigProject* config = openProjectConfig();
    if (!config)
        return;
    // Cleared first, so an error does not keep the language list of an earlier update.
    setToolTip(QString());
    BlocHtmlContainer container;
    TrValidation validation(config);
    if (!validation.validateLanguages()) {
        container.items << BlocHtmlItem::create(validation.errorString(), 13,
            ThemeApplication::color(ThemeApplication::COLOR_ERROR_TEXT));
    } else {
        const QList<LangOutputEntryData> targets = config->langTargetEntries();
        if (!targets.isEmpty()) {
            QStringList labels;
            for (const LangOutputEntryData& lang : targets)
                labels << LocalizationUtils::labelLanguage(lang.langIsoCode(), true);
            // One label per line, in the order of the configured targets.
            setToolTip(labels.join('\n'));
            container.items << BlocHtmlItem::create(
                tr("%1 translated langages").arg(targets.size()), mTitleSize,
                ThemeApplication::color(ThemeApplication::COLOR_SUCCESS_TEXT));
            container.items << BlocHtmlItem::create(
                tr("from language %1")
                    .arg(LocalizationUtils::labelLanguage(
                        config->langRefItem().langIsoCode(), true)),
                mTextSize, ThemeApplication::color(ThemeApplication::COLOR_BLOCK_TEXT));
        }
    }
    // The container is still empty here when validation passes without targets; loading it then
    // removes the former text.
    mText->load(container);
}
