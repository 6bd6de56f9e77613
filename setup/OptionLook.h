#pragma once

#include <initializer_list>

class Button;

// The looks of a group of format options: the picked one cannot be tapped again and has an opaque
// black outline; every other can be tapped and has an opaque white one. Set in the group's order,
// each button's interactable flag before its outline.
void showPicked(std::initializer_list<Button *> group, const Button *picked);
