// The scoresheet of a five-set match of 250 rallies with timeouts: the time from asking for each
// export until its file is complete, written on the thread pool as the app does, and the time to
// fold the sheet from the journal. RALLYMARK_BENCH_RUNS sets the runs (default 20).
#include "match/MatchEvents.h"
#include "scoresheet/ScoresheetExport.h"
#include "tools/scene-driver/OffscreenApplication.h"

#include <QTemporaryDir>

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

// Five sets of 50 rallies each (25:23, 23:25, ...), each set with two timeouts.
std::vector<JournalEntry> fiveSetJournal()
{
    std::vector<JournalEntry> events;
    int seq = 0;
    const auto add = [&](const QString &kind, int set, int scoreA, int scoreB, QVariantMap facts) {
        facts.insert(EventFact::set, set);
        facts.insert(EventFact::scoreA, scoreA);
        facts.insert(EventFact::scoreB, scoreB);
        facts.insert(EventFact::clock, seq * 20.0);
        facts.insert(EventFact::time, QStringLiteral("2026-05-01T10:00:00.000"));
        events.push_back({1, seq++, kind, facts});
    };
    add(MatchEvent::setup, 1, 0, 0,
        {{"team1", "EAGLES"},
         {"team2", "HAWKS"},
         {"sets", 5},
         {"points", 25},
         {EventFact::serve, 1},
         {"lineupA", QStringList{"P1", "P2", "P3", "P4", "P5", "P6"}},
         {"lineupB", QStringList{"Q1", "Q2", "Q3", "Q4", "Q5", "Q6"}}});
    for (int set = 1; set <= 5; ++set) {
        if (set > 1)
            add(MatchEvent::setStart, set, 0, 0, {{EventFact::serve, set % 2 + 1}});
        int scores[2] = {0, 0};
        const int winner = set % 2 == 1 ? 1 : 2;
        for (int rally = 0; rally < 50; ++rally) {
            const int team = rally < 48 ? rally % 3 % 2 + 1 : winner;
            ++scores[team - 1];
            add(MatchEvent::point, set, scores[0], scores[1], {{EventFact::team, team}});
            if (rally == 15 || rally == 30)
                add(MatchEvent::timeout, set, scores[0], scores[1],
                    {{EventFact::team, team}, {"timeout", rally / 15}});
        }
        add(MatchEvent::setEnd, set, scores[0], scores[1],
            {{EventFact::team, winner}, {"duration", "00 : 24 : 10"}});
        add(MatchEvent::nextSet, set, scores[0], scores[1], {});
    }
    return events;
}

void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-28s median %7.2f ms   max %7.2f ms   (%zu runs)\n", what,
                times[times.size() / 2], times.back(), times.size());
}

} // namespace

int main(int argc, char *argv[])
{
    OffscreenApplication application(argc, argv);
    const char *runsText = std::getenv("RALLYMARK_BENCH_RUNS");
    const int runs = std::clamp(runsText ? std::atoi(runsText) : 20, 1, 10'000);
    const std::vector<JournalEntry> events = fiveSetJournal();
    const QTemporaryDir folder;

    std::vector<double> folding;
    Scoresheet sheet;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        sheet = scoresheetOf({1, JournalState::finished, {}}, events);
        folding.push_back(millisecondsSince(start));
    }
    std::size_t rallies = 0;
    for (const SheetSet &set : sheet.sets)
        rallies += set.rallies.size();
    std::printf("five sets, %zu rallies\n", rallies);
    report("fold the journal", folding);

    for (const auto &[name, format] :
         {std::pair{"pdf", SheetFormat::Pdf}, std::pair{"csv", SheetFormat::Csv},
          std::pair{"json", SheetFormat::Json}}) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const auto start = Clock::now();
            QFuture<SavedFile> written =
                exportScoresheet(sheet, format, folder.filePath(QStringLiteral("sheet.") + name));
            written.waitForFinished();
            times.push_back(millisecondsSince(start));
            if (!written.result().isComplete()) {
                std::fprintf(stderr, "%s not written: %s\n", name,
                             qPrintable(written.result().error));
                return 1;
            }
        }
        report((std::string("export ") + name + " until complete").c_str(), times);
    }
    return 0;
}
