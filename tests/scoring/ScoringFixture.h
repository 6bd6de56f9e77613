#pragma once

#include "scoring/gamePlayManager.h"
#include "tests/support/MatchSetUp.h"
#include "tests/support/SceneTest.h"

// A match set up in the store as the menu leaves it, and the scoring screen opened on it; with
// the scorer's actions as one call each.
class ScoringTest : public SceneTest
{
protected:
    struct Match
    {
        int sets = 3;
        int points = 25;
        int serve = 1;
        bool lineups = true;
    };

    void SetUp() override { makeDriver("GamePlay"); }

    void open(const Match &match)
    {
        openMatch(*driver, {match.sets, match.points, 1, match.serve == 1 ? 1 : 2, match.serve,
                            match.lineups});
    }

    int intKey(const QString &key) { return settings().getInt(key); }
    QString stringKey(const QString &key) { return settings().getString(key); }

    // A tap and the scoring screen's buttons' 0.3 s.
    void tapAndWait(const QString &button, const QString &seconds = "0.3")
    {
        SceneTest::tapAndWait(button, seconds);
    }
    void pointFor(int team) { tapAndWait(team == 1 ? "addTeam1" : "addTeam2"); }
    // The minus buttons follow the score from the frame after a point.
    void takeBackFrom(int team)
    {
        run(*driver, "frames 1");
        tapAndWait(team == 1 ? "lessTeam1" : "lessTeam2");
    }
    // Scores set straight in the store, as if the set had been played so far.
    void setScore(int teamA, int teamB)
    {
        settings().setInt("TeamAScore", teamA);
        settings().setInt("TeamBScore", teamB);
    }

    QStringList labels(const QString &prefix)
    {
        QStringList texts;
        for (int slot = 1; slot <= 6; ++slot)
            texts.append(text(QStringLiteral("gamePlayManager.%1%2").arg(prefix).arg(slot)));
        return texts;
    }
    QStringList lineup(const QString &letter)
    {
        QStringList entries;
        for (int slot = 1; slot <= 7; ++slot)
            entries.append(stringKey(QStringLiteral("Team%1Name%2").arg(letter).arg(slot)));
        return entries;
    }
    QString resultMessage() { return text("gamePlayManager.resultDisplay/0/0"); }
};
