#include "DialogGeometry/Dialog.h"

#include "DialogGeometry/UserCustomPropertyDialog.h"

#include <QStyle>
#include <QVBoxLayout>

Dialog::Dialog(QWidget* parent, Qt::WindowFlags flags)
    : DialogBase(parent, flags)
{
}

int Dialog::exec()
{
    mGeometryManager.restoreGeometry();
    return DialogBase::exec();
}

void Dialog::done(int result)
{
    mGeometryManager.saveGeometry();
    QDialog::done(result);
}

QSplitter* Dialog::mainSplitterForGeometrySaving()
{
    return nullptr;
}

QSize Dialog::firstSize() const
{
    return QSize(850, 650);
}

void Dialog::enableAutoSaveGeometry(UserCustomPropertyDialog* data, const QString& keySuffix)
{
    resizeDialogToMinimumSizeHint(false);
    mGeometryManager.enableAutoSaveGeometry(this, data, keySuffix);
}

void Dialog::enableAutoSaveGeometry(const QString& keySuffix)
{
    resizeDialogToMinimumSizeHint(false);
    mGeometryManager.enableAutoSaveGeometry(this, keySuffix);
}

UserCustomPropertyDialog* Dialog::userCustomPropertyData() const
{
    return mGeometryManager.data();
}

void Dialog::resizeDialogToMinimumSizeHint(bool keepLarger)
{
    QSize target = minimumSizeHint();
    if (keepLarger) {
        target = target.expandedTo(size());
    }
    resize(target);
}

void Dialog::resizeDialogToMinimumSizeHint()
{
    resizeDialogToMinimumSizeHint(false);
}

QVBoxLayout* Dialog::setVerticaleNullMarginLayout(QVBoxLayout*& marginLayout)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    marginLayout = new QVBoxLayout();
    marginLayout->setContentsMargins(0, 0, 0, 0);
    marginLayout->setSpacing(0);
    outer->addLayout(marginLayout);

    auto* content = new QVBoxLayout();
    QStyle* s = style();
    content->setContentsMargins(s->pixelMetric(QStyle::PM_LayoutLeftMargin),
        s->pixelMetric(QStyle::PM_LayoutTopMargin), s->pixelMetric(QStyle::PM_LayoutRightMargin),
        s->pixelMetric(QStyle::PM_LayoutBottomMargin));
    content->setSpacing(12);
    outer->addLayout(content);
    return content;
}
