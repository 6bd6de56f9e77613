#pragma once

#include <QQuickPaintedItem>

// A painted item whose picture is as large as the item only while it shows. Qt Quick makes and
// paints the nodes of hidden items too, and a painted item's node keeps a pixmap of its whole
// size (and, under the software renderer, a copy while it paints): on the pages made at start
// and hidden, that is memory spent on what nobody sees.
class ShownPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit ShownPaintedItem(QQuickItem *parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void followShown();
};
