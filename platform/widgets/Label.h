#pragma once

#include "platform/widgets/Widget.h"

// A text label; its component draws the text as plain text.
class Label : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    using Widget::Widget;
    QString text() const { return text_; }
    void setText(const QString &text);
    QString kind() const override { return QStringLiteral("label"); }

signals:
    void textChanged();

private:
    QString text_;
};
