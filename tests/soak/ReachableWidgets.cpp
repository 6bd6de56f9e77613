#include "tests/soak/ReachableWidgets.h"

#include "platform/engine/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"
#include "tools/scene-driver/WidgetLookup.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

// The item a press at this window point goes to first, as Qt Quick delivers it: the topmost
// visible, enabled item under the point that takes mouse presses.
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

bool reachableAtCentre(const Stage &stage, const Widget &widget)
{
    if (!widget.isShownInHierarchy())
        return false;
    const QPointF centre = widget.mapToScene(QPointF(widget.width() / 2, widget.height() / 2));
    const QQuickItem *target = pressTarget(stage.window().contentItem(), centre);
    return target && (target == &widget || widget.isAncestorOf(target));
}

// The handler's name, else the objectName, whichever the driver resolves to this very widget.
QString driverName(const Stage &stage, Widget *widget)
{
    const auto *bound = qobject_cast<HandlerWidget *>(widget);
    for (const QString &name : {bound ? bound->handler() : QString(), widget->objectName()}) {
        if (name.isEmpty())
            continue;
        const auto found = findWidget(stage, name);
        if (const auto *match = std::get_if<Widget *>(&found); match && *match == widget)
            return name;
    }
    return {};
}

template <typename Kind, typename Accepts>
std::vector<Reachable> reachable(const Stage &stage, Accepts accepts)
{
    std::vector<Reachable> found;
    for (QQuickItem *root : stage.roots()) {
        for (Kind *widget : root->findChildren<Kind *>()) {
            if (!accepts(*widget) || !reachableAtCentre(stage, *widget))
                continue;
            if (QString name = driverName(stage, widget); !name.isEmpty())
                found.push_back({widget, std::move(name)});
        }
    }
    return found;
}

} // namespace

std::vector<Reachable> tappableButtons(const Stage &stage)
{
    return reachable<Button>(stage, [](const Button &button) { return button.acceptsTaps(); });
}

std::vector<Reachable> reachableFields(const Stage &stage)
{
    return reachable<TextField>(stage, [](const TextField &) { return true; });
}
