#include "platform/engine/PointerInput.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>

namespace {

void sendMouse(QQuickWindow &window, QEvent::Type type, QPointF position, ulong timestamp)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, position, position, window.mapToGlobal(position), Qt::LeftButton, held,
                      Qt::NoModifier);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

void sendTap(QQuickWindow &window, QPointF position)
{
    // Taps are far apart in event time, so two of them never make a double click.
    static ulong timestamp = 0;
    timestamp += 1000;
    sendMouse(window, QEvent::MouseButtonPress, position, timestamp);
    sendMouse(window, QEvent::MouseButtonRelease, position, timestamp + 50);
}
