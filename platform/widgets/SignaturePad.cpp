#include "platform/widgets/SignaturePad.h"

#include <QMouseEvent>

#include <algorithm>

SignaturePad::SignaturePad(QQuickItem *parent) : Widget(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

QVariantList SignaturePad::strokes() const
{
    QVariantList all;
    for (const std::vector<QPointF> &stroke : strokes_) {
        QVariantList coordinates;
        for (const QPointF point : stroke)
            coordinates << point.x() << point.y();
        all.append(QVariant(coordinates));
    }
    return all;
}

void SignaturePad::clear()
{
    strokes_.clear();
    points_ = 0;
    emit strokesChanged();
}

void SignaturePad::add(QPointF position)
{
    if (points_ >= mostPoints || strokes_.empty() || width() <= 0 || height() <= 0)
        return;
    const QPointF point(std::clamp(position.x() / width(), 0.0, 1.0),
                        std::clamp(position.y() / height(), 0.0, 1.0));
    if (!strokes_.back().empty() && strokes_.back().back() == point)
        return;
    strokes_.back().push_back(point);
    ++points_;
    emit strokesChanged();
}

void SignaturePad::mousePressEvent(QMouseEvent *event)
{
    if (points_ < mostPoints)
        strokes_.emplace_back();
    add(event->position());
    event->accept();
}

void SignaturePad::mouseMoveEvent(QMouseEvent *event)
{
    add(event->position());
    event->accept();
}

void SignaturePad::mouseReleaseEvent(QMouseEvent *event)
{
    add(event->position());
    event->accept();
}
