#include "live/QrCode.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace {

// A code must keep four light modules around it to be read.
constexpr int quietZone = 4;

} // namespace

QrCode::QrCode(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
}

void QrCode::setText(const QString &text)
{
    if (text == text_)
        return;
    text_ = text;
    size_ = 0;
    dark_.clear();
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        bytes.isEmpty()
            ? nullptr
            : QRcode_encodeData(int(bytes.size()),
                                reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                                QR_ECLEVEL_M),
        &QRcode_free);
    if (code) {
        size_ = code->width;
        dark_.resize(qsizetype(size_) * size_);
        for (qsizetype i = 0; i < dark_.size(); ++i)
            dark_[i] = char(code->data[i] & 1);
    }
    emit textChanged();
    update();
}

bool QrCode::isDark(int row, int column) const
{
    return row >= 0 && column >= 0 && row < size_ && column < size_ &&
           dark_[qsizetype(row) * size_ + column];
}

void QrCode::paint(QPainter *painter)
{
    painter->fillRect(boundingRect(), Qt::white);
    if (size_ == 0)
        return;
    const int side = int(std::min(width(), height()));
    const int module = side / (size_ + 2 * quietZone);
    const int offsetX = (int(width()) - module * size_) / 2;
    const int offsetY = (int(height()) - module * size_) / 2;
    for (int row = 0; row < size_; ++row) {
        for (int column = 0; column < size_; ++column) {
            if (isDark(row, column))
                painter->fillRect(offsetX + column * module, offsetY + row * module, module, module,
                                  Qt::black);
        }
    }
}
