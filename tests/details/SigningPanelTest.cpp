#include "platform/widgets/SignaturePad.h"
#include "platform/widgets/Toggle.h"
#include "state/SceneNames.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SceneTest.h"

#include <QJsonArray>

namespace {

const QString closed = QStringLiteral("The match is closed: its approval is signed.");

class SigningPanel : public SceneTest
{
protected:
    void SetUp() override { makeDriver(SceneName::Splash); }

    // The roles the role button offers, from the one shown round to it again.
    QStringList offered()
    {
        QStringList roles{text("signingRoleName")};
        for (int tap = 0; tap < 12 && interactable("signingRoleClick"); ++tap) {
            tapAndWait("signingRoleClick", "0");
            const QString role = text("signingRoleName");
            if (roles.contains(role))
                break;
            roles << role;
        }
        return roles;
    }
    bool interactable(const QString &button) { return dump(button)["interactable"].toBool(); }
    bool protestTicked()
    {
        const auto found = findWidget(driver->stage(), "signingProtest");
        const auto *toggle = qobject_cast<Toggle *>(std::get<Widget *>(found));
        return toggle && toggle->isOn();
    }
    void choose(const QString &role)
    {
        for (int tap = 0; tap < 12 && text("signingRoleName") != role; ++tap)
            tapAndWait("signingRoleClick", "0");
        ASSERT_EQ(text("signingRoleName"), role);
    }
    void signAs(const QString &role)
    {
        choose(role);
        run(*driver, "draw signingPad 0.1 0.6 0.3 0.2 0.5 0.7 0.9 0.4");
        tapAndWait("signingSignClick", "0.1");
    }
    QJsonArray events() { return run(*driver, "journal")["events"].toArray(); }
};

} // namespace

TEST_F(SigningPanel, AtTheTossTheCaptainsAndCoachesSignForTheMatchAboutToOpen)
{
    run(*driver, "start");
    run(*driver, "wait 6.1");
    walkSetUpTo(*driver, SetUpPage::Toss);
    tapAndWait("openDetailsClick");
    tapAndWait("openSigningClick");
    EXPECT_EQ(offered(), (QStringList{"Captain of team A", "Captain of team B", "Coach of team A",
                                      "Coach of team B"}));
    EXPECT_FALSE(visible("signingProtest")) << "only after the match";

    choose("Captain of team A");
    tapAndWait("signingSignClick", "0.1");
    EXPECT_EQ(text("signingNote"), "Sign in the box first.");
    run(*driver, "draw signingPad 0.2 0.5 0.4 0.3");
    tapAndWait("signingClearClick", "0");
    tapAndWait("signingSignClick", "0.1");
    EXPECT_EQ(text("signingNote"), "Sign in the box first.") << "Clear wipes the pad";
    run(*driver, "draw signingPad 0.25 0.5 0.5 0.25 0.75 0.5");
    tapAndWait("signingSignClick", "0.1");
    EXPECT_EQ(text("signingNote"), "Signed: Captain of team A.");
    EXPECT_EQ(offered(), (QStringList{"Captain of team B", "Coach of team A", "Coach of team B"}));
    tapAndWait("signingDoneClick");
    tapAndWait("detailsDoneClick");

    pickThenOk(*driver, "serveTeamAClick", "serveOkClick");
    pickThenOk(*driver, "choice1ServeClick", "choice1OkClick");
    pickThenOk(*driver, "choice2ReceiverClick", "choice2OkClick");
    tapAndWait("rotationNoClick", "1");
    const QJsonArray journal = events();
    ASSERT_GE(journal.size(), 2);
    EXPECT_EQ(journal[1]["kind"], "signature");
    EXPECT_EQ(journal[1]["role"], "captainA");
    const QJsonArray strokes = journal[1]["strokes"].toArray();
    ASSERT_EQ(strokes.size(), 1) << "one stroke, as drawn";
    const QJsonArray stroke = strokes[0].toArray();
    const double drawn[] = {0.25, 0.5, 0.5, 0.25, 0.75, 0.5};
    ASSERT_EQ(stroke.size(), 6);
    for (qsizetype at = 0; at < stroke.size(); ++at)
        EXPECT_NEAR(stroke[at].toDouble(), drawn[at], 0.01);
    EXPECT_EQ(driver->execute("sign captainA")["error"], "This signature is given already.");
}

