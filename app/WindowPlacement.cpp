#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <algorithm>

namespace {

const QString geometryKey = QStringLiteral("window/geometry");
// At least this much of a remembered window must lie on a screen for it to open there again.
constexpr int reachableSide = 64;

bool isReachable(const QRect &geometry)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&geometry](const QScreen *screen) {
        const QRect shared = screen->availableGeometry().intersected(geometry);
        return shared.width() >= reachableSide && shared.height() >= reachableSide;
    });
}

} // namespace

QSize WindowPlacement::firstSize(QSize available)
{
    // A screen wider than tall gets the turned scoring screen in the screen's own shape, between
    // 4:3 and 21:9, which the scoring screen lays out for itself.
    if (available.width() > available.height()) {
        const double aspect = std::clamp(
            static_cast<double>(available.width()) / available.height(), 4.0 / 3, 21.0 / 9);
        const double height = std::min(available.height() * 0.9, available.width() * 0.9 / aspect);
        return QSize(static_cast<int>(height * aspect), static_cast<int>(height))
            .expandedTo(minimumSize);
    }
    const double height = std::min(available.height() * 0.9, available.width() * 0.9 * 16 / 9);
    const QSize size(static_cast<int>(height * 9 / 16), static_cast<int>(height));
    return size.expandedTo(minimumSize);
}

void WindowPlacement::restore(QWindow &window) const
{
    window.setMinimumSize(minimumSize);
    const QRect remembered = settings_.value(geometryKey).toRect();
    if (remembered.isValid() && isReachable(remembered)) {
        window.setGeometry(QRect(remembered.topLeft(), remembered.size().expandedTo(minimumSize)));
        return;
    }
    const QScreen *screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    QRect first(QPoint(), firstSize(available.size()));
    first.moveCenter(available.center());
    window.setGeometry(first);
}

void WindowPlacement::save(const QWindow &window)
{
    // A maximised or full-screen window keeps the size it had before.
    if (window.windowState() != Qt::WindowNoState)
        return;
    settings_.setValue(geometryKey, window.geometry());
}
