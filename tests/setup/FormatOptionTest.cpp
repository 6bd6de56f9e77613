#include "tests/setup/MenuTest.h"

namespace {

const QJsonArray black{0, 0, 0, 255};
const QJsonArray white{255, 255, 255, 255};

struct FormatCase
{
    const char *handler;
    const char *before; // an earlier pick of the group, so that the option starts tappable
    const char *key;
    int value;
    const char *picked;
    QStringList group;
};

const FormatCase formatCases[] = {
    {"OneSet", "FiveSet", "Set", 1, "set1", {"set1", "set3", "set5"}},
    {"ThreeSet", "OneSet", "Set", 3, "set3", {"set1", "set3", "set5"}},
    {"FiveSet", "OneSet", "Set", 5, "set5", {"set1", "set3", "set5"}},
    {"FifteenPoints", nullptr, "noOfPoints", 15, "points15", {"points15", "points25"}},
    {"TwentyFivePoints", "FifteenPoints", "noOfPoints", 25, "points25", {"points15", "points25"}},
};

void PrintTo(const FormatCase &option, std::ostream *out)
{
    *out << option.handler;
}

class FormatOptionTest : public MenuTest, public ::testing::WithParamInterface<FormatCase>
{
protected:
    // Only the picked option of the group is in the selected look.
    void expectPicked(const QStringList &group, const QString &picked)
    {
        for (const QString &option : group) {
            const QJsonObject look = dump(option);
            const bool selected = option == picked;
            EXPECT_EQ(look["interactable"].toBool(), !selected) << option.toStdString();
            EXPECT_EQ(look["outline"].toArray(), selected ? black : white) << option.toStdString();
        }
    }
};

} // namespace

TEST_P(FormatOptionTest, APickStoresItsValueAndOnlyThePickedOptionLooksSelected)
{
    const FormatCase &option = GetParam();
    if (option.before)
        tapAndWait(option.before);
    tapAndWait(option.handler);

    EXPECT_EQ(stored(option.key), option.value);
    expectPicked(option.group, option.picked);
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatOptionTest, ::testing::ValuesIn(formatCases),
                         [](const auto &info) { return std::string(info.param.handler); });

TEST_F(FormatOptionTest, TheSceneOpensWithTheMatchResetsFormatSelected)
{
    expectPicked({"set1", "set3", "set5"}, "set3");
    expectPicked({"points15", "points25"}, "points25");
}

TEST_F(FormatOptionTest, APickClicksAtOnceAndActsHalfASecondLater)
{
    run(*driver, "log");
    run(*driver, "tap OneSet");
    EXPECT_EQ(takeRecorded({{"type", "sound"}, {"name", "btnClickSound"}}), 1);
    frames(29);
    EXPECT_EQ(stored("Set"), 3);
    frames(1);
    EXPECT_EQ(stored("Set"), 1);
}

TEST_F(FormatOptionTest, TwoTapsWithinTheWaitActTwice)
{
    run(*driver, "tap OneSet");
    run(*driver, "wait 0.25");
    run(*driver, "tap OneSet");
    run(*driver, "wait 0.25");
    ASSERT_EQ(stored("Set"), 1) << "the first tap has acted";
    run(*driver, "set-int Set 3");

    run(*driver, "wait 0.25");
    EXPECT_EQ(stored("Set"), 1) << "the second tap wrote again";
    expectPicked({"set1", "set3", "set5"}, "set1");
}
