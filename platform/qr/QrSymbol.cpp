#include "platform/qr/QrSymbol.h"

#include <qrencode.h>

#include <memory>

QrSymbol QrSymbol::of(const QString &text)
{
    QrSymbol symbol;
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty())
        return symbol;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()),
                          reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return symbol;
    symbol.size_ = code->width;
    symbol.dark_.resize(qsizetype(symbol.size_) * symbol.size_);
    for (qsizetype i = 0; i < symbol.dark_.size(); ++i)
        symbol.dark_[i] = char(code->data[i] & 1);
    return symbol;
}

bool QrSymbol::isDark(int row, int column) const
{
    return row >= 0 && column >= 0 && row < size_ && column < size_ &&
           dark_[qsizetype(row) * size_ + column];
}
