#include "tools/scene-driver/PendingLayout.h"

#include <QQuickItem>

void layOutPendingItems(QQuickItem &root)
{
    // Children first: a Row's size, once laid out, is what the Column around it places.
    for (QQuickItem *child : root.childItems())
        layOutPendingItems(*child);
    root.ensurePolished();
}
