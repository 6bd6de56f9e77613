/*
 * Lists the widgets a random walk can act on by searching each root of the stage. Both public
 * functions share one template and differ in the widget type and an extra condition; a widget
 * counts if it is reachable at its centre and the driver can address it by name.
 */
#include "tests/soak/ReachableWidgets.h"

#include "platform/engine/Stage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextField.h"
#include "tests/support/PressTarget.h"
#include "tools/scene-driver/WidgetLookup.h"

namespace {

// The handler's name, else the objectName, whichever the driver resolves to this very widget.
QString driverName(const Stage &stage, Widget *widget)
{
    const auto *bound = qobject_cast<HandlerWidget *>(widget);
    for (const QString &name : {bound ? bound->handler() : QString(), widget->objectName()}) {
        if (name.isEmpty())
            continue;
        // Two widgets may share a name, so a name counts only if the lookup leads back to this
        // widget; otherwise a command would act on another one.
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
            if (!accepts(*widget) || !isReachableAtCentre(*widget))
                continue;
            // A widget without such a name is left out, since no command could address it.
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
