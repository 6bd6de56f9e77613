// The fold of a five-set match of 250 rallies from its setup, with timeouts, take-backs, a
// substitution and a sanction in every set: the time to fold the whole journal into the match's
// state, and to project its keys. RALLYMARK_BENCH_RUNS sets the runs (default 50).
#include "match/MatchEvents.h"
#include "match/MatchProjection.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Five sets of 50 rallies that stand (25:23, 23:25, ...), each with two timeouts, two points taken
// back and scored again, a substitution and a warning.
std::vector<JournalEntry> fiveSetJournal()
{
    std::vector<JournalEntry> events;
    EventStamp stamp{1, 0, 0, 1, 0, QStringLiteral("2026-05-01T10:00:00.000")};
    const auto add = [&](const MatchEvent::Any &event) {
        stamp.clock += 20;
        events.push_back(
            {1, static_cast<int>(events.size()), MatchEvent::kindOf(event), bodyOf(stamp, event)});
    };
    add(MatchEvent::Setup{"EAGLES",
                          "HAWKS",
                          5,
                          25,
                          {"P1", "P2", "P3", "P4", "P5", "P6"},
                          {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"},
                          1,
                          1,
                          1,
                          {}});
    for (int set = 1; set <= 5; ++set) {
        if (set > 1) {
            stamp = {set, 0, 0, set % 2 + 1, 0, stamp.time};
            add(MatchEvent::SetStart{});
        }
        const Team winner = set % 2 == 1 ? Team::A : Team::B;
        for (int rally = 0; rally < 50; ++rally) {
            const Team team = rally < 48 ? (rally % 3 % 2 == 0 ? Team::A : Team::B) : winner;
            const auto point = [&] {
                (team == Team::A ? stamp.scoreA : stamp.scoreB) += 1;
                stamp.serve = teamNumber(team);
                add(MatchEvent::Point{team, {0, 0}});
            };
            point();
            if (rally == 10 || rally == 35) {
                (team == Team::A ? stamp.scoreA : stamp.scoreB) -= 1;
                add(MatchEvent::TakeBack{team, true});
                point();
            }
            if (rally == 15 || rally == 30)
                add(MatchEvent::Timeout{team, rally / 15});
            if (rally == 20)
                add(MatchEvent::Substitution{Team::A, "P3", "P7", false});
            if (rally == 25)
                add(MatchEvent::Sanction{
                    Team::B, SanctionKind::Warning, TeamMember::Coach, {}, {}});
        }
        add(MatchEvent::SetEnd{winner, "00 : 24 : 10"});
        if (set < 5)
            add(MatchEvent::NextSet{});
    }
    add(MatchEvent::MatchEnd{});
    return events;
}

void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-34s median %7.3f ms   max %7.3f ms   (%zu runs)\n", what,
                times[times.size() / 2], times.back(), times.size());
}

} // namespace

int main()
{
    const char *runsText = std::getenv("RALLYMARK_BENCH_RUNS");
    const int runs = std::clamp(runsText ? std::atoi(runsText) : 50, 1, 10'000);
    const std::vector<JournalEntry> events = fiveSetJournal();

    std::vector<double> folding;
    std::vector<double> projecting;
    MatchState state;
    for (int run = 0; run < runs; ++run) {
        auto start = Clock::now();
        state = foldMatch(events);
        folding.push_back(millisecondsSince(start));
        start = Clock::now();
        const QVariantMap keys = matchKeysOf(state);
        projecting.push_back(millisecondsSince(start));
        if (keys.isEmpty())
            return 1;
    }
    std::printf("%zu events, sets %d : %d\n", events.size(), state.team(Team::A).setsWon,
                state.team(Team::B).setsWon);
    report("fold the journal from its setup", folding);
    report("project the match keys", projecting);
    return state.finished && state.matchWinner() == Team::A ? 0 : 1;
}
