#pragma once

#include "platform/widgets/Widget.h"

#include <QPointer>

// A widget whose event calls a controller's handler, named in the scene as an inspector would
// (target: manager; handler: "addTeam1"). The Stage connects fired() to the handler at load.
class HandlerWidget : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of Button and TextField")
    Q_PROPERTY(QObject *target READ target WRITE setTarget NOTIFY bindingChanged)
    Q_PROPERTY(QString handler READ handler WRITE setHandler NOTIFY bindingChanged)

public:
    using Widget::Widget;
    QObject *target() const { return target_; }
    void setTarget(QObject *target);
    QString handler() const { return handler_; }
    void setHandler(const QString &handler);

signals:
    void fired();
    void bindingChanged();

private:
    QPointer<QObject> target_;
    QString handler_;
};
