#include "platform/widgets/Label.h"

#include "platform/widgets/TextTail.h"

Label::Label(QQuickItem *parent) : Widget(parent)
{
    connect(this, &QQuickItem::widthChanged, this, [this] {
        if (showsTail_)
            emit shownTextChanged();
    });
}

void Label::assign(const QString &text, const QString &displayText)
{
    if (text_ == text && displayText_ == displayText)
        return;
    text_ = text;
    displayText_ = displayText;
    emit textChanged();
    emit shownTextChanged();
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

void Label::setShowsTail(bool showsTail)
{
    if (showsTail_ == showsTail)
        return;
    showsTail_ = showsTail;
    emit shownTextChanged();
}

void Label::setTailFont(const QFont &font)
{
    if (tailFont_ == font)
        return;
    tailFont_ = font;
    emit shownTextChanged();
}

QString Label::shownText() const
{
    return showsTail_ ? tailThatFits(displayText_, tailFont_, width()) : displayText_;
}
