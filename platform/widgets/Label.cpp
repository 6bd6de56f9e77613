#include "platform/widgets/Label.h"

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
