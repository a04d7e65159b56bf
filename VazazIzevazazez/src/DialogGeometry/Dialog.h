#pragma once

#include "DialogBase.h"
#include "DialogGeometry/DialogGeometryManager.h"

#include <QSize>
#include <QString>

class QSplitter;
class QVBoxLayout;
class UserCustomPropertyDialog;

// Dialog base of the components and of the application: once enableAutoSaveGeometry has been
// called, exec() brings back the size and position stored under the class name, and done()
// stores them, whatever the result.
class Dialog : public DialogBase {
    Q_OBJECT

public:
    explicit Dialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    int exec() override;
    void done(int result) override;

    virtual QSplitter* mainSplitterForGeometrySaving();
    virtual QSize firstSize() const;
    // Takes ownership of data.
    virtual void enableAutoSaveGeometry(
        UserCustomPropertyDialog* data, const QString& keySuffix = QString());
    virtual void enableAutoSaveGeometry(const QString& keySuffix = QString());

    UserCustomPropertyDialog* userCustomPropertyData() const;
    QVBoxLayout* setVerticaleNullMarginLayout(QVBoxLayout*& marginLayout);

public slots:
    void resizeDialogToMinimumSizeHint(bool keepLarger);
    void resizeDialogToMinimumSizeHint();

private:
    DialogGeometryManager mGeometryManager;
};
