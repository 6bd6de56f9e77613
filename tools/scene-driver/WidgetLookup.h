#pragma once

#include <QString>

#include <variant>

class Stage;
class Widget;

// Resolves a driver name to a widget: "Class.field" is a controller's reference, a bare name is
// the widget bound to the handler of that name or else the widget with that objectName, and each
// "/N" steps to the N-th widget child. The error text says what did not resolve.
std::variant<Widget *, QString> findWidget(const Stage &stage, const QString &name);
