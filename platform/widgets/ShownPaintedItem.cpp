#include "platform/widgets/ShownPaintedItem.h"

ShownPaintedItem::ShownPaintedItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    followShown();
}

void ShownPaintedItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    // Shown or hidden, by itself or by a parent.
    if (change == ItemVisibleHasChanged)
        followShown();
}

// An empty texture size is the item's own; a hidden item keeps one pixel.
void ShownPaintedItem::followShown()
{
    setTextureSize(isVisible() ? QSize() : QSize(1, 1));
}