// A signature given at the toss is for the teams named then: renaming a team lets it go, while
// the details noted beside it stay for the match.
TEST_F(SigningPanel, AtTheTossASignatureIsLetGoWhenATeamIsRenamed)
{
    run(*driver, "start");
    run(*driver, "wait 6.1");
    run(*driver, "type editText1 EAGLES");
    run(*driver, "type editText2 HAWKS");
    walkSetUpTo(*driver, SetUpPage::Toss);
    tapAndWait("openDetailsClick");
    run(*driver, "type detail_hall Sports Hall North");
    tapAndWait("openSigningClick");
    signAs("Captain of team A");
    tapAndWait("signingDoneClick");
    tapAndWait("detailsDoneClick");
    const auto backToNames = [&] {
        run(*driver, "back 0");
        run(*driver, "wait 1.1");
        ASSERT_TRUE(visible("manager_mainMenu.nameScreen"));
    };
    const auto offeredAtToss = [&] {
        tapAndWait("openDetailsClick");
        tapAndWait("openSigningClick");
        const QStringList roles = offered();
        tapAndWait("signingDoneClick");
        tapAndWait("detailsDoneClick");
        return roles;
    };

    backToNames();
    walkSetUpTo(*driver, SetUpPage::Toss);
    EXPECT_FALSE(offeredAtToss().contains("Captain of team A")) << "the same teams: still signed";

    backToNames();
    run(*driver, "type editText1 LIONS");
    walkSetUpTo(*driver, SetUpPage::Toss);
    EXPECT_TRUE(offeredAtToss().contains("Captain of team A"));
    pickThenOk(*driver, "serveTeamAClick", "serveOkClick");
    pickThenOk(*driver, "choice1ServeClick", "choice1OkClick");
    pickThenOk(*driver, "choice2ReceiverClick", "choice2OkClick");
    tapAndWait("rotationNoClick", "1");
    QStringList kinds;
    for (const QJsonValue &event : events())
        kinds << event["kind"].toString();
    EXPECT_EQ(kinds.mid(0, 2), (QStringList{"setup", "detail"}));
    EXPECT_FALSE(kinds.contains("signature"));
}

TEST_F(SigningPanel, AtTheTossOnceAllFourHaveSignedThePanelSaysSo)
{
    run(*driver, "start");
    run(*driver, "wait 6.1");
    walkSetUpTo(*driver, SetUpPage::Toss);
    tapAndWait("openDetailsClick");
    tapAndWait("openSigningClick");
    for (const char *role :
         {"Captain of team A", "Captain of team B", "Coach of team A", "Coach of team B"})
        signAs(role);
    tapAndWait("signingDoneClick");
    tapAndWait("openSigningClick");
    EXPECT_EQ(text("signingRoleName"), "No one may sign now");
    EXPECT_EQ(text("signingNote"), "This signature is given already.");
}

TEST_F(SigningPanel, AfterTheMatchTheApprovalIsSignedInOrderAndTheFirstRefereeClosesTheMatch)
{
    run(*driver, "start");
    openMatch(*driver, MatchSetUp{.sets = 1});
    for (int point = 0; point < 25; ++point)
        tapAndWait("addTeam1", "0.4");
    tapAndWait("resultOKBtn");
    ASSERT_TRUE(visible("gamePlayManager.shareScreen"));
    tapAndWait("openSigningAfter");

    QStringList roles = offered();
    EXPECT_TRUE(roles.contains("Scorer"));
    EXPECT_TRUE(roles.contains("Captain of team B, after the match"));
    EXPECT_FALSE(roles.contains("2nd referee")) << "the scorer signs first";
    EXPECT_FALSE(roles.contains("1st referee"));
    EXPECT_EQ(driver->execute("sign referee1")["error"],
              "The scorer signs first, then the 2nd referee, then the 1st referee.");

    choose("Captain of team B, after the match");
    ASSERT_TRUE(visible("signingProtest"));
    tapAndWait("signingProtestClick", "0");
    EXPECT_TRUE(protestTicked());
    signAs("Captain of team B, after the match");
    EXPECT_TRUE(events().last()["underProtest"].toBool());

    EXPECT_FALSE(protestTicked()) << "for the next one to sign, untouched";
    signAs("Scorer");
    roles = offered();
    EXPECT_TRUE(roles.contains("2nd referee"));
    EXPECT_FALSE(roles.contains("1st referee"));
    signAs("2nd referee");
    signAs("1st referee");
    EXPECT_EQ(text("signingNote"), closed);
    EXPECT_EQ(text("signingRoleName"), "No one may sign now");
    EXPECT_FALSE(interactable("signingSignClick"));
    const QJsonArray journal = events();
    EXPECT_EQ(journal.last()["role"], "referee1");
    EXPECT_FALSE(journal.last()["strokes"].toArray().isEmpty());

    // Closed: the panel opened again says so, and the driver refuses every signature.
    tapAndWait("signingDoneClick");
    tapAndWait("openSigningAfter");
    EXPECT_EQ(text("signingNote"), closed);
    EXPECT_EQ(driver->execute("sign captainA")["error"], closed);
    EXPECT_EQ(events().size(), journal.size());
}

// A finger that goes on and on fills the pad up to its bound, and the signature is still taken.
TEST_F(SigningPanel, APadSignedOverAndOverKeepsItsBoundAndStillSigns)
{
    run(*driver, "start");
    run(*driver, "wait 6.1");
    walkSetUpTo(*driver, SetUpPage::Toss);
    tapAndWait("openDetailsClick");
    tapAndWait("openSigningClick");
    QString zigzag = QStringLiteral("draw signingPad");
    for (int point = 0; point < 100; ++point)
        zigzag += QStringLiteral(" %1 %2").arg(point / 99.0).arg(point % 2);
    for (int stroke = 0; stroke < 45; ++stroke)
        run(*driver, zigzag);
    const auto *pad =
        qobject_cast<SignaturePad *>(std::get<Widget *>(findWidget(driver->stage(), "signingPad")));
    ASSERT_TRUE(pad);
    qsizetype points = 0;
    for (const QVariant &stroke : pad->strokes())
        points += stroke.toList().size() / 2;
    EXPECT_EQ(points, SignaturePad::mostPoints);
    tapAndWait("signingSignClick", "0.1");
    EXPECT_EQ(text("signingNote"), "Signed: Captain of team A.");
}
