#pragma once

#include <QJsonObject>

class Widget;

// What the driver's dump reports of a widget: the fields that apply to its kind.
QJsonObject dumpWidget(const Widget &widget);
