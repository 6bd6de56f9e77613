#pragma once

#include "match/Lineup.h"
#include "match/MatchEvents.h"
#include "platform/engine/Behaviour.h"
#include "state/Team.h"

#include <array>

class Label;

// The scoring screen as its parts (the line-up panel, the officials' desk) reach it: what they
// ask it to do and the few things of its own they place themselves by. The match itself they
// read from the match source; the screen's controller derives from this, so that the parts
// stand under it and never see the controller.
class ScoringScreen : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the scoring screen as its parts reach it")

public:
    using Behaviour::Behaviour;

    // Appends an event of this match to the journal, with the set, the scores, the serve, the set
    // clock and the time of day.
    virtual void journalEvent(const MatchEvent::Any &event) = 0;
    // A rally won by `team`, as its point button scores it: the officials' penalties are points.
    virtual void pointFor(Team team) = 0;
    // The court's slots of `team` show the line-up.
    virtual void showLineup(Team team, const Lineup &lineup) = 0;
    // The screen's line-up labels show the current line-ups as stored.
    Q_INVOKABLE virtual void gameManagerCallIt() = 0;
    // The court's six slots of `team`, in slot order.
    virtual std::array<Label *, 6> courtSlots(Team team) const = 0;
    virtual bool timeoutRuns() const = 0;
    // The set's result is up, over the scoring screen.
    virtual bool resultShows() const = 0;
};
