// The scoring screen's side of the match journal: its events, and the picture of the match from
// which a restart resumes it exactly.
#include "scoring/gamePlayManager.h"

#include "match/EventFacts.h"
#include "match/MatchEvents.h"
#include "match/MatchProjection.h"
#include "match/MatchState.h"
#include "match/SetRows.h"
#include "platform/services/Calendar.h"
#include "platform/store/Journal.h"
#include "platform/store/SavedTeams.h"
#include "platform/store/Settings.h"
#include "state/ChosenRules.h"
#include "state/MatchKeys.h"
#include "state/MatchPicture.h"
#include "state/NextSetStep.h"
#include "teams/MatchRosters.h"

#include <algorithm>
#include <cmath>

void gamePlayManager::journalEvent(const MatchEvent::Any &event)
{
    storedMatch();
    journalServing(event);
}

void gamePlayManager::journalServing(const MatchEvent::Any &event, std::optional<int> serve)
{
    Journal &journal = services().journal;
    const QString kind = MatchEvent::kindOf(event);
    // The facts every event carries are the match's after it. The fold takes from them only what
    // the event itself starts: the set-up's set and serve, a set's first serve, a serve picked.
    EventStamp stamp = eventStamp(services().settings, time, services().calendar.now());
    stamp.serve = serve.value_or(stamp.serve);
    const MatchState after = fold(match_, {journal.activeMatch(), 0, kind, bodyOf(stamp, event)});
    stamp.set = after.set;
    stamp.scoreA = after.rally.scores[0];
    stamp.scoreB = after.rally.scores[1];
    stamp.serve = after.rally.serve;
    const QVariantMap before = matchKeysOf(match_);
    // A setup folds from nothing; any other event goes on from the events the screen folded.
    const bool caughtUp = kind == MatchEvent::setup ||
                          foldedTo_ == (journal.events().empty() ? 0 : journal.events().back().seq);
    // A match's first event brings in the details and signatures noted before it, after itself.
    const std::size_t from = journal.events().size();
    journal.append(kind, bodyOf(stamp, event));
    for (std::size_t at = from; at < journal.events().size(); ++at)
        match_ = fold(std::move(match_), journal.events()[at]);
    foldedTo_ = caughtUp && !journal.events().empty() ? journal.events().back().seq : -1;
    // The set-up wrote the keys the match opens with; every later event's keys are the state's.
    // A set change writes its keys whole and in its own order, from the keys the tap took in.
    if (kind == MatchEvent::nextSet)
        nextSetStep(services().settings, runningScoresOf(match_));
    else if (kind != MatchEvent::setup)
        writeMatchKeys(services().settings, before, match_);
}

// Keys written beside the screen (a set-up, a test) are the match as the store holds it; in play
// they are the state's own, so laying them over it changes nothing.
const MatchState &gamePlayManager::storedMatch()
{
    match_ = withMatchKeys(std::move(match_), services().settings);
    return match_;
}

Rules gamePlayManager::matchRules() const
{
    return rulesOfMatch(services().journal.events());
}

// A screen entered from the set-up opens a new match; one entered by the screen itself (a new
// set, the deciding set's reload) goes on with the match in play.
void gamePlayManager::openInJournal(bool continued, std::optional<int> newSetServe)
{
    Journal &journal = services().journal;
    if (continued) {
        if (opensNewSet())
            journalServing(MatchEvent::SetStart{}, newSetServe);
        return;
    }
    const QVariantMap now{{EventFact::time, services().calendar.now().toString(Qt::ISODateWithMs)}};
    if (journal.activeMatch() != 0)
        journal.abandon(journal.activeMatch(), MatchEvent::abandon, now);
    if (const std::optional<JournalMatch> left = journal.resumable())
        journal.abandon(left->id, MatchEvent::abandon, now);

    // The match's names and format, in its summary for a list of matches and in its first event.
    const Settings &settings = services().settings;
    const QVariantMap match{{QStringLiteral("team1"), settings.getString(MatchKey::Team1Name)},
                            {QStringLiteral("team2"), settings.getString(MatchKey::Team2Name)},
                            {QStringLiteral("sets"), settings.getInt(MatchKey::Set)},
                            {QStringLiteral("points"), settings.getInt(MatchKey::noOfPoints)}};
    QVariantMap summary = match;
    summary.insert({{QStringLiteral("started"), now.value(EventFact::time)},
                    {QStringLiteral("setsA"), settings.getInt(MatchKey::ownTeamA)},
                    {QStringLiteral("setsB"), settings.getInt(MatchKey::ownTeamB)}});
    journal.begin(summary);
    journalServing(MatchEvent::Setup{
        settings.getString(MatchKey::Team1Name), settings.getString(MatchKey::Team2Name),
        settings.getInt(MatchKey::Set), settings.getInt(MatchKey::noOfPoints),
        lineupFacts(settings, Team::A, MatchKey::startingLineupKey),
        lineupFacts(settings, Team::B, MatchKey::startingLineupKey),
        settings.getInt(MatchKey::toss), settings.getInt(MatchKey::choiceSelected),
        settings.getInt(MatchKey::rotation),
        // A side picked from a saved team keeps a copy of its roster as it is now.
        rosterFacts(services().teams, settings.getString(MatchKey::Team1Name),
                    settings.getString(MatchKey::Team2Name)),
        chosenRules(services().preferences, settings)});
    services().teams.clearPicks();
}

