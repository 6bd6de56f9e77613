#pragma once

#include "platform/widgets/Widget.h"

// An image with its own switch: a mark that is drawn only while it is switched on.
class ImageWidget : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool switchedOn READ isSwitchedOn WRITE setSwitchedOn NOTIFY switchedOnChanged)

public:
    using Widget::Widget;
    bool isSwitchedOn() const { return switchedOn_; }
    void setSwitchedOn(bool on);
    QString kind() const override { return QStringLiteral("image"); }

signals:
    void switchedOnChanged();

private:
    bool switchedOn_ = true;
};
