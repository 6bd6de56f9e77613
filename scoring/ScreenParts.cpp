// The scoring screen's widgets grouped by team, set and place.
#include "scoring/gamePlayManager.h"

// Maps a team, set, row or place to the widgets bound from the scene, so that other code need not
// name them one by one. Numbers count from 1 and are checked by at(), which throws when one is out
// of range. The arrays are built at each call, so they follow the current members.
gamePlayManager::Side gamePlayManager::side(Team team) const
{
    if (team == Team::A)
        return {team1ScoreText,
                serveTxtA,
                {rotationLeft1, rotationLeft2, rotationLeft3, rotationLeft4, rotationLeft5,
                 rotationLeft6}};
    return {team2ScoreText,
            serveTxtB,
            {rotationRight1, rotationRight2, rotationRight3, rotationRight4, rotationRight5,
             rotationRight6}};
}

// Ordered by set, with A before B in each; runningScoreLabel computes its index from this order.
std::array<Label *, 10> gamePlayManager::runningScoreLabels() const
{
    return {finalSet1AScore, finalSet1BScore, finalSet2AScore, finalSet2BScore, finalSet3AScore,
            finalSet3BScore, finalSet4AScore, finalSet4BScore, finalSet5AScore, finalSet5BScore};
}

Label *gamePlayManager::runningScoreLabel(int set, Team team) const
{
    // Set 3 for team B gives (3 - 1) * 2 + 1 = 5, which is finalSet3BScore.
    return runningScoreLabels().at(
        static_cast<std::size_t>((set - 1) * 2 + (team == Team::A ? 0 : 1)));
}

Widget *gamePlayManager::setRow(int row) const
{
    const std::array<Widget *, 5> rows{scoreDisplay1, scoreDisplay2, scoreDisplay3, scoreDisplay4,
                                       scoreDisplay5};
    return rows.at(static_cast<std::size_t>(row - 1));
}

Label *gamePlayManager::shareLabel(int place) const
{
    const std::array<Label *, 5> labels{scoreShare1, scoreShare2, scoreShare3, scoreShare4,
                                        scoreShare5};
    return labels.at(static_cast<std::size_t>(place - 1));
}

Label *gamePlayManager::durationLabel(int place) const
{
    const std::array<Label *, 5> labels{TimeDisplaySet1, TimeDisplaySet2, TimeDisplaySet3,
                                        TimeDisplaySet4, TimeDisplaySet5};
    return labels.at(static_cast<std::size_t>(place - 1));
}

Label *gamePlayManager::resultMessage() const
{
    // The layout keeps the message label as the first child of the result panel's first child.
    Widget *holder = resultDisplay->child(0);
    // Null when the panel has no child or the inner one is no Label; callers then leave the
    // message out.
    return holder ? qobject_cast<Label *>(holder->child(0)) : nullptr;
}
