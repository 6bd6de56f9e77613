#include "platform/widgets/PortraitPage.h"

#include <algorithm>

namespace {

constexpr QSizeF pageSize{1080, 1920};
constexpr qreal bannerStrip = 140;
constexpr qreal noticeStrip = 44;

} // namespace

QRectF portraitPageOn(QSizeF canvas)
{
    const qreal between = pageSize.height() - bannerStrip - noticeStrip;
    const qreal scale =
        std::max(0.0, std::min(canvas.width() / pageSize.width(),
                               (canvas.height() - bannerStrip - noticeStrip) / between));
    const QSizeF size = pageSize * scale;
    return {QPointF((canvas.width() - size.width()) / 2, bannerStrip * (1 - scale)), size};
}

PortraitPage::PortraitPage(QQuickItem *parent) : QQuickItem(parent)
{
    setSize(pageSize);
    setTransformOrigin(TopLeft);
    followParent();
}

void PortraitPage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged)
        followParent();
}

void PortraitPage::followParent()
{
    disconnect(widthWatch_);
    disconnect(heightWatch_);
    if (QQuickItem *parent = parentItem()) {
        widthWatch_ = connect(parent, &QQuickItem::widthChanged, this, &PortraitPage::layOut);
        heightWatch_ = connect(parent, &QQuickItem::heightChanged, this, &PortraitPage::layOut);
    }
    layOut();
}

void PortraitPage::layOut()
{
    const QQuickItem *parent = parentItem();
    if (!parent)
        return;
    const QRectF page = portraitPageOn(parent->size());
    setScale(page.width() / pageSize.width());
    setPosition(page.topLeft());
}
