#include "platform/widgets/Label.h"

#include <algorithm>

void Label::assign(const QString &text, const QString &displayText)
{
    if (text_ == text && displayText_ == displayText)
        return;
    text_ = text;
    displayText_ = displayText;
    emit textChanged();
}

void Label::setText(const QString &text)
{
    assign(text, text);
}

void Label::setComposedText(std::initializer_list<TextPart> parts)
{
    QString text;
    QString displayText;
    for (const TextPart &part : parts) {
        text += part.text;
        displayText += part.fromUser ? QChar(0x2068) + part.text + QChar(0x2069) : part.text;
    }
    assign(text, displayText);
}

void Label::copyFrom(const Label &other)
{
    assign(other.text_, other.displayText_);
}

void Label::setTailLength(int length)
{
    length = std::max(length, 0);
    if (tailLength_ == length)
        return;
    tailLength_ = length;
    emit textChanged();
}

QString Label::shownText() const
{
    if (tailLength_ == 0 || displayText_.size() <= tailLength_)
        return displayText_;
    qsizetype from = displayText_.size() - tailLength_;
    // Never half a character: a cut inside a surrogate pair starts after it.
    if (displayText_.at(from).isLowSurrogate())
        ++from;
    return displayText_.mid(from);
}
