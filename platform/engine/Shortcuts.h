#pragma once

#include <QKeyCombination>

#include <optional>

class QKeyEvent;
class QQuickWindow;
class QString;

// Keys that press buttons. A button lists the keys it answers to; a key pressed on the window
// presses every shown button that answers to it, as a tap at its centre on the next frame, so a
// covered or blocked button stays unpressed, as under a finger, and the press goes through the
// button's own handler. A key that types a character belongs to a text field being edited.
namespace Shortcuts {

// What a key press stands for, or nothing when it is not a shortcut here.
std::optional<QKeyCombination> pressed(const QKeyEvent &event, const QQuickWindow &window);
// Whether a key written as in a key sequence ("Return", "Shift+Left", "?") is that combination.
bool matches(const QString &written, QKeyCombination combination);

} // namespace Shortcuts
