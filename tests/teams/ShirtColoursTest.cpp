#include "teams/ShirtColours.h"

#include <gtest/gtest.h>

namespace {

// The pages a team's colour is drawn on: the background, a panel and a button's face.
const QColor pages[] = {QColor("#0b1426"), QColor("#101c33"), QColor("#16233d")};

TEST(ShirtColours, ContrastIsTheWcagRatio)
{
    EXPECT_NEAR(ShirtColours::contrast(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ShirtColours::contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ShirtColours::contrast(QColor("#777777"), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ShirtColours::contrast(QColor("#0b1426"), QColor("#0b1426")), 1.0, 1e-9);
}

// Every colour a team can be given reads on every page it is drawn on, as it is where it does,
// else a lighter colour of its hue, never further than needed.
TEST(ShirtColours, EveryShirtReadsAsTextOnEveryPage)
{
    for (const ShirtColours::Shirt &shirt : ShirtColours::palette()) {
        for (const QColor &page : pages) {
            const QColor shown = ShirtColours::readableOn(shirt.colour, page);
            EXPECT_GE(ShirtColours::contrast(shown, page), ShirtColours::leastTextContrast)
                << shirt.name.toStdString() << " on " << page.name().toStdString();
            if (ShirtColours::contrast(shirt.colour, page) >= ShirtColours::leastTextContrast) {
                EXPECT_EQ(shown, shirt.colour) << shirt.name.toStdString();
                continue;
            }
            EXPECT_GE(shown.lightness(), shirt.colour.lightness()) << shirt.name.toStdString();
            QColor darker = shown.toHsl();
            darker.setHsl(darker.hslHue(), darker.hslSaturation(), darker.lightness() - 1);
            EXPECT_LT(ShirtColours::contrast(darker, page), ShirtColours::leastTextContrast)
                << shirt.name.toStdString() << ": not the nearest that reads";
        }
    }
}

TEST(ShirtColours, AColourOffThePaletteIsItsFirstShirt)
{
    EXPECT_EQ(ShirtColours::shirtOf("#123456").name, "White");
    EXPECT_EQ(ShirtColours::shirtOf("#13235b").name, "Navy");
    EXPECT_EQ(ShirtColours::shirtOf("").name, "White");
}

} // namespace
