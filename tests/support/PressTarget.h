#pragma once

#include <QPointF>

class QQuickItem;

// The item a press at this scene point goes to first, as Qt Quick delivers it: the topmost
// visible, enabled item under the point that takes mouse presses, searched from `item` down.
QQuickItem *pressTarget(QQuickItem *item, QPointF point);
// Whether a press at the item's centre reaches the item itself (or something inside it).
bool isReachableAtCentre(const QQuickItem &item);
