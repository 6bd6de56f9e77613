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
    // The scorer is typing in it (its visual has the keyboard focus); the visual says so.
    Q_PROPERTY(bool editing READ isEditing WRITE setEditing NOTIFY editingChanged)

public:
    using HandlerWidget::HandlerWidget;
    QString text() const { return text_; }
    void setText(const QString &text);
    QString hint() const { return hint_; }
    void setHint(const QString &hint);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int length);
    QString kind() const override { return QStringLiteral("field"); }
    bool isEditing() const { return editing_; }
    void setEditing(bool editing);
    // The app is done with the edit: the visual gives the keyboard focus up.
    void endEditing() { emit editingEndAsked(); }

    // The user's edit: the text as typed, cut to the limit, then the handler.
    Q_INVOKABLE void userEdit(const QString &typed);

signals:
    void textChanged();
    void hintChanged();
    void editingChanged();
    void editingEndAsked();

private:
    QString limited(const QString &typed) const;

    QString text_;
    QString hint_;
    int maxLength_ = 0;
    bool editing_ = false;
};
