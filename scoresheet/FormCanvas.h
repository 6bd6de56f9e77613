#pragma once

#include <QRectF>
#include <QStringList>

class QPainter;

// The international form's drawing in millimetres from the page's top left inside its margins:
// boxes, lines, squares and texts that each stay inside their own box, so nothing overlaps.
class FormCanvas
{
public:
    FormCanvas(QPainter &painter, double unitsPerMm) : painter_(painter), scale_(unitsPerMm) {}

    QRectF mm(double x, double y, double width, double height) const
    {
        return {x * scale_, y * scale_, width * scale_, height * scale_};
    }
    void box(double x, double y, double width, double height);
    // A filled black square, for the modules of a printed code.
    void fill(double x, double y, double width, double height);
    // A text drawn inside its box and nowhere else: on one line at the largest size up to
    // `points` that fits, else wrapped, else elided at the smallest size.
    void text(double x, double y, double width, double height, const QString &line,
              double points = 8, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
              bool bold = false);
    // Lines of text, one under the other, inside the box; the font shrinks until they all fit.
    void lines(double x, double y, double width, double height, const QStringList &texts,
               double points = 6);

protected:
    void font(double points, bool bold = false);

    QPainter &painter_;
    double scale_; // device units a millimetre
};
