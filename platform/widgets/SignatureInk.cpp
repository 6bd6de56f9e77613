#include "platform/widgets/SignatureInk.h"

#include <QPainter>
#include <QPainterPath>

SignatureInk::SignatureInk(QQuickItem *parent) : ShownPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &SignatureInk::changed, this, [this] { update(); });
}

void SignatureInk::setPad(SignaturePad *pad)
{
    if (pad == pad_)
        return;
    disconnect(padWatch_);
    pad_ = pad;
    if (pad)
        padWatch_ = connect(pad, &SignaturePad::strokesChanged, this, [this] { update(); });
    emit changed();
}

void SignatureInk::paint(QPainter *painter)
{
    if (!pad_)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color_, lineWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const auto at = [this](QPointF point) {
        return QPointF(point.x() * width(), point.y() * height());
    };
    for (const std::vector<QPointF> &stroke : pad_->points()) {
        if (stroke.empty())
            continue;
        // A stroke of one point is a dot.
        if (stroke.size() == 1) {
            painter->drawPoint(at(stroke.front()));
            continue;
        }
        QPainterPath path(at(stroke.front()));
        for (std::size_t index = 1; index < stroke.size(); ++index)
            path.lineTo(at(stroke[index]));
        painter->drawPath(path);
    }
}
