// The scoring screen's side of the match journal: its events, and the picture of the match from
// which a restart resumes it exactly.
#include "scoring/gamePlayManager.h"

#include "match/EventFacts.h"
#include "match/MatchEvents.h"
#include "match/MatchState.h"
#include "match/SetRows.h"
#include "platform/services/Calendar.h"
#include "platform/store/Journal.h"
#include "platform/store/SavedTeams.h"
#include "platform/store/Settings.h"
#include "state/ChosenRules.h"
#include "state/MatchKeys.h"
#include "state/MatchPicture.h"
#include "teams/MatchRosters.h"

#include <cmath>

void gamePlayManager::journalEvent(const MatchEvent::Any &event)
{
    services().journal.append(
        MatchEvent::kindOf(event),
        bodyOf(eventStamp(services().settings, time, services().calendar.now()), event));
}

Rules gamePlayManager::matchRules() const
{
    return rulesOfMatch(services().journal.events());
}

SetTarget gamePlayManager::setTarget() const
{
    const Settings &settings = services().settings;
    return setTargetOf(matchRules(), settings.getInt(MatchKey::CurrentSet),
                       settings.getInt(MatchKey::noOfPoints));
}

// A screen entered from the set-up opens a new match; one entered by the screen itself (a new
// set, the deciding set's reload) goes on with the match in play.
void gamePlayManager::openInJournal()
{
    Journal &journal = services().journal;
    if (journal.takeContinuation() && journal.activeMatch() != 0) {
        if (!journal.events().empty() && journal.events().back().kind == MatchEvent::nextSet)
            journalEvent(MatchEvent::SetStart{});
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
    journalEvent(MatchEvent::Setup{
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

// What the screen's entry does not show from the keys as the set left it: the scores, line-ups
// and running score of the set in play, the clock, the countdown, the serve pick's names and a
// set row just recorded. The rest comes back from the keys.
std::vector<std::pair<QString, Label *>> gamePlayManager::restorableLabels() const
{
    std::vector<std::pair<QString, Label *>> labels{
        {QStringLiteral("team1ScoreText"), team1ScoreText},
        {QStringLiteral("team2ScoreText"), team2ScoreText},
        {QStringLiteral("hrLabel"), hrLabel},
        {QStringLiteral("minLabel"), minLabel},
        {QStringLiteral("secLabel"), secLabel},
        {QStringLiteral("showDateTxt"), showDateTxt},
        {QStringLiteral("timeOutTeam1Txt"), timeOutTeam1Txt},
        {QStringLiteral("timeOutTeam2Txt"), timeOutTeam2Txt},
        {QStringLiteral("serveTeamAName"), serveTeamAName},
        {QStringLiteral("serveTeamBName"), serveTeamBName},
        {QStringLiteral("technicalTimeoutTxt"), technicalTimeoutTxt}};
    static const std::array<QString, 6> slotsA{"lineupA1", "lineupA2", "lineupA3",
                                               "lineupA4", "lineupA5", "lineupA6"};
    static const std::array<QString, 6> slotsB{"lineupB1", "lineupB2", "lineupB3",
                                               "lineupB4", "lineupB5", "lineupB6"};
    for (std::size_t slot = 0; slot < 6; ++slot) {
        labels.emplace_back(slotsA[slot], side(Team::A).lineup[slot]);
        labels.emplace_back(slotsB[slot], side(Team::B).lineup[slot]);
    }
    const Settings &settings = services().settings;
    if (const std::optional<int> set = runningScoreSet(settings.getInt(MatchKey::Set),
                                                       settings.getInt(MatchKey::CurrentSet))) {
        labels.emplace_back(QStringLiteral("runningA"), runningScoreLabel(*set, Team::A));
        labels.emplace_back(QStringLiteral("runningB"), runningScoreLabel(*set, Team::B));
    }
    static const std::array<QString, 5> rows{"row1", "row2", "row3", "row4", "row5"};
    for (int row = 1; row <= 5; ++row) {
        if (auto *rowScore = qobject_cast<Label *>(setRow(row)->child(1)))
            labels.emplace_back(rows[static_cast<std::size_t>(row - 1)], rowScore);
    }
    return labels;
}

std::vector<std::pair<QString, Widget *>> gamePlayManager::restorablePanels() const
{
    return {{QStringLiteral("serveTxtA"), serveTxtA},
            {QStringLiteral("serveTxtB"), serveTxtB},
            {QStringLiteral("resultDisplay"), resultDisplay},
            {QStringLiteral("pointsSelection"), pointsSelection},
            {QStringLiteral("serveScreen"), serveScreen},
            {QStringLiteral("serveOkBtn"), serveOkBtn},
            {QStringLiteral("technicalTimeoutTxt"), technicalTimeoutTxt}};
}

QVariantMap gamePlayManager::screenPicture() const
{
    QVariantMap labels;
    for (const auto &[name, label] : restorableLabels())
        labels.insert(name, label->text());
    QVariantMap shown;
    for (const auto &[name, widget] : restorablePanels())
        shown.insert(name, widget->isShown());
    QVariantList interactable;
    for (const Button *button : timeoutButtons())
        interactable.append(button->isInteractable());
    for (const Button *button : pointButtons())
        interactable.append(button->isInteractable());
    return {{Picture::labels, labels},
            {Picture::shown, shown},
            {Picture::interactable, interactable},
            {Picture::serveMarks,
             QVariantList{serve1Image->isSwitchedOn(), serve2Image->isSwitchedOn()}},
            {Picture::clock, time},
            {Picture::clockStopped, timeBool},
            {Picture::timeoutLeft, TimeOut ? timeOutTime : 0.0},
            {Picture::timeoutTeam, !TimeOut ? 0
                                   : team1  ? 1
                                   : team2  ? 2
                                            : 0},
            {Picture::technicalTimeout, TimeOut && technicalTimeout_},
            {Picture::matchWon, own},
            {Picture::setWinner, setWinner_ ? teamNumber(*setWinner_) : 0},
            {Picture::setRecorded, setRecorded_}};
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
    return QVariantMap{{Picture::keysInStore, true}, {Picture::screen, screenPicture()}};
}

void gamePlayManager::restorePicture(const QVariantMap &screen)
{
    const QVariantMap labels = screen.value(Picture::labels).toMap();
    for (const auto &[name, label] : restorableLabels()) {
        if (labels.contains(name))
            label->setText(labels.value(name).toString());
    }
    const QVariantMap shown = screen.value(Picture::shown).toMap();
    for (const auto &[name, widget] : restorablePanels())
        widget->setShown(shown.value(name).toBool());
    const QVariantList interactable = screen.value(Picture::interactable).toList();
    const std::array<Button *, 4> timeouts = timeoutButtons();
    const std::array<Button *, 4> points = pointButtons();
    for (std::size_t index = 0; index < 4; ++index) {
        timeouts[index]->setInteractable(
            interactable.value(static_cast<qsizetype>(index), true).toBool());
        points[index]->setInteractable(
            interactable.value(static_cast<qsizetype>(index + 4), true).toBool());
    }
    const QVariantList marks = screen.value(Picture::serveMarks).toList();
    serve1Image->setSwitchedOn(marks.value(0).toBool());
    serve2Image->setSwitchedOn(marks.value(1).toBool());

    time = screen.value(Picture::clock).toDouble();
    timeBool = screen.value(Picture::clockStopped).toBool();
    const int timeoutTeam = screen.value(Picture::timeoutTeam).toInt();
    technicalTimeout_ = screen.value(Picture::technicalTimeout).toBool();
    TimeOut = timeoutTeam != 0 || technicalTimeout_;
    team1 = timeoutTeam == 1;
    team2 = timeoutTeam == 2;
    timeOutTime = TimeOut ? screen.value(Picture::timeoutLeft).toDouble() : 0.0;
    own = screen.value(Picture::matchWon).toBool();
    const int winner = screen.value(Picture::setWinner).toInt();
    setWinner_ = winner == 1   ? std::optional(Team::A)
                 : winner == 2 ? std::optional(Team::B)
                               : std::nullopt;
    setRecorded_ = screen.value(Picture::setRecorded).toBool();
    if (setWinner_ && resultDisplay->isShown()) {
        showResultMessage(*setWinner_, own);
        // A set that ended just before the stop is still recorded.
        if (!setRecorded_)
            start(waitFordownScoreDisplayClick());
    }
    pictureTakenAt_ = pictureMark();
}
