#include "platform/services/fakes/RecordingLog.h"
#include "platform/store/SqliteSettings.h"
#include "tests/journal/StoppedMatchTest.h"

#include <QJsonArray>

#include <limits>

namespace {

constexpr int largest = std::numeric_limits<int>::max();

// A value no match can have, as a damaged file gives it back: a key, an event's fact or the
// picture's clock.
struct Damage
{
    const char *name;
    void (*spoil)(SqliteSettings &store, qint64 match);
};

void spoilEvent(SqliteSettings &store, qint64 match, const QString &fact, const QVariant &value)
{
    std::vector<JournalEntry> events = store.journal().events(match);
    JournalEntry &last = events.back();
    last.body.insert(fact, value);
    store.journal().write(last);
}

const Damage damages[] = {
    {"ScoreAtTheIntegersEnd",
     [](SqliteSettings &store, qint64) { store.setInt("TeamAScore", largest); }},
    {"ServeRunLongerThanAnyMatch",
     [](SqliteSettings &store, qint64) { store.setInt("trackServeB", -100000); }},
    {"SetPastTheLast", [](SqliteSettings &store, qint64) { store.setInt("CurrentSet", 9); }},
    {"EventScoreAtTheIntegersEnd",
     [](SqliteSettings &store, qint64 match) { spoilEvent(store, match, "scoreB", largest); }},
    {"EventInASixthSet",
     [](SqliteSettings &store, qint64 match) { spoilEvent(store, match, "set", 6); }},
    {"ClockNotANumber",
     [](SqliteSettings &store, qint64 match) {
         QVariantMap picture = *store.journal().snapshot(match);
         QVariantMap screen = picture.value("screen").toMap();
         screen.insert("clock", std::numeric_limits<double>::quiet_NaN());
         picture.insert("screen", screen);
         store.journal().write(JournalSnapshot{match, picture});
     }},
};

void PrintTo(const Damage &damage, std::ostream *out)
{
    *out << damage.name;
}

class SoundValuesTest : public StoppedMatchTest
{
};

// The same, spoilt before the restart.
class DamagedValuesTest : public SoundValuesTest, public ::testing::WithParamInterface<Damage>
{
protected:
    void SetUp() override
    {
        SoundValuesTest::SetUp();
        RecordingLog log;
        SqliteSettings store(options.storePath, log);
        const qint64 match = store.journal().lastMatchId();
        eventsBefore = store.journal().events(match).size();
        GetParam().spoil(store, match);
    }

    std::size_t eventsBefore = 0;
};

// Two taps on a minus within its wait take team 1's only point back twice: -1, which the score
// shows and the match goes on from.
class BelowNothingTest : public SoundValuesTest
{
protected:
    void SetUp() override
    {
        SceneDriver played(options);
        openMatch(played, MatchFormat{3, 25});
        ::tapAndWait(played, "addTeam1", "0.4");
        run(played, "tap lessTeam1");
        run(played, "tap lessTeam1");
        run(played, "wait 0.4");
        ASSERT_EQ(played.settings().getInt("TeamAScore"), -1);
    }
};

// The lines the app wrote that say a stopped match was set aside.
constexpr auto setAside = "Set aside the unfinished match ";

} // namespace

TEST_P(DamagedValuesTest, TheMatchIsNotOfferedTheScorerIsToldAndItsEventsAreKept)
{
    restart();
    EXPECT_FALSE(visible("resumeMatch"));
    EXPECT_EQ(recorded({{"type", "log"}}, "text", setAside), 1) << "the log says why, once";
    ASSERT_TRUE(visible("storeNotice.noticeScreen"));
    EXPECT_TRUE(text("storeNotice.noticeText")
                    .startsWith("The unfinished match EAGLES v HAWKS cannot be resumed"))
        << text("storeNotice.noticeText").toStdString();

    const QJsonArray matches = run(*driver, "matches")["matches"].toArray();
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches.first()["state"], "abandoned");
    EXPECT_EQ(static_cast<std::size_t>(run(*driver, "journal")["events"].toArray().size()),
              eventsBefore)
        << "kept in the history whole";

    tapAndWait("noticeOkClick");
    EXPECT_FALSE(visible("storeNotice.noticeScreen"));
    tapAndWait("OnReadyClick");
    EXPECT_FALSE(visible("matchResume.abandonScreen"));
    EXPECT_TRUE(visible("manager_mainMenu.serveScreen"));

    // Told once: the next start finds the match closed and nothing to say.
    restart();
    EXPECT_FALSE(visible("storeNotice.noticeScreen"));
}

TEST_F(SoundValuesTest, AMatchOfSoundValuesIsOfferedWithNoNotice)
{
    restart();
    EXPECT_TRUE(visible("resumeMatch"));
    EXPECT_FALSE(visible("storeNotice.noticeScreen"));
}

TEST_F(BelowNothingTest, AScoreTakenBackBelowNothingIsResumedAsItWas)
{
    restart();
    EXPECT_EQ(recorded({{"type", "log"}}, "text", setAside), 0);
    EXPECT_FALSE(visible("storeNotice.noticeScreen"));
    ASSERT_TRUE(visible("resumeMatch"));
    tapAndWait("resumeMatchClick");
    EXPECT_EQ(text("gamePlayManager.team1ScoreText"), "-1");
    EXPECT_EQ(settings().getInt("TeamAScore"), -1);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedValuesTest, ::testing::ValuesIn(damages),
                         [](const auto &info) { return std::string(info.param.name); });
