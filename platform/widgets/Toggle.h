#pragma once

#include "platform/widgets/Button.h"

// A button that shows one on/off choice; its controller turns it over when it is tapped.
class Toggle : public Button
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool on READ isOn WRITE setOn NOTIFY onChanged)

public:
    using Button::Button;
    bool isOn() const { return on_; }
    void setOn(bool on);

signals:
    void onChanged();

private:
    bool on_ = false;
};
