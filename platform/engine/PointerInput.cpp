#include "platform/engine/PointerInput.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>

namespace {

// Event times far apart, so two taps never make a double click.
ulong nextTimestamp()
{
    static ulong timestamp = 0;
    timestamp += 1000;
    return timestamp;
}

void sendMouse(QQuickWindow &window, QEvent::Type type, QPointF position, ulong timestamp)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, position, window.mapToGlobal(position), button, held,
                      Qt::NoModifier);
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

void sendTap(QQuickWindow &window, QPointF position)
{
    const ulong timestamp = nextTimestamp();
    sendMouse(window, QEvent::MouseButtonPress, position, timestamp);
    sendMouse(window, QEvent::MouseButtonRelease, position, timestamp + 50);
}

void sendStroke(QQuickWindow &window, const QList<QPointF> &points)
{
    if (points.isEmpty())
        return;
    const ulong timestamp = nextTimestamp();
    sendMouse(window, QEvent::MouseButtonPress, points.front(), timestamp);
    for (qsizetype at = 1; at < points.size(); ++at)
        sendMouse(window, QEvent::MouseMove, points[at], timestamp + static_cast<ulong>(at) * 10);
    sendMouse(window, QEvent::MouseButtonRelease, points.back(),
              timestamp + static_cast<ulong>(points.size()) * 10);
}
