#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

// Draws a signature's strokes (as SignaturePad keeps them: x, y, ... from 0 to 1) over its box.
class SignatureInk : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList strokes MEMBER strokes_ NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(qreal lineWidth MEMBER lineWidth_ NOTIFY changed)

public:
    explicit SignatureInk(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    QVariantList strokes_;
    QColor color_ = Qt::white;
    qreal lineWidth_ = 6;
};
