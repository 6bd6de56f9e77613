#include "platform/widgets/Widget.h"

Widget::Widget(QQuickItem *parent) : QQuickItem(parent) {}

void Widget::setShown(bool shown)
{
    if (shown_ == shown)
        return;
    shown_ = shown;
    setVisible(shown);
    emit shownChanged();
}

static void collectWidgetChildren(const QQuickItem *item, QList<Widget *> &out)
{
    for (QQuickItem *child : item->childItems()) {
        if (auto *widget = qobject_cast<Widget *>(child))
            out.append(widget);
        else
            collectWidgetChildren(child, out);
    }
}

QList<Widget *> Widget::widgetChildren() const
{
    QList<Widget *> children;
    collectWidgetChildren(this, children);
    return children;
}

Widget *Widget::child(int index) const
{
    const QList<Widget *> children = widgetChildren();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

Widget *Widget::parentWidget() const
{
    for (QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (auto *widget = qobject_cast<Widget *>(item))
            return widget;
    }
    return nullptr;
}
