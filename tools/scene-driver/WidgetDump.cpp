#include "tools/scene-driver/WidgetDump.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"

#include <QJsonArray>
#include <QQuickWindow>

QJsonObject dumpWidget(const Widget &widget)
{
    QJsonObject dump{{"name", widget.objectName()},
                     {"kind", widget.kind()},
                     {"shown", widget.isShown()},
                     {"visible", widget.isShownInHierarchy()},
                     {"scale", widget.scale()}};
    // Where the widget lies on the canvas, for checks of the layout.
    const QRectF box =
        widget.mapRectToItem(widget.window() ? widget.window()->contentItem() : nullptr,
                             QRectF(0, 0, widget.width(), widget.height()));
    dump.insert("geometry", QJsonArray{box.x(), box.y(), box.width(), box.height()});
    if (const auto *label = qobject_cast<const Label *>(&widget))
        dump.insert("text", label->text());
    if (const auto *field = qobject_cast<const TextField *>(&widget))
        dump.insert("text", field->text());
    if (const auto *button = qobject_cast<const Button *>(&widget)) {
        const QColor outline = button->outline();
        dump.insert("interactable", button->isInteractable());
        dump.insert("enabled", button->isSwitchedOn());
        dump.insert("outline",
                    QJsonArray{outline.red(), outline.green(), outline.blue(), outline.alpha()});
    }
    if (const auto *image = qobject_cast<const ImageWidget *>(&widget))
        dump.insert("enabled", image->isSwitchedOn());
    if (const auto *sound = qobject_cast<const Sound *>(&widget))
        dump.insert("enabled", sound->isSwitchedOn());
    return dump;
}
