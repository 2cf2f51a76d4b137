#pragma once

#include "platform/TColor.h"
#include "platform/widgets/ControlEvents.h"

#include <QRadioButton>

// A radio button among its parent's radio buttons. Turning it on, by the user
// or by SetChecked(true), runs OnClick; turning it off raises nothing.
class RadioButton : public QRadioButton, public ControlMouse
{
    Q_OBJECT

public:
    explicit RadioButton(QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    TNotifyEvent OnClick;

private:
    TColor fontColor_ = colors::clWhite;
};
