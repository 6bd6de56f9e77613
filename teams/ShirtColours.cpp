#include "teams/ShirtColours.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

const std::vector<ShirtColours::Shirt> &ShirtColours::palette()
{
    static const std::vector<Shirt> shirts{
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "White")), QColor(0xff, 0xff, 0xff)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Yellow")), QColor(0xff, 0xd6, 0x00)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Orange")), QColor(0xff, 0x8a, 0x3d)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Red")), QColor(0xd3, 0x1f, 0x26)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Maroon")), QColor(0x80, 0x1a, 0x2a)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Pink")), QColor(0xff, 0x6f, 0xb5)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Purple")), QColor(0x6a, 0x2c, 0x91)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Blue")), QColor(0x1e, 0x5e, 0xd6)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Sky blue")), QColor(0x3d, 0xb8, 0xff)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Navy")), QColor(0x13, 0x23, 0x5b)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Green")), QColor(0x1f, 0x9d, 0x55)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Grey")), QColor(0x80, 0x80, 0x80)},
        {QStringLiteral(QT_TRANSLATE_NOOP("ShirtColours", "Black")), QColor(0x00, 0x00, 0x00)},
    };
    return shirts;
}

QString ShirtColours::shownName(const Shirt &shirt)
{
    return QCoreApplication::translate("ShirtColours", shirt.name.toUtf8().constData());
}

const ShirtColours::Shirt &ShirtColours::shirtOf(const QString &colour)
{
    const QColor wanted = QColor::fromString(colour);
    const auto found = std::find_if(palette().begin(), palette().end(),
                                    [&](const Shirt &shirt) { return shirt.colour == wanted; });
    return found == palette().end() ? palette().front() : *found;
}

double ShirtColours::contrast(const QColor &first, const QColor &second)
{
    const double one = luminance(first);
    const double other = luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor ShirtColours::readableOn(const QColor &colour, const QColor &background)
{
    if (contrast(colour, background) >= leastTextContrast)
        return colour;
    // Lightness up a step at a time keeps the hue; white, at the end, reads on every dark page.
    QColor nearest = colour.toHsl();
    for (int lightness = nearest.lightness() + 1; lightness <= 255; ++lightness) {
        nearest.setHsl(nearest.hslHue(), nearest.hslSaturation(), lightness);
        if (contrast(nearest, background) >= leastTextContrast)
            return nearest.toRgb();
    }
    return Qt::white;
}
