#pragma once

#include <QStringList>

class SceneDriver;

// The scorer's steps through the menu's set-up, as taps and typing on the driver.

// The tap, and the wait after it, so that the button's delayed action has run.
void tapAndWait(SceneDriver &driver, const QString &button, const QString &seconds = "0.5");
// A pick, then the page's OK, which appears the frame after the pick.
void pickThenOk(SceneDriver &driver, const QString &pick, const QString &ok);

// The pages of the set-up, in the order the scorer meets them.
enum class SetUpPage { Name, Toss, Choice1, Choice2, Lineup, LineupEntry };
// What is picked on the way: by default team 1 wins the toss and serves, team 2 receives.
struct SetUpPicks
{
    QString toss = "serveTeamAClick";
    QString choice1 = "choice1ServeClick";
    QString choice2 = "choice2ReceiverClick";
};
// From the name page forward to the page.
void walkSetUpTo(SceneDriver &driver, SetUpPage page, const SetUpPicks &picks = {});

// The Rules panel's list of fields moved, as a finger flicks it, until the field's row shows at
// its top.
void scrollRulesTo(SceneDriver &driver, const QString &field);

// Six entries typed into a team's ('A' or 'B') slots of the line-up entry, a frame after each so
// that each field's routine stores it.
void typeLineup(SceneDriver &driver, char team, const QStringList &players);
