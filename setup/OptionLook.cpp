#include "setup/OptionLook.h"

#include "platform/widgets/Button.h"

namespace {

enum class OptionLook { Selected, Unselected };

void applyLook(Button &button, OptionLook look)
{
    const bool selected = look == OptionLook::Selected;
    button.setInteractable(!selected);
    button.setOutline(selected ? QColor(0, 0, 0, 255) : QColor(255, 255, 255, 255));
}

} // namespace

void showPicked(std::initializer_list<Button *> group, const Button *picked)
{
    for (Button *button : group)
        applyLook(*button, button == picked ? OptionLook::Selected : OptionLook::Unselected);
}
