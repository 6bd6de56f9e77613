// What the scoring screen shows when a set's screen is entered, read from the match state.
#include "scoring/gamePlayManager.h"

#include "match/MatchEvents.h"
#include "match/MatchProjection.h"
#include "match/SetRows.h"
#include "match/SetRules.h"
#include "platform/services/Calendar.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "scoring/ScoreTexts.h"
#include "scoring/SetOrdinals.h"
#include "state/MatchInPlay.h"
#include "state/MatchKeys.h"

#include <QCoreApplication>

namespace {

// Fills the scoring screen from the journal and the settings when its scene loads, and ties the
// screen to the services that read it while it lives. The entry folds the journal into the match
// state, then takes one of three ways: resume a stored picture, go on with a running match, or
// start a new one. The serve marker and deciding-set panel are settled only when nothing is
// resumed. Callbacks registered at the end capture the screen, so the destructor withdraws them.
QString currentSetText(int set)
{
    return QCoreApplication::translate("ScoreText", "%1 Set.", "the set in play: 1st Set.")
        .arg(SetOrdinals::of(set));
}

} // namespace

void gamePlayManager::enabled()
{
    journal_ = &services().journal;
    match_ = foldMatch(journal_->events());
    // An empty journal counts as folded to 0, which keeps it apart from the -1 that marks a stale
    // fold.
    foldedTo_ = journal_->events().empty() ? 0 : journal_->events().back().seq;
    // A resumed match comes back as it stood: its first serve and its panels were decided then.
    const std::optional<QVariantMap> resumed = journal_->takeResume();
    // The test stops at the first false part, so a resume leaves a pending continuation untaken. A
    // continuation without an active match counts as a new match.
    const bool continued = !resumed && journal_->takeContinuation() && journal_->activeMatch() != 0;
    std::optional<int> newSetServe;
    if (!resumed) {
        // Must run before openInJournal: opensNewSet looks at the journal's last event, and an
        // event added first would hide the set change.
        newSetServe = enterFirstServe(continued && opensNewSet());
        offerDecidingSetPoints();
    }
    // Comes before restorePicture, so that a resumed picture is laid over the stored texts and not
    // overwritten by them.
    showSetUp();
    if (resumed)
        restorePicture(*resumed);
    else
        openInJournal(continued, newSetServe);
    journal_->setSnapshotSource(this, [this](bool always) { return pictureIfChanged(always); });
    matchInPlay_ = &services().match;
    matchInPlay_->setCountdown(this, [this] { return runningTimeout(); });
    // Hands out the address of match_ itself, with the match id and fold position read afresh at
    // each call; the pointer is good only while this screen exists.
    matchInPlay_->setHolder(this, [this] {
        return MatchInPlay::Held{&match_, journal_->activeMatch(), foldedTo_};
    });
    offerTimeoutsByRules();
    // courtPlayers reads match_, which the fold above replaced, so bindings have to read it again.
    emit courtPlayersChanged();
}

gamePlayManager::~gamePlayManager()
{
    // Both pointers stay null until enabled has run, so a screen destroyed before its entry has
    // nothing to withdraw.
    if (journal_)
        journal_->clearSnapshotSource(this);
    if (matchInPlay_) {
        matchInPlay_->clearCountdown(this);
        matchInPlay_->clearHolder(this);
    }
}

// What the screen shows of the match state at its entry.
void gamePlayManager::showSetUp()
{
    const Settings &settings = services().settings;
    for (const Team team : {Team::A, Team::B}) {
        Lineup starting;
        // Slots are numbered from 1 in the keys and from 0 in the array.
        for (int slot = 1; slot <= 6; ++slot)
            starting[static_cast<std::size_t>(slot - 1)] =
                settings.getString(MatchKey::startingLineupKey(team, slot));
        showLineup(team, starting);
    }
    if (settings.getInt(MatchKey::rotation) == 0)
        coverLineups();
    showDateTxt->setText(services().calendar.today().toString(QStringLiteral("dd-MM-yyyy")));
    team1Name->setText(settings.getString(MatchKey::Team1Name));
    team2Name->setText(settings.getString(MatchKey::Team2Name));
    setOwnTeam1->setText(QString::number(settings.getInt(MatchKey::ownTeamA)));
    setOwnTeam2->setText(QString::number(settings.getInt(MatchKey::ownTeamB)));
    showSetRows();
    const int set = settings.getInt(MatchKey::CurrentSet);
    // With no set stored the title keeps the text it already has.
    if (set >= 1)
        currentSet->setText(currentSetText(set));
    for (int runningSet = 1; runningSet <= 5; ++runningSet) {
        for (const Team team : {Team::A, Team::B})
            runningScoreLabel(runningSet, team)
                ->setText(settings.getString(MatchKey::runningScoreKey(runningSet, team)));
    }
    // Copies the text that showSetRows has just composed, so it must stay after that call.
    finalResultScreen->setText(description->text());
}

