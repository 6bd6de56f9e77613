#include "live/QrCode.h"

#include <QPainter>

QrCode::QrCode(QQuickItem *parent) : ShownPaintedItem(parent)
{
    setAntialiasing(false);
}

void QrCode::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    symbol_ = QrSymbol::of(text);
    emit textChanged();
    update();
}

void QrCode::paint(QPainter *painter)
{
    painter->fillRect(boundingRect(), Qt::white);
    const int size = symbol_.size();
    if (size == 0)
        return;
    const int side = int(std::min(width(), height()));
    const int module = side / (size + 2 * QrSymbol::quietZone);
    const int offsetX = (int(width()) - module * size) / 2;
    const int offsetY = (int(height()) - module * size) / 2;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            if (isDark(row, column))
                painter->fillRect(offsetX + column * module, offsetY + row * module, module, module,
                                  Qt::black);
        }
    }
}
