#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class Label;
class SwitchButton;

// A switch with a clickable label whose text and colour follow the state.
class CheckBoxSwitch : public QWidget {
    Q_OBJECT

public:
    explicit CheckBoxSwitch(QWidget* parent = nullptr);

    // An empty unchecked text takes the checked text.
    void setText(const QString& checkedText, const QString& uncheckedText = QString());
    void setPredefinedResponsiveText();
    void setWordWrap(bool on);
    void setColorDominant(const QColor& color);
    bool isChecked() const;
    // No animation.
    void setChecked(bool checked);
    void updateGui();

signals:
    void toggled(bool checked);

protected slots:
    void onClickLabel();
    void onCheckChange(bool checked);

private:
    Label* mLabel = nullptr;
    QString mCheckedText;
    QString mUncheckedText;
    SwitchButton* mSwitch = nullptr;
    QColor mColorDominant;
};
