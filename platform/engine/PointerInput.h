#pragma once

#include <QPointF>

class QQuickWindow;

// A finger's tap: a real press and release at a point of the window, hit-tested by Qt Quick, so
// whatever covers the point takes it.
void sendTap(QQuickWindow &window, QPointF position);
