#include "state/MatchInPlay.h"

#include "match/MatchProjection.h"
#include "platform/store/Journal.h"

MatchInPlay::MatchInPlay(const Journal &journal, const Settings &match)
    : journal_(journal), match_(match)
{
}

const MatchState &MatchInPlay::matchState() const
{
    const std::vector<JournalEntry> &events = journal_.events();
    if (holder_) {
        const Held held = holder_();
        const int last = events.empty() ? 0 : events.back().seq;
        if (held.state && held.match == journal_.activeMatch() && held.event == last) {
            state_ = withMatchKeys(*held.state, match_);
            return state_;
        }
    }
    if (journal_.activeMatch() != foldedMatch_ || events.size() < foldedEvents_) {
        foldedMatch_ = journal_.activeMatch();
        foldedEvents_ = 0;
        folded_ = {};
    }
    for (; foldedEvents_ < events.size(); ++foldedEvents_)
        folded_ = fold(std::move(folded_), events[foldedEvents_]);
    state_ = withMatchKeys(folded_, match_);
    return state_;
}

std::optional<RunningTimeout> MatchInPlay::runningTimeout() const
{
    return countdown_ ? countdown_() : std::nullopt;
}

void MatchInPlay::setCountdown(const void *owner, Countdown countdown)
{
    countdownOwner_ = owner;
    countdown_ = std::move(countdown);
}

void MatchInPlay::clearCountdown(const void *owner)
{
    if (owner != countdownOwner_)
        return;
    countdownOwner_ = nullptr;
    countdown_ = nullptr;
}

void MatchInPlay::setHolder(const void *owner, Holder holder)
{
    holderOwner_ = owner;
    holder_ = std::move(holder);
}

void MatchInPlay::clearHolder(const void *owner)
{
    if (owner != holderOwner_)
        return;
    holderOwner_ = nullptr;
    holder_ = nullptr;
}
