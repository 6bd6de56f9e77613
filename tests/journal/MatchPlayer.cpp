#include "tests/journal/MatchPlayer.h"

#include "platform/store/Settings.h"
#include "state/SceneNames.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SetUpSteps.h"
#include "tests/support/TestScenes.h"

MatchPlayer::MatchPlayer(std::uint32_t seed, std::function<SceneDriver &()> driver)
    : m_random(seed), m_driver(std::move(driver))
{
}

bool MatchPlayer::shown(const QString &name)
{
    return run(m_driver(), "dump gamePlayManager." + name)["visible"].toBool();
}

void MatchPlayer::tapAndWait(const QString &button, const QString &seconds)
{
    run(m_driver(), "tap " + button);
    run(m_driver(), "wait " + seconds);
}

bool MatchPlayer::step()
{
    if (shown("shareScreen"))
        return false;
    if (shown("resultDisplay")) {
        tapAndWait("resultOKBtn", "0.5");
        return true;
    }
    if (shown("pointsSelection") && !shown("serveScreen")) {
        tapAndWait("resultPointsOKBtn");
        return true;
    }
    if (shown("serveScreen")) {
        tapAndWait(std::bernoulli_distribution(0.5)(m_random) ? "serveTeamAClick"
                                                              : "serveTeamBClick");
        run(m_driver(), "frames 1");
        tapAndWait("serveOkClick");
        return true;
    }
    ++m_rallies;
    // Each team is stronger in every other set, so that a match goes to its deciding set.
    const bool oddSet = m_driver().settings().getInt("CurrentSet") % 2 == 1;
    const bool teamA = std::bernoulli_distribution(oddSet ? 0.7 : 0.3)(m_random);
    if (m_rallies % 11 == 5) {
        const QString button = teamA ? "gamePlayManager.tOut1Team1" : "gamePlayManager.tOut1Team2";
        if (run(m_driver(), "dump " + button)["interactable"].toBool()) {
            tapAndWait(button, "30");
            return true;
        }
    }
    if (m_rallies % 7 == 3 &&
        run(m_driver(), "dump gamePlayManager.team1Minus")["interactable"].toBool()) {
        tapAndWait("lessTeam1");
        return true;
    }
    tapAndWait(teamA ? "addTeam1" : "addTeam2");
    return true;
}

void openMatch(SceneDriver &driver, const MatchFormat &format, const QString &team1,
               const QString &team2)
{
    openMatch(driver, MatchSetUp{.sets = format.sets,
                                 .points = format.points,
                                 .toss = 2,
                                 .choice = 2,
                                 .team1 = team1,
                                 .team2 = team2});
}

void beginMatchOn(const QString &storePath, const QStringList &taps)
{
    SceneDriver driver(SceneDriver::Options{testScenes(), SceneName::Splash, storePath});
    openMatch(driver, MatchFormat{3, 25});
    for (const QString &button : taps)
        tapAndWait(driver, button, "0.4");
}

std::string formatName(const MatchFormat &format)
{
    return QStringLiteral("Sets%1Of%2").arg(format.sets).arg(format.points).toStdString();
}
