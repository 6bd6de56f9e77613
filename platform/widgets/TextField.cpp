#include "platform/widgets/TextField.h"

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

void TextField::setMaxLength(int length)
{
    if (maxLength_ == length)
        return;
    maxLength_ = length;
    emit hintChanged();
}

QString TextField::limited(const QString &typed) const
{
    if (maxLength_ <= 0 || typed.size() <= maxLength_)
        return typed;
    qsizetype cut = maxLength_;
    if (typed.at(cut - 1).isHighSurrogate() && typed.at(cut).isLowSurrogate())
        --cut;
    return typed.left(cut);
}

void TextField::userEdit(const QString &typed)
{
    const QString text = limited(typed);
    // The component must show the cut text even when the stored text did not change.
    text_ = text;
    emit textChanged();
    emit fired();
}
