#pragma once

#include <QColor>
#include <QString>

#include <vector>

// The shirt colours a team can be given, and how a team's colour is drawn as text on the app's
// dark pages: as it is where it reads at WCAG AA (4.5:1), else the nearest lighter colour of the
// same hue that does.
namespace ShirtColours {
inline constexpr double leastTextContrast = 4.5;

struct Shirt
{
    QString name;
    QColor colour;
};
const std::vector<Shirt> &palette();
// The palette's shirt of that colour ("#rrggbb"); the first when there is none.
const Shirt &shirtOf(const QString &colour);
// The shirt's colour named in the scorer's language; its name stays English for the code.
QString shownName(const Shirt &shirt);

// The contrast ratio of two colours, from 1 to 21.
double contrast(const QColor &first, const QColor &second);
// The colour, or the nearest lighter one of its hue, that reads on the background at
// leastTextContrast.
QColor readableOn(const QColor &colour, const QColor &background);
} // namespace ShirtColours