// The screen's own part of the picture, which the match's events cannot give: the set clock, a
// timeout's countdown, and the deciding set's serve pick while it is open.
QVariantMap gamePlayManager::screenPicture() const
{
    return {{Picture::clock, time},
            {Picture::timeoutLeft, TimeOut ? timeOutTime : 0.0},
            {Picture::timeoutTeam, !TimeOut ? 0
                                   : team1  ? 1
                                   : team2  ? 2
                                            : 0},
            {Picture::technicalTimeout, TimeOut && technicalTimeout_},
            {Picture::shown, QVariantMap{{QStringLiteral("serveScreen"), serveScreen->isShown()}}},
            {Picture::serveMarks,
             QVariantList{serve1Image->isSwitchedOn(), serve2Image->isSwitchedOn()}}};
}

std::array<qint64, 5> gamePlayManager::pictureMark() const
{
    const std::vector<JournalEntry> &events = services().journal.events();
    return {events.empty() ? 0 : events.back().seq, static_cast<qint64>(std::trunc(time)),
            TimeOut ? static_cast<qint64>(std::trunc(timeOutTime)) : -1, timeBool ? 1 : 0,
            services().journal.activeMatch()};
}

// Taken when an event or a whole second of the clock or the countdown has passed, so about once a
// second while nothing else happens: a kill loses less than a second of either. A stop the app
// sees coming takes it whatever.
std::optional<QVariantMap> gamePlayManager::pictureIfChanged(bool always)
{
    const std::array<qint64, 5> mark = pictureMark();
    if (pictureTakenAt_ == mark && !always)
        return std::nullopt;
    pictureTakenAt_ = mark;
    return QVariantMap{{Picture::screen, screenPicture()}};
}

// A resumed match shows the fold of its journal, as the entry and every later frame show it; the
// picture adds the screen's own part.
void gamePlayManager::restorePicture(const QVariantMap &screen)
{
    const MatchState &match = match_;
    showMatch(match);
    showDateTxt->setText(
        matchDay(services().journal.events()).toString(QStringLiteral("dd-MM-yyyy")));
    offerDecidingSetPoints();

    if (screen.value(Picture::shown).toMap().value(QStringLiteral("serveScreen")).toBool())
        openServePick();
    const QVariantList marks = screen.value(Picture::serveMarks).toList();
    serve1Image->setSwitchedOn(marks.value(0).toBool());
    serve2Image->setSwitchedOn(marks.value(1).toBool());

    time = screen.value(Picture::clock).toDouble();
    showClock();
    const int timeoutTeam = screen.value(Picture::timeoutTeam).toInt();
    technicalTimeout_ = screen.value(Picture::technicalTimeout).toBool();
    TimeOut = timeoutTeam != 0 || technicalTimeout_;
    team1 = timeoutTeam == 1;
    team2 = timeoutTeam == 2;
    timeOutTime = TimeOut ? screen.value(Picture::timeoutLeft).toDouble() : 0.0;
    technicalTimeoutTxt->setShown(TimeOut && technicalTimeout_);
    if (TimeOut)
        showCountdown();
    showButtons();

    if (const std::optional<Team> winner = match.setWinner()) {
        const bool recorded = !match.results.empty() && match.results.back().set == match.set;
        showSetEnd(*winner, match.team(*winner).setsWon - (recorded ? 1 : 0));
        setRecorded_ = recorded;
        // A set that ended just before the stop is still recorded.
        if (!setRecorded_)
            start(waitFordownScoreDisplayClick());
    }
    pictureTakenAt_ = pictureMark();
}

// The day the set in play's screen opened: its match's first event or the set's.
QDate gamePlayManager::matchDay(const std::vector<JournalEntry> &events) const
{
    const auto opened = std::find_if(events.rbegin(), events.rend(), [](const JournalEntry &event) {
        return event.kind == MatchEvent::setup || event.kind == MatchEvent::setStart;
    });
    const QDate day = opened == events.rend()
                          ? QDate()
                          : QDateTime::fromString(opened->body.value(EventFact::time).toString(),
                                                  Qt::ISODateWithMs)
                                .date();
    return day.isValid() ? day : services().calendar.today();
}
