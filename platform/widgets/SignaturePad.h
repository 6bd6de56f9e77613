#pragma once

#include "platform/widgets/Widget.h"

#include <QVariantList>

// Where a finger or a mouse signs: each press, move and release is a stroke, kept as points of the
// pad (x and y from 0 to 1, so a signature keeps its shape at any size). Its visual draws them.
class SignaturePad : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    // Each stroke a list of x, y, x, y, ... in the pad, 0 to 1.
    Q_PROPERTY(QVariantList strokes READ strokes NOTIFY strokesChanged)

public:
    explicit SignaturePad(QQuickItem *parent = nullptr);

    QVariantList strokes() const;
    bool isEmpty() const { return strokes_.empty(); }
    void clear();
    QString kind() const override { return QStringLiteral("pad"); }

    // A signature holds at most this many points; a finger that goes on draws nothing more.
    static constexpr int mostPoints = 4000;

signals:
    void strokesChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void add(QPointF position);

    std::vector<std::vector<QPointF>> strokes_;
    int points_ = 0;
};
