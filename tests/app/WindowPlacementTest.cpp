#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <string>

namespace {

struct FirstSizeCase
{
    const char *screen;
    QSize available;
    QSize expected;
};

class FirstSize : public ::testing::TestWithParam<FirstSizeCase>
{
};

TEST_P(FirstSize, TakesTheScreensShapeAndFitsTheFreeArea)
{
    EXPECT_EQ(WindowPlacement::firstSize(GetParam().available), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(WindowPlacement, FirstSize,
                         ::testing::Values(FirstSizeCase{"laptop", {1920, 1040}, {1728, 936}},
                                           FirstSizeCase{"desktop", {2560, 1400}, {2304, 1260}},
                                           FirstSizeCase{"square", {1200, 1100}, {1080, 810}},
                                           FirstSizeCase{"ultrawide", {5120, 1400}, {2940, 1260}},
                                           FirstSizeCase{"portrait", {1080, 1800}, {911, 1620}},
                                           FirstSizeCase{"narrow", {500, 2000}, {450, 800}},
                                           FirstSizeCase{"tiny", {300, 300}, {270, 480}}),
                         [](const auto &info) { return std::string(info.param.screen); });

class WindowPlacementTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("window.conf")), QSettings::IniFormat};
    QWindow window;
    QRect available = window.screen()->availableGeometry();
};

TEST_F(WindowPlacementTest, OpensFirstInTheScreensShapeInTheMiddleOfTheScreen)
{
    WindowPlacement(settings).restore(window);
    EXPECT_EQ(window.size(), WindowPlacement::firstSize(available.size()));
    EXPECT_EQ(window.geometry().center(), available.center());
    EXPECT_EQ(window.minimumSize(), WindowPlacement::minimumSize);
}

TEST_F(WindowPlacementTest, OpensWhereItWasLeft)
{
    window.setGeometry(available.x() + 30, available.y() + 20, 300, 500);
    WindowPlacement(settings).save(window);

    QWindow reopened;
    WindowPlacement(settings).restore(reopened);
    EXPECT_EQ(reopened.geometry(), QRect(available.x() + 30, available.y() + 20, 300, 500));
}

TEST_F(WindowPlacementTest, APlaceOnNoScreenOrASizeBelowTheMinimumIsNotTakenBack)
{
    settings.setValue(QStringLiteral("window/geometry"),
                      QRect(available.right() + 500, 0, 400, 700));
    WindowPlacement(settings).restore(window);
    EXPECT_EQ(window.geometry().center(), available.center());

    settings.setValue(QStringLiteral("window/geometry"),
                      QRect(available.topLeft(), QSize(100, 100)));
    QWindow small;
    WindowPlacement(settings).restore(small);
    EXPECT_EQ(small.size(), WindowPlacement::minimumSize);
}

} // namespace
