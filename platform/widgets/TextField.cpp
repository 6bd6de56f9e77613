#include "platform/widgets/TextField.h"

#include "platform/widgets/GraphemeCut.h"

#include <algorithm>

void TextField::setText(const QString &text)
{
    if (text_ == text)
        return;
    text_ = text;
    emit textChanged();
}

void TextField::setHint(const QString &hint)
{
    if (hint_ == hint)
        return;
    hint_ = hint;
    emit hintChanged();
}

void TextField::setEditing(bool editing)
{
    if (editing_ == editing)
        return;
    editing_ = editing;
    emit editingChanged();
}

void TextField::setMaxLength(int length)
{
    if (maxLength_ == length)
        return;
    maxLength_ = length;
    emit hintChanged();
}

QString TextField::limited(const QString &typed) const
{
    // A text the app made longer than the limit (upper-casing "ß" gives "SS") is kept whole: the
    // user's edit may not make it longer, and is never cut below what the field already held.
    const qsizetype limit = std::max<qsizetype>(maxLength_, text_.size());
    if (maxLength_ <= 0)
        return typed;
    return cutBetweenGraphemes(typed, limit);
}

void TextField::userEdit(const QString &typed)
{
    const QString text = limited(typed);
    // The component must show the cut text even when the stored text did not change.
    text_ = text;
    emit textChanged();
    emit fired();
}
