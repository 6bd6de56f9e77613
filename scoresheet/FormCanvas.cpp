#include "scoresheet/FormCanvas.h"

#include "scoresheet/WellFormedText.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double smallestPoints = 4.5; // the least a text shrinks to before it is elided
constexpr double smallestLineMm = 2.2; // a line of it, with its leading

} // namespace

void FormCanvas::font(double points, bool bold)
{
    QFont face(QStringLiteral("Roboto"));
    face.setPointSizeF(points);
    face.setBold(bold);
    painter_.setFont(face);
}

void FormCanvas::box(double x, double y, double width, double height)
{
    painter_.drawRect(mm(x, y, width, height));
}

void FormCanvas::fill(double x, double y, double width, double height)
{
    painter_.fillRect(mm(x, y, width, height), Qt::black);
}

void FormCanvas::text(double x, double y, double width, double height, const QString &line,
                      double points, Qt::Alignment align, bool bold)
{
    const QRectF area = mm(x, y, width, height).adjusted(scale_ * 0.6, 0, -scale_ * 0.6, 0);
    const QString shown = oneLine(line);
    for (double size = points; size >= smallestPoints; size -= 0.5) {
        font(size, bold);
        if (painter_.fontMetrics().horizontalAdvance(shown) <= area.width() &&
            painter_.fontMetrics().height() <= area.height()) {
            painter_.drawText(area, static_cast<int>(align | Qt::TextSingleLine), shown);
            return;
        }
    }
    for (double size = points; size >= smallestPoints; size -= 0.5) {
        font(size, bold);
        const QRectF needed =
            painter_.boundingRect(area, static_cast<int>(align | Qt::TextWordWrap), shown);
        if (needed.height() <= area.height() && needed.width() <= area.width()) {
            painter_.drawText(area, static_cast<int>(align | Qt::TextWordWrap), shown);
            return;
        }
    }
    font(smallestPoints, bold);
    painter_.drawText(
        area, static_cast<int>(align | Qt::TextSingleLine),
        painter_.fontMetrics().elidedText(shown, Qt::ElideRight, static_cast<int>(area.width())));
}

void FormCanvas::lines(double x, double y, double width, double height, const QStringList &texts,
                       double points)
{
    if (texts.isEmpty())
        return;
    const double each = std::min(height / static_cast<double>(texts.size()), points * 0.45);
    // Too many for a line each (a long set's service rounds): one paragraph, wrapped.
    if (each < smallestLineMm) {
        text(x, y, width, height, texts.join(u' '), points, Qt::AlignLeft | Qt::AlignTop);
        return;
    }
    for (qsizetype line = 0; line < texts.size(); ++line)
        text(x, y + each * static_cast<double>(line), width, each, texts[line], points);
}
