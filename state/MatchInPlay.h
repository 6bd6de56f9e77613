#pragma once

#include "match/MatchSource.h"

#include <functional>

class Journal;
class Settings;

// The match source of the app: the fold of the journal's events of the match in play, with what
// the match keys hold laid over it. The keys are what the scoring screen shows (the screen's
// entry and every tap read them, and a set-up or a test may write them), so where the two differ
// the keys are the match a viewer must see; in play they agree (the fold's property test). While
// the scoring screen holds the fold of every event of the journal, its state is the fold; else
// the source folds the journal itself, keeping its fold and going on with each event appended (a
// new match in play is folded afresh).
class MatchInPlay final : public MatchSource
{
public:
    MatchInPlay(const Journal &journal, const Settings &match);

    const MatchState &matchState() const override;
    std::optional<RunningTimeout> runningTimeout() const override;

    // The scoring screen counts its timeouts down while it is shown; it says how here.
    using Countdown = std::function<std::optional<RunningTimeout>()>;
    void setCountdown(const void *owner, Countdown countdown);
    void clearCountdown(const void *owner);

    // The state the scoring screen holds, and the journal's last event folded into it: `event` is
    // that event's seq in `match`, or -1 once an event reached the journal past the screen.
    struct Held
    {
        const MatchState *state = nullptr;
        qint64 match = 0;
        int event = -1;
    };
    using Holder = std::function<Held()>;
    void setHolder(const void *owner, Holder holder);
    void clearHolder(const void *owner);

private:
    const Journal &journal_;
    const Settings &match_;
    mutable qint64 foldedMatch_ = 0;
    mutable std::size_t foldedEvents_ = 0;
    mutable MatchState folded_;
    mutable MatchState state_;
    const void *countdownOwner_ = nullptr;
    Countdown countdown_;
    const void *holderOwner_ = nullptr;
    Holder holder_;
};
