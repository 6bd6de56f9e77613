#include "tests/journal/StoppedMatchTest.h"

#include <QFile>
#include <QJsonArray>

#include <sqlite3.h>

namespace {

class ResumeOfferTest : public StoppedMatchTest
{
protected:
    // As a damaged sector would leave it: the picture's bytes no longer read.
    void spoilPicture()
    {
        sqlite3 *connection = nullptr;
        sqlite3_open(QFile::encodeName(options.storePath).constData(), &connection);
        sqlite3_exec(connection, "UPDATE journal_snapshots SET body = x'ff00ff'", nullptr, nullptr,
                     nullptr);
        sqlite3_close(connection);
    }

    QJsonArray matches() { return run(*driver, "matches")["matches"].toArray(); }
};

} // namespace

TEST_F(ResumeOfferTest, TheNamePageOffersTheMatchARestartLeftByItsNamesAndScore)
{
    restart();
    EXPECT_TRUE(visible("resumeMatch"));
    EXPECT_EQ(run(*driver, "dump resumeLine")["text"], "EAGLES v HAWKS · sets 0–0 · 1–2 in set 1");
    EXPECT_EQ(run(*driver, "store")["keys"].toObject().size(), 3)
        << "the splash reset the keys all the same";

    tapAndWait("resumeMatchClick", "0.6");
    EXPECT_EQ(driver->stage().sceneName(), SceneName::GamePlay);
    EXPECT_EQ(run(*driver, "dump gamePlayManager.team2ScoreText")["text"], "2");
    const QJsonArray events = run(*driver, "journal")["events"].toArray();
    EXPECT_EQ(events.last()["kind"], "resume");
    EXPECT_EQ(matches().size(), 1) << "the resumed match goes on under its own id";
}

TEST_F(ResumeOfferTest, ANewMatchAsksOnceAndKeepsTheOldOneAsAbandoned)
{
    restart();
    tapAndWait("OnReadyClick");
    EXPECT_TRUE(visible("matchResume.abandonScreen"));
    EXPECT_FALSE(visible("manager_mainMenu.serveScreen"));

    tapAndWait("abandonNoClick");
    EXPECT_FALSE(visible("matchResume.abandonScreen"));
    EXPECT_TRUE(visible("resumeMatch")) << "No keeps the offer";
    EXPECT_EQ(matches().first()["state"], "unfinished");

    tapAndWait("OnReadyClick");
    tapAndWait("abandonYesClick");
    EXPECT_TRUE(visible("manager_mainMenu.serveScreen")) << "Yes goes on to the toss";
    EXPECT_FALSE(visible("resumeMatch"));
    EXPECT_EQ(matches().first()["state"], "abandoned");
    EXPECT_EQ(run(*driver, "journal")["events"].toArray().last()["kind"], "abandon");

    pickThenOk(*driver, "serveTeamAClick", "serveOkClick");
    pickThenOk(*driver, "choice1ServeClick", "choice1OkClick");
    pickThenOk(*driver, "choice2ReceiverClick", "choice2OkClick");
    tapAndWait("rotationNoClick", "0.6");
    EXPECT_EQ(driver->stage().sceneName(), SceneName::GamePlay);
    ASSERT_EQ(matches().size(), 2);
    EXPECT_EQ(matches().first()["state"], "unfinished");
}

TEST_F(ResumeOfferTest, LeavingAMatchForTheMenuKeepsItAsAbandonedAndOffersNothing)
{
    restart();
    tapAndWait("resumeMatchClick", "0.6");
    tapAndWait("mainMenuBtn");
    tapAndWait("confirmationYesBtn", "0.6");
    EXPECT_EQ(driver->stage().sceneName(), SceneName::MainMenu);
    EXPECT_FALSE(visible("resumeMatch"));
    EXPECT_EQ(matches().first()["state"], "abandoned");
}

TEST_F(ResumeOfferTest, APictureThatNoLongerReadsOffersNothingAndAsksNothing)
{
    spoilPicture();
    restart();
    EXPECT_FALSE(visible("resumeMatch"));
    tapAndWait("OnReadyClick");
    EXPECT_FALSE(visible("matchResume.abandonScreen"));
    EXPECT_TRUE(visible("manager_mainMenu.serveScreen"))
        << "the set-up goes on as with no match left";
}
