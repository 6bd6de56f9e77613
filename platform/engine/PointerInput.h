#pragma once

#include <QList>
#include <QPointF>

class QQuickWindow;

// A finger's tap: a real press and release at a point of the window, hit-tested by Qt Quick, so
// whatever covers the point takes it.
void sendTap(QQuickWindow &window, QPointF position);
// A finger drawn over the window: pressed at the first point, moved through the others, lifted at
// the last.
void sendStroke(QQuickWindow &window, const QList<QPointF> &points);
