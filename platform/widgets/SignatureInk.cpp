#include "platform/widgets/SignatureInk.h"

#include <QPainter>
#include <QPainterPath>

SignatureInk::SignatureInk(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &SignatureInk::changed, this, [this] { update(); });
}

void SignatureInk::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color_, lineWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QVariant &stroke : std::as_const(strokes_)) {
        const QVariantList coordinates = stroke.toList();
        if (coordinates.size() < 2)
            continue;
        const auto at = [&](qsizetype index) {
            return QPointF(coordinates[index].toDouble() * width(),
                           coordinates[index + 1].toDouble() * height());
        };
        // A stroke of one point is a dot.
        if (coordinates.size() < 4) {
            painter->drawPoint(at(0));
            continue;
        }
        QPainterPath path(at(0));
        for (qsizetype index = 2; index + 1 < coordinates.size(); index += 2)
            path.lineTo(at(index));
        painter->drawPath(path);
    }
}
