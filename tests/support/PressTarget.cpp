#include "tests/support/PressTarget.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

QQuickItem *pressTarget(QQuickItem *item, QPointF point)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const bool inside = item->contains(item->mapFromScene(point));
    if (item->clip() && !inside)
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem *target = pressTarget(*child, point))
            return target;
    }
    return inside && (item->acceptedMouseButtons() & Qt::LeftButton) ? item : nullptr;
}

bool isReachableAtCentre(const QQuickItem &item)
{
    if (!item.isVisible() || !item.window())
        return false;
    const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    const QQuickItem *target = pressTarget(item.window()->contentItem(), centre);
    return target && (target == &item || item.isAncestorOf(target));
}
