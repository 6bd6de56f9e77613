#include "platform/store/Preferences.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SceneTest.h"

#include <QJsonArray>

namespace {

class RulesCommandTest : public SceneTest
{
protected:
    // The app started and on its name page, the match reset done.
    void SetUp() override
    {
        makeDriver("Splash");
        run(*driver, "start");
        run(*driver, "wait 6.1");
    }
    QJsonObject rules(const QString &arguments = {})
    {
        return driver->execute(arguments.isEmpty() ? "rules" : "rules " + arguments);
    }
};

} // namespace

TEST_F(RulesCommandTest, AnswersTheChosenRulesWithEveryFieldAndThePresetsName)
{
    const QJsonObject answer = rules();
    EXPECT_TRUE(answer["ok"].toBool());
    EXPECT_EQ(answer["of"], "chosen");
    const QJsonObject indoor = answer["rules"].toObject();
    EXPECT_EQ(indoor["preset"], "indoor");
    EXPECT_EQ(indoor["sets"], 3) << "the name page's match, as the reset leaves it";
    EXPECT_EQ(indoor["points"], 25);
    for (const char *field :
         {"decidingPoints", "lead", "cap", "decidingCap", "timeouts", "timeoutSeconds",
          "technicalTimeouts", "technicalCount", "technicalInDecidingSet", "technicalSeconds",
          "endsAfterSet", "endsEvery", "decidingEndsAt", "decidingEndsEvery", "players", "rotates",
          "substitutions", "liberos", "intervalSeconds"})
        EXPECT_TRUE(indoor.contains(QLatin1String(field))) << field;
    EXPECT_EQ(indoor["technicalTimeouts"], (QJsonArray{8, 16}));
}

TEST_F(RulesCommandTest, APresetIsChosenAsAPreferenceAndSetsTheKeysOfTheMatchToCome)
{
    const QJsonObject beach = rules("beach")["rules"].toObject();
    EXPECT_EQ(beach["preset"], "beach");
    EXPECT_EQ(beach["points"], 21);
    EXPECT_EQ(beach["players"], 2);
    EXPECT_EQ(beach["technicalCount"], "together");
    EXPECT_EQ(settings().getInt("noOfPoints"), 21);
    EXPECT_EQ(driver->preferences().textOf("rulesPreset"), "beach");
    EXPECT_FALSE(run(*driver, "store")["keys"].toObject().contains("rulesPreset"))
        << "a preference, never a match key";

    EXPECT_EQ(rules("pool")["rules"].toObject()["cap"], 27);
    EXPECT_EQ(settings().getInt("noOfPoints"), 25);
    EXPECT_EQ(rules("indoor")["rules"].toObject()["preset"], "indoor");
    rules("beach");
    EXPECT_EQ(rules("indoor")["rules"].toObject()["points"], 25);
    EXPECT_EQ(settings().getInt("noOfPoints"), 25) << "beach's 21 is no target the page offers";
    EXPECT_EQ(rules("squash")["error"], "rules PRESET is indoor, beach, pool or custom");
}

TEST_F(RulesCommandTest, SetChangesOneCustomFieldAndRefusesAValueOutOfBoundsWithTheBound)
{
    const QJsonObject custom = rules("set points 11")["rules"].toObject();
    EXPECT_EQ(custom["preset"], "custom");
    EXPECT_EQ(custom["points"], 11);
    EXPECT_EQ(rules("set cap 13")["rules"].toObject()["cap"], 13);
    EXPECT_EQ(rules("set technicalTimeouts 5,9")["rules"].toObject()["technicalTimeouts"],
              (QJsonArray{5, 9}));
    const struct
    {
        const char *line;
        const char *error;
    } refusals[] = {
        {"set points 4", "points: 5 to 99"},
        {"set sets 9", "sets: 1 to 7"},
        {"set sets 7", "sets: 1, 3 or 5 to play"},
        {"set timeouts 4", "timeouts: 0 to 3"},
        {"set cap 11", "cap: none (0) or more than 11"},
        {"set lead x", "lead: not a value: x"},
        {"set height 2", "no field height"},
        {"set points", "rules set needs a field and a value"},
        {"beach now", "rules set needs a field and a value"},
    };
    for (const auto &refusal : refusals) {
        const QJsonObject answer = rules(QLatin1String(refusal.line));
        EXPECT_FALSE(answer["ok"].toBool()) << refusal.line;
        EXPECT_EQ(answer["error"], refusal.error) << refusal.line;
    }
    const QJsonObject kept = rules()["rules"].toObject();
    EXPECT_EQ(kept["points"], 11) << "a refused value changes nothing";
    EXPECT_EQ(kept["cap"], 13);
    EXPECT_EQ(settings().getInt("noOfPoints"), 11);
    // Picking the name page's points is the Indoor match again.
    run(*driver, "tap FifteenPoints");
    run(*driver, "wait 0.5");
    EXPECT_EQ(rules()["rules"].toObject()["preset"], "indoor");
    EXPECT_EQ(rules("custom")["rules"].toObject()["points"], 11) << "the custom rules are kept";
}

TEST_F(RulesCommandTest, AnswersTheRulesOfTheMatchInPlayNotTheOnesChosenSince)
{
    run(*driver, "rules pool");
    openMatch(*driver, {.sets = 3, .points = 25});
    run(*driver, "rules beach");
    const QJsonObject answer = rules();
    EXPECT_EQ(answer["of"], "match");
    EXPECT_EQ(answer["rules"].toObject()["preset"], "pool");
    EXPECT_EQ(settings().getInt("noOfPoints"), 25) << "the match in play keeps its keys";
}
