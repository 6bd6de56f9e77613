#include "setup/OptionLook.h"

#include "platform/widgets/Button.h"

void showPicked(std::initializer_list<Button *> group, const Button *picked)
{
    for (Button *button : group)
        button->setAvailability(button == picked ? Button::Availability::Blocked
                                                 : Button::Availability::Tappable);
}
