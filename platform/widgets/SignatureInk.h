#pragma once

#include "platform/widgets/ShownPaintedItem.h"
#include "platform/widgets/SignaturePad.h"

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// Draws the strokes of a signing pad over its box, once a frame at most however fast the finger
// moves.
class SignatureInk : public ShownPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SignaturePad *pad READ pad WRITE setPad NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(qreal lineWidth MEMBER lineWidth_ NOTIFY changed)

public:
    explicit SignatureInk(QQuickItem *parent = nullptr);
    SignaturePad *pad() const { return pad_; }
    void setPad(SignaturePad *pad);
    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    QPointer<SignaturePad> pad_;
    QMetaObject::Connection padWatch_;
    QColor color_ = Qt::white;
    qreal lineWidth_ = 6;
};