// Originalserve names the team that served first. If it is A and a new set opens with changingSet
// at 1, B is marked and returned; in other cases A is marked and nothing is returned. A value
// naming neither team leaves both markers untouched.
std::optional<int> gamePlayManager::enterFirstServe(bool newSet)
{
    const Settings &settings = services().settings;
    const int first = settings.getInt(MatchKey::Originalserve);
    if (first != teamNumber(Team::A) && first != teamNumber(Team::B))
        return std::nullopt;
    Team serving = first == teamNumber(Team::A) ? Team::A : Team::B;
    // A new set: the team that received first in the last set serves first in this one. The
    // set's start event carries it, and the projection writes it.
    const bool passes = newSet && settings.getInt(MatchKey::changingSet) == 1;
    if (passes)
        serving = otherTeam(serving);
    showServe(serving);
    return passes ? std::optional<int>(teamNumber(serving)) : std::nullopt;
}

// Looks at the last event alone: once anything is journaled after the set change, the set is
// already open.
bool gamePlayManager::opensNewSet() const
{
    const std::vector<JournalEntry> &events = services().journal.events();
    return !events.empty() && events.back().kind == MatchEvent::nextSet;
}

void gamePlayManager::offerDecidingSetPoints()
{
    const Settings &settings = services().settings;
    const Rules rules = matchRules();
    // The panel is skipped once the choice has been made, or when the set is already played to the
    // deciding set's points.
    if (settings.getInt(MatchKey::donePointSelection) != 0 ||
        settings.getInt(MatchKey::noOfPoints) == rules.decidingPoints)
        return;
    const int sets = settings.getInt(MatchKey::Set);
    if (!rules.isDecidingSet(settings.getInt(MatchKey::CurrentSet)))
        return;
    pointsSelection->show();
    pointSelectionMsg->setText(
        sets == 3 ? QCoreApplication::translate("ScoreText", "3rd Set will be of 15 points.")
                  : QCoreApplication::translate("ScoreText", "5th Set will be of 15 points."));
}

void gamePlayManager::coverLineups()
{
    for (Widget *cover : {teamNA1, teamNA2}) {
        cover->show();
        // The line-up button carries the cover: switched off, it cannot open the line-up panel.
        if (auto *button = qobject_cast<Button *>(cover->parentWidget()))
            button->setSwitchedOn(false);
    }
}

// Also called after a set is recorded or withdrawn, so it rereads everything from the settings. A
// set count without rows returns early and leaves the description as it was.
void gamePlayManager::showSetRows()
{
    const Settings &settings = services().settings;
    const int sets = settings.getInt(MatchKey::Set);
    const std::vector<SetRow> rows = setRowsOf(sets);
    if (rows.empty())
        return;
    const std::array<Widget *, 5> places{set1, set2, set3, set4, set5};
    for (const SetRow &row : rows) {
        places.at(static_cast<std::size_t>(row.place - 1))->show();
        // Two numbers are in use: place is the set's number, while row picks the display widget
        // that carries it.
        Widget *rowWidget = setRow(row.row);
        rowWidget->show();
        // The name label is the first child of the row's first child, and the score label is the
        // row's second child; a row laid out otherwise is passed over without a text.
        if (Widget *nameHolder = rowWidget->child(0)) {
            if (auto *name = qobject_cast<Label *>(nameHolder->child(0)))
                name->setText(SetOrdinals::of(row.place));
        }
        const QString score = settings.getString(MatchKey::setScoreKey(sets, row.place));
        if (auto *scoreLabel = qobject_cast<Label *>(rowWidget->child(1)))
            scoreLabel->setText(score);
        shareLabel(row.place)->setText(score);
        // A set that may not be needed shows no duration until it has been played.
        const bool mayBeUnneeded = row.place > setsToWinMatch(sets);
        // In a match of five sets three wins are enough, so places 4 and 5 stay blank until their
        // hour is stored, while places 1 to 3 show a duration from the start.
        const bool played = !settings.getString(MatchKey::hourKey(sets, row.place)).isEmpty();
        durationLabel(row.place)->setText(
            mayBeUnneeded && !played ? QString() : storedDuration(settings, sets, row.place));
    }
    // Two texts, as English (the source) has one form for each; a language with more forms of
    // the plural gives them in the second.
    const int points = settings.getInt(MatchKey::noOfPoints);
    // translate fills %n with the set count and arg then fills %1: 3 sets to 25 give "3 Sets of 25
    // points."
    description->setText(
        (sets == 1
             ? QCoreApplication::translate("ScoreText", "%n Set of %1 points.", nullptr, sets)
             : QCoreApplication::translate("ScoreText", "%n Sets of %1 points.", nullptr, sets))
            .arg(points));
}
