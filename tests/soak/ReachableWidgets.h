#pragma once

#include <QString>

#include <vector>

class Stage;
class Widget;

// A widget a finger can reach right now, with the name the driver knows it by.
struct Reachable
{
    Widget *widget;
    QString name;
};

// Buttons that are shown, interactable, switched on and not covered at their centre, the point
// the driver's tap presses.
std::vector<Reachable> tappableButtons(const Stage &stage);
// Text fields that are shown and not covered at their centre.
std::vector<Reachable> reachableFields(const Stage &stage);
