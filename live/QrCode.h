#pragma once

#include "platform/qr/QrSymbol.h"
#include "platform/widgets/ShownPaintedItem.h"

#include <QtQml/qqmlregistration.h>

// A QR code of a text, drawn dark on light with its quiet zone, as large as its square allows, so
// that a phone held up to the screen can read the live page's address.
class QrCode : public ShownPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)

public:
    explicit QrCode(QQuickItem *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    // Modules a side, 0 when there is nothing to show.
    int modules() const { return symbol_.size(); }
    bool isDark(int row, int column) const { return symbol_.isDark(row, column); }

    void paint(QPainter *painter) override;

signals:
    void textChanged();

private:
    QString text_;
    QrSymbol symbol_;
};
