#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Anything that reaches for the app's own folders lands in the test location instead.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
