#include "panels/PanelGeneralInfosWidget.h"

#include "panels/BlocHtmlWidget.h"
#include "panels/OpenProjectConfig.h"
#include "theme/ThemeApplication.h"

#include "ProjectConfigBase.h"
#include "ProjectConfigFactory.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

PanelGeneralInfosWidget::PanelGeneralInfosWidget(QWidget* parent)
    : QWidget(parent)
    , mText(new BlocHtmlWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(mText);
    layout->addLayout(row);
    connect(ProjectProxyGlobal::instance(), SIGNAL(loaded()), this, SLOT(onProjectLoad()));
}

void PanelGeneralInfosWidget::updateGui()
{
    Project* project = ProjectProxyGlobal::project();
    if (!project)
        return;
    const QColor color = ThemeApplication::color(ThemeApplication::COLOR_BLOCK_TEXT);
    BlocHtmlContainer container;
    BlocHtmlItem name = BlocHtmlItem::create(QStringLiteral("%1").arg(project->name()), 18, color);
    // One line whatever the name's length, so it never runs into the type below; the tool tip
    // has it whole.
    name.elide = true;
    name.elideMode = Qt::ElideRight;
    container.items << name;
    // A project file may name a type this version does not know: say so in place of its label.
    const QString key = project->projectData()->trConfig().typeProject();
    const ProjectConfigBase* type = ProjectConfigFactory::getProjectType(key);
    container.items << BlocHtmlItem::create(
        type ? type->inf().label() : ProjectConfigFactory::unknownTypeError(key), 12,
        type ? color : ThemeApplication::color(ThemeApplication::COLOR_ERROR_TEXT));
    mText->load(container);
}

void PanelGeneralInfosWidget::onProjectLoad() { }

void PanelGeneralInfosWidget::onRetrieveCheckupInfos(TrCheckupInformation information)
{
    mInfos = information;
}
