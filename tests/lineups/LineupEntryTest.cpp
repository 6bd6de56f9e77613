#include "tests/lineups/LineupEntry.h"

namespace {

const QJsonArray white{255, 255, 255, 255};
const QJsonArray black{0, 0, 0, 255};

// What a button shows: can it be tapped, and its outline.
struct Look
{
    bool tappable;
    QJsonArray outline;
    bool operator==(const Look &) const = default;
};

class LineupEntryButtons : public LineupEntry
{
protected:
    Look look(const QString &button)
    {
        const QJsonObject widget = dump("rotationScript." + button);
        return {widget["interactable"].toBool(), widget["outline"].toArray()};
    }
    // teamAbtn, teamBbtn, doneBtn.
    std::array<Look, 3> looks() { return {look("teamAbtn"), look("teamBbtn"), look("doneBtn")}; }
};

const Look on{true, white};
const Look off{false, black};

} // namespace

TEST_F(LineupEntryButtons, TheTeamButtonsAndDoneOpenOnlyWhileEverySlotHoldsAnEntry)
{
    frames(1);
    EXPECT_EQ(looks(), (std::array{off, off, off})) << "all twelve fields empty";

    enterTeam('A');
    EXPECT_EQ(looks(), (std::array{on, off, off})) << "team A complete";

    enterTeam('B');
    EXPECT_EQ(looks(), (std::array{on, on, on})) << "both teams complete";

    enter('B', 4, QString());
    EXPECT_EQ(looks(), (std::array{on, off, off})) << "a slot of team B emptied";

    enter('B', 4, " ");
    EXPECT_EQ(looks(), (std::array{on, on, on})) << "a blank counts as an entry";

    enter('A', 1, QString());
    EXPECT_EQ(looks(), (std::array{off, on, off})) << "a slot of team A emptied";
}

TEST_F(LineupEntry, SlotOneIsStoredUnderThreeKeysAndTheOtherSlotsUnderTwo)
{
    const QJsonObject before = run(*driver, "store")["keys"].toObject();
    const std::vector<std::pair<int, QStringList>> keysOfSlot{
        {1, {"TeamBName1", "TeamBName7", "rotationInitialB1"}},
        {2, {"TeamBName2", "rotationInitialB2"}},
        {3, {"TeamBName3", "rotationInitialB3"}},
        {4, {"TeamBName4", "rotationInitialB4"}},
        {5, {"TeamBName5", "rotationInitialB5"}},
        {6, {"TeamBName6", "rotationInitialB6"}}};
    QJsonObject expected = before;
    for (const auto &[slot, keys] : keysOfSlot) {
        const QString player = QStringLiteral("Player %1").arg(slot);
        enter('B', slot, player);
        for (const QString &key : keys)
            expected[key] = player;
        EXPECT_EQ(run(*driver, "store")["keys"].toObject(), expected) << "slot " << slot;
    }
}

TEST_F(LineupEntry, EmptyingAFieldStoresTheEmptyText)
{
    enter('A', 1, "Kim");
    enter('A', 1, QString());
    for (const char *key : {"TeamAName1", "TeamAName7", "rotationInitialA1"})
        EXPECT_EQ(stored(key).toString(), "") << key;
}

TEST_F(LineupEntry, APastedPageOfTextIsCutToTwentyFiveUnits)
{
    enter('B', 2, QString(100'000, u'x'));
    EXPECT_EQ(stored("TeamBName2").toString(), QString(25, u'x'));
    EXPECT_EQ(stored("rotationInitialB2").toString(), QString(25, u'x'));
}

TEST_F(LineupEntry, TheCutAtTwentyFiveUnitsFallsBetweenCharacters)
{
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    enter('A', 3, QString(20, u'x') + family);
    EXPECT_EQ(stored("TeamAName3").toString(), QString(20, u'x')) << "the family is left out whole";
    enter('A', 4, QString(17, u'x') + family);
    EXPECT_EQ(stored("TeamAName4").toString(), QString(17, u'x') + family);
}

TEST_F(LineupEntry, AnEntryIsStoredInTheFrameAfterItsEdit)
{
    run(*driver, "type " + field('A', 2) + " Lee");
    EXPECT_EQ(stored("TeamAName2").toString(), "");
    frames(1);
    EXPECT_EQ(stored("TeamAName2"), "Lee");
}

TEST_F(LineupEntry, DoneWritesNothingAndOpensTheScoringScreenAfterItsWait)
{
    enterTeam('A');
    enterTeam('B');
    const QJsonObject before = run(*driver, "store")["keys"].toObject();
    driver->recorder().take();

    run(*driver, "tap DoneClick");
    EXPECT_EQ(takeRecorded({{"type", "sound"}, {"name", "btnClickSound"}}), 1);
    frames(17);
    EXPECT_EQ(driver->stage().sceneName(), "MainMenu");
    frames(1);
    EXPECT_EQ(driver->stage().sceneName(), "GamePlay");
    EXPECT_EQ(run(*driver, "store")["keys"].toObject(), before);
    EXPECT_EQ(run(*driver, "dump gamePlayManager.rotationLeft1")["text"], "A1");
    EXPECT_EQ(run(*driver, "dump gamePlayManager.rotationRight6")["text"], "B6");
}

TEST_F(LineupEntry, TheFieldsStartEmptyAtEveryLoadOfTheMenu)
{
    enterTeam('A');
    run(*driver, "scene MainMenu");
    reach(SetUpPage::LineupEntry);
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(dump(field('A', slot))["text"], "") << slot;
}

TEST_F(LineupEntry, TheMenuSceneLoadsWithEveryReferenceAndHandlerInPlace)
{
    EXPECT_EQ(driver->stage().problems(), QStringList());
}
