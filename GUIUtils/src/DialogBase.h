#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QBoxLayout;
class QDialogButtonBox;

// Root of every dialog: no context-help button, the standard button boxes wired to
// accept()/reject(), and centring on the screen when the parent window is hidden.
class DialogBase : public QDialog {
    Q_OBJECT

public:
    explicit DialogBase(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void fixCenterPositionIfParentIsNotVisible();
    QDialogButtonBox* addDialogBox_OkCancel(QBoxLayout* layout);
    QDialogButtonBox* addDialogBox_Close(QBoxLayout* layout);
    void connectDialogBox_OkCancel(QDialogButtonBox* box);

    int exec() override;

private:
    QDialogButtonBox* addDialogBox(QBoxLayout* layout, QDialogButtonBox::StandardButtons buttons);
};
