#pragma once

#include "platform/widgets/HandlerWidget.h"

// A one-line text input. setText() is the app changing the text; userEdit() is the user's edit,
// which fires the bound handler. A length limit, when set, applies to what the user types only,
// is cut only between characters (grapheme clusters) and never cuts a longer text that the app put
// in the field.
class TextField : public HandlerWidget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString hint READ hint WRITE setHint NOTIFY hintChanged)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY hintChanged)

public:
    using HandlerWidget::HandlerWidget;
    QString text() const { return text_; }
    void setText(const QString &text);
    QString hint() const { return hint_; }
    void setHint(const QString &hint);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    QString kind() const override { return QStringLiteral("field"); }

    // The user's edit: the text as typed, cut to the limit, then the handler.
    Q_INVOKABLE void userEdit(const QString &typed);

signals:
    void textChanged();
    void hintChanged();

private:
    QString limited(const QString &typed) const;

    QString text_;
    QString hint_;
    int maxLength_ = 0;
};
