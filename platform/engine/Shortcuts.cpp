/*
 * Turns key presses into combinations and compares them with written shortcuts. pressed drops
 * repeats and characters meant for a focused text item, then evens out the modifiers so that
 * matches can test plain equality.
 */
#include "platform/engine/Shortcuts.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

bool typesACharacter(const QKeyEvent &event)
{
    // With Ctrl, Alt or Meta held a key counts as a command, so Alt+S passes even while a field
    // has the focus.
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !event.text().isEmpty() && event.text().front().isPrint() &&
           !(event.modifiers() & commands);
}

bool isTyping(const QQuickWindow &window)
{
    const QQuickItem *focus = window.activeFocusItem();
    return focus != nullptr && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

} // namespace

std::optional<QKeyCombination> Shortcuts::pressed(const QKeyEvent &event,
                                                  const QQuickWindow &window)
{
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat())
        return std::nullopt;
    const bool character = typesACharacter(event);
    if (character && isTyping(window))
        return std::nullopt;
    // Left in, the keypad flag would keep the keypad's 5 from equalling a written "5".
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    // "?" is the same key whether the layout needs Shift for it or not; letters and the keys that
    // type nothing keep their Shift ("Shift+Left").
    const bool letter = event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z;
    if (character && !letter)
        modifiers &= ~Qt::ShiftModifier;
    return QKeyCombination(modifiers, static_cast<Qt::Key>(event.key()));
}

bool Shortcuts::matches(const QString &written, QKeyCombination combination)
{
    const QKeySequence sequence(written, QKeySequence::PortableText);
    // Text giving several chords or none matches nothing; the count is checked before sequence[0]
    // is read.
    return sequence.count() == 1 && sequence[0] == combination;
}
