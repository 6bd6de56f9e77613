#pragma once

#include <QByteArray>
#include <QString>

// The QR code of a text (its UTF-8 bytes, error correction level M): a square of dark and light
// modules, without the quiet zone a reader needs around it (`quietZone` light modules a side).
class QrSymbol
{
public:
    static constexpr int quietZone = 4;

    // The text's symbol; an empty one (size 0) for an empty text or one too long for any version.
    static QrSymbol of(const QString &text);

    // Modules a side, 0 when there is nothing to show.
    int size() const { return size_; }
    bool isDark(int row, int column) const;

private:
    int size_ = 0;
    QByteArray dark_;
};
