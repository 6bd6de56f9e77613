#pragma once

#include "platform/widgets/Widget.h"

#include <QVariantList>

// Where a finger or a mouse signs: each press, move and release is a stroke, kept as points of the
// pad (x and y from 0 to 1, so a signature keeps its shape at any size). Its visual draws them.
class SignaturePad : public Widget
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool empty READ isEmpty NOTIFY strokesChanged)

public:
    explicit SignaturePad(QQuickItem *parent = nullptr);

    // Each stroke a list of x, y, x, y, ... in the pad, 0 to 1.
    QVariantList strokes() const;
    const std::vector<std::vector<QPointF>> &points() const { return strokes_; }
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
