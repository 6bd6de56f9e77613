#pragma once

#include "platform/widgets/Widget.h"

#include <QFont>

#include <initializer_list>

// A piece of a line a label shows: the user's own text (a team's name) or the app's.
struct TextPart
{
    QString text;
    bool fromUser = false;

    static TextPart user(QString text) { return {std::move(text), true}; }
    static TextPart fixed(QString text) { return {std::move(text), false}; }
};

// A text label; its component draws the text as plain text. A line composed of the app's words and
// the user's text keeps its text exactly, and is drawn with the user's parts isolated (U+2068 ...
// U+2069), so that a right-to-left name cannot turn the line around it.
class Label : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString displayText READ displayText NOTIFY textChanged)
    // A line that only grows (a running score) can be shown by its tail: its visuals then get only
    // the newest part that fits the label's width in tailFont, after an ellipsis, so that laying it
    // out costs the same at every length of the line; the text itself stays whole.
    Q_PROPERTY(bool showsTail READ showsTail WRITE setShowsTail NOTIFY shownTextChanged)
    Q_PROPERTY(QFont tailFont READ tailFont WRITE setTailFont NOTIFY shownTextChanged)
    Q_PROPERTY(QString shownText READ shownText NOTIFY shownTextChanged)

public:
    explicit Label(QQuickItem *parent = nullptr);
    QString text() const { return text_; }
    void setText(const QString &text);
    void setComposedText(std::initializer_list<TextPart> parts);
    // Takes another label's line, as it is drawn too.
    void copyFrom(const Label &other);
    QString displayText() const { return displayText_; }
    bool showsTail() const { return showsTail_; }
    void setShowsTail(bool showsTail);
    QFont tailFont() const { return tailFont_; }
    void setTailFont(const QFont &font);
    QString shownText() const;
    QString kind() const override { return QStringLiteral("label"); }

signals:
    void textChanged();
    void shownTextChanged();

private:
    void assign(const QString &text, const QString &displayText);

    QString text_;
    QString displayText_;
    bool showsTail_ = false;
    QFont tailFont_;
};
