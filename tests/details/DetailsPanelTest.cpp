#include "match/MatchDetails.h"
#include "state/SceneNames.h"
#include "tests/support/HardStrings.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SceneTest.h"

#include <QJsonArray>
#include <QTextBoundaryFinder>

namespace {

// Whether `cut` is `whole` up to a place between two graphemes.
bool cutBetweenGraphemes(const QString &cut, const QString &whole)
{
    if (!whole.startsWith(cut))
        return false;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, whole);
    graphemes.setPosition(static_cast<int>(cut.size()));
    return graphemes.isAtBoundary();
}

class DetailsPanel : public SceneTest
{
protected:
    void SetUp() override { makeDriver(SceneName::Splash); }

    void toToss()
    {
        run(*driver, "start");
        run(*driver, "wait 6.1");
        run(*driver, "type editText1 EAGLES");
        run(*driver, "type editText2 HAWKS");
        walkSetUpTo(*driver, SetUpPage::Toss);
    }
    QJsonObject details() { return run(*driver, "details")["details"].toObject(); }
    int detailEvents()
    {
        int count = 0;
        for (const QJsonValue &event : run(*driver, "journal")["events"].toArray())
            count += event["kind"] == "detail" ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(DetailsPanel, FromTheTossPageTakesEveryHardStringInEveryFieldAndKeepsThemForTheMatch)
{
    toToss();
    ASSERT_TRUE(visible("openMatchDetails"));
    const QStringList strings = hardStrings();
    ASSERT_FALSE(strings.isEmpty());
    // Each string into one detail in turn and into the remarks, which take longer texts.
    const QStringList details = MatchDetails::fields.mid(0, MatchDetails::fields.size() - 1);
    for (qsizetype at = 0; at < strings.size(); ++at) {
        const QString &hard = strings[at];
        const QString field = details[at % details.size()];
        tapAndWait("openDetailsClick");
        ASSERT_TRUE(visible("MatchDetailsPage.detailsScreen"));
        for (const QString &name : {field, MatchDetails::remarks}) {
            run(*driver, QStringLiteral("type detail_%1 %2").arg(name, hard));
            const QString shown = text("detail_" + name);
            EXPECT_TRUE(cutBetweenGraphemes(shown, hard)) << name.toStdString() << " " << at;
        }
        tapAndWait("detailsDoneClick");
        EXPECT_FALSE(visible("MatchDetailsPage.detailsScreen"));
        const QJsonObject kept = this->details();
        for (const QString &name : {field, MatchDetails::remarks}) {
            const QString typed = text("detail_" + name).trimmed();
            EXPECT_EQ(kept[name].toString(), typed) << name.toStdString() << " " << at;
            EXPECT_LE(kept[name].toString().size(), name == MatchDetails::remarks
                                                        ? MatchDetails::remarksLength
                                                        : MatchDetails::detailLength);
        }
    }

    // A look that changes nothing journals nothing; a field cleared is journaled cleared.
    run(*driver, "details competition National Cup");
    run(*driver, "details city");
    const QJsonObject before = this->details();
    tapAndWait("openDetailsClick");
    EXPECT_EQ(text("detail_competition"), "National Cup") << "the panel opens on the latest";
    tapAndWait("detailsDoneClick");
    EXPECT_EQ(this->details(), before);
    tapAndWait("openDetailsClick");
    run(*driver, "type detail_competition");
    run(*driver, "type detail_hall Sports Hall North");
    tapAndWait("detailsDoneClick");

    // The match opens: its details follow its first event, as the driver's do.
    pickThenOk(*driver, "serveTeamAClick", "serveOkClick");
    pickThenOk(*driver, "choice1ServeClick", "choice1OkClick");
    pickThenOk(*driver, "choice2ReceiverClick", "choice2OkClick");
    EXPECT_EQ(run(*driver, "journal")["events"].toArray().size(), 0) << "no match open yet";
    tapAndWait("rotationNoClick", "1");
    tapAndWait("addTeam1", "0.4");
    const QJsonArray events = run(*driver, "journal")["events"].toArray();
    ASSERT_GE(events.size(), 2);
    EXPECT_EQ(events[0]["kind"], "setup");
    EXPECT_EQ(events[1]["kind"], "detail");
    const QJsonObject kept = this->details();
    EXPECT_FALSE(kept.contains("competition"));
    EXPECT_FALSE(kept.contains("city"));
    EXPECT_EQ(kept["hall"], "Sports Hall North");
}

TEST_F(DetailsPanel, OnTheTossPageTheBackKeyClosesThePanelsBeforeThePage)
{
    toToss();
    tapAndWait("openDetailsClick");
    run(*driver, "type detail_hall Sports Hall North");
    tapAndWait("openSigning");
    // The menu takes a press of the back key a second after the last.
    run(*driver, "back 0");
    run(*driver, "wait 1.1");
    EXPECT_FALSE(visible("SigningPage.signingScreen"));
    EXPECT_TRUE(visible("MatchDetailsPage.detailsScreen"));
    EXPECT_TRUE(visible("manager_mainMenu.serveScreen"));
    // The back key keeps what was typed, as Done does.
    run(*driver, "back 0");
    run(*driver, "wait 1.1");
    EXPECT_FALSE(visible("MatchDetailsPage.detailsScreen"));
    EXPECT_TRUE(visible("manager_mainMenu.serveScreen"));
    EXPECT_EQ(details()["hall"], "Sports Hall North");
    run(*driver, "back 0");
    run(*driver, "wait 1.1");
    EXPECT_TRUE(visible("manager_mainMenu.nameScreen"));
}

TEST_F(DetailsPanel, FromTheDeskJournalsOnlyTheFieldsChangedAndLeavesTheDeskOpen)
{
    run(*driver, "start");
    openMatch(*driver, MatchSetUp{});
    run(*driver, "details referee1 Anna Berg (SWE)");
    tapAndWait("addTeam1", "0.4");
    tapAndWait("openOfficiatingClick");
    ASSERT_TRUE(visible("deskMatchDetails"));
    tapAndWait("openDetailsClick");
    EXPECT_EQ(text("detail_referee1"), "Anna Berg (SWE)");
    const int before = detailEvents();
    run(*driver, "type detail_hall   Hall 2  ");
    run(*driver, "type detail_division Women");
    tapAndWait("detailsDoneClick");
    EXPECT_EQ(detailEvents(), before + 2);
    EXPECT_EQ(
        details(),
        (QJsonObject{{"referee1", "Anna Berg (SWE)"}, {"hall", "Hall 2"}, {"division", "Women"}}));
    EXPECT_TRUE(visible("OfficiatingManager.officiatingPanel"));
    EXPECT_FALSE(visible("MatchDetailsPage.detailsScreen"));

    // The back key closes the panel on top only: the signing panel, then the details.
    tapAndWait("openDetailsClick");
    tapAndWait("openSigning");
    run(*driver, "back 0");
    run(*driver, "wait 0.5");
    EXPECT_FALSE(visible("SigningPage.signingScreen"));
    EXPECT_TRUE(visible("MatchDetailsPage.detailsScreen"));
    run(*driver, "back 0");
    run(*driver, "wait 0.5");
    EXPECT_FALSE(visible("MatchDetailsPage.detailsScreen"));
    EXPECT_TRUE(visible("OfficiatingManager.officiatingPanel"));
    // Play goes on, and the rally's score is untouched by the details.
    tapAndWait("officiatingCloseClick");
    tapAndWait("addTeam1", "0.4");
    EXPECT_EQ(stored("TeamAScore").toInt(), 2);
}
