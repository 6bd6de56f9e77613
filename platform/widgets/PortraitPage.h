#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Where the portrait page (1080 x 1920) stands on a canvas of that size: scaled and centred so that
// the page's strips for the banner (its top 140 px) and the saving notice (its bottom 44 px) meet
// the canvas's own. On the portrait canvas that is the whole canvas; on the turned scoring screen,
// a smaller page in its middle.
QRectF portraitPageOn(QSizeF canvas);

// A portrait page laid out over its parent by portraitPageOn: what a panel holds stands on one, so
// that on the turned scoring screen the panel covers the whole canvas and keeps its portrait
// layout.
class PortraitPage : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PortraitPage(QQuickItem *parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void followParent();
    void layOut();

    QMetaObject::Connection widthWatch_;
    QMetaObject::Connection heightWatch_;
};
