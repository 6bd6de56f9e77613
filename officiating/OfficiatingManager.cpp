#include "officiating/OfficiatingManager.h"

#include "lineups/ShortEntry.h"
#include "match/MatchEvents.h"
#include "match/MatchState.h"
#include "match/ShownSentence.h"
#include "platform/store/Journal.h"
#include "state/ButtonWaits.h"
#include "state/MatchInPlay.h"

#include <QQuickItem>

#include <algorithm>

std::array<Button *, 6> OfficiatingManager::courtPlayers() const
{
    return {courtPlayer1, courtPlayer2, courtPlayer3, courtPlayer4, courtPlayer5, courtPlayer6};
}

std::array<Label *, 6> OfficiatingManager::courtPlayerNames() const
{
    return {courtPlayer1Name, courtPlayer2Name, courtPlayer3Name,
            courtPlayer4Name, courtPlayer5Name, courtPlayer6Name};
}

Widget *OfficiatingManager::liberoMark(Team team) const
{
    return team == Team::A ? liberoMark1 : liberoMark2;
}

void OfficiatingManager::openOfficiatingClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::openPanel);
}

void OfficiatingManager::officiatingCloseClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::closePanel);
}

void OfficiatingManager::officiatingTeam1Click()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickTeam, Team::A);
}

void OfficiatingManager::officiatingTeam2Click()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickTeam, Team::B);
}

void OfficiatingManager::pickPlayer1()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickPlayer, 1);
}

void OfficiatingManager::pickPlayer2()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickPlayer, 2);
}

void OfficiatingManager::pickPlayer3()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickPlayer, 3);
}

void OfficiatingManager::pickPlayer4()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickPlayer, 4);
}

void OfficiatingManager::pickPlayer5()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickPlayer, 5);
}

void OfficiatingManager::pickPlayer6()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickPlayer, 6);
}

// Upper-cased as a line-up entry is, in the frame after the edit.
void OfficiatingManager::playerEntryEdit()
{
    start(after(ButtonWait::entry, &OfficiatingManager::upperCaseEntry));
}

void OfficiatingManager::substituteClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::substitute,
              SubstitutionKind::Regular);
}

void OfficiatingManager::exceptionalClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::substitute,
              SubstitutionKind::Exceptional);
}

void OfficiatingManager::liberoClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::exchangeLibero);
}

void OfficiatingManager::nameLiberoClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::nameLibero);
}

void OfficiatingManager::warningClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::sanction,
              SanctionKind::Warning);
}

void OfficiatingManager::penaltyClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::sanction,
              SanctionKind::Penalty);
}

void OfficiatingManager::expulsionClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::sanction,
              SanctionKind::Expulsion);
}

void OfficiatingManager::disqualifyClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::sanction,
              SanctionKind::Disqualification);
}

void OfficiatingManager::delayClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::sanctionDelay);
}

void OfficiatingManager::memberPlayerClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickMember,
              TeamMember::Player);
}

void OfficiatingManager::memberCoachClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickMember,
              TeamMember::Coach);
}

void OfficiatingManager::memberTeamClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::pickMember,
              TeamMember::Team);
}

void OfficiatingManager::liberoExitOkClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::confirmLiberoExit);
}

void OfficiatingManager::changeEndsOkClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::confirmChangeEnds);
}

void OfficiatingManager::barredStarterOkClick()
{
    clickThen(btnClickSound, ButtonWait::scoring, &OfficiatingManager::hideWidget,
              barredStarterPanel);
}

const MatchState &OfficiatingManager::match() const
{
    return services().match.matchState();
}

OfficiatingRecord OfficiatingManager::record() const
{
    return match().officiating;
}

Rules OfficiatingManager::matchRules() const
{
    return match().format.rules;
}

Lineup OfficiatingManager::lineupOf(Team team) const
{
    return match().rally.lineups[teamIndex(team)];
}

QString OfficiatingManager::pickedPlayer() const
{
    if (pickedSlot_ == 0)
        return {};
    return lineupOf(team_)[static_cast<std::size_t>(pickedSlot_ - 1)];
}

QString OfficiatingManager::typedPlayer() const
{
    return playerEntry->text().trimmed();
}

void OfficiatingManager::openPanel()
{
    // A tap that arrived as the set ended finds the desk closed.
    if (!openButtonDue())
        return;
    pickedSlot_ = 0;
    member_ = TeamMember::Player;
    playerEntry->setText(QString());
    officiatingMessage->setText(QString());
    showPanel();
    officiatingPanel->show();
}

void OfficiatingManager::closePanel()
{
    officiatingPanel->hide();
}

void OfficiatingManager::pickTeam(Team team)
{
    team_ = team;
    pickedSlot_ = 0;
    officiatingMessage->setText(QString());
    showPanel();
}

// A member picked who has a sanction already is told what the sanctions scale leaves open.
void OfficiatingManager::pickPlayer(int slot)
{
    pickedSlot_ = slot;
    if (const QString scale = sanctionScaleNotice(record().team(team_), member_, pickedPlayer());
        !scale.isEmpty())
        officiatingMessage->setText(shownSentence(scale));
    showPanel();
}

void OfficiatingManager::pickMember(TeamMember member)
{
    member_ = member;
    const QString player = pickedSlot_ != 0 ? pickedPlayer() : typedPlayer();
    if (const QString scale = sanctionScaleNotice(record().team(team_), member_, player);
        !scale.isEmpty())
        officiatingMessage->setText(shownSentence(scale));
    showPanel();
}

void OfficiatingManager::upperCaseEntry()
{
    upperCaseShortEntry(*playerEntry, services().textCase);
}

void OfficiatingManager::showPanel()
{
    const OfficiatingRecord now = record();
    officiatingTeam1Name->setText(match().team(Team::A).name);
    officiatingTeam2Name->setText(match().team(Team::B).name);
    officiatingTeam1->setInteractable(team_ != Team::A);
    officiatingTeam2->setInteractable(team_ != Team::B);
    const Rules rules = matchRules();
    subsTeam1->setText(shownSentence(substitutionCount(now.team(Team::A), rules)));
    subsTeam2->setText(shownSentence(substitutionCount(now.team(Team::B), rules)));
    // Only the side's players on court by the rules are offered. An exceptional substitution
    // needs a match with substitutions; a request the rules refuse stays at hand, since a coach's
    // request is recorded as improper.
    exceptionalButton->setShown(rules.substitutions > 0);
    const Lineup lineup = lineupOf(team_);
    const std::array<Button *, 6> players = courtPlayers();
    const std::array<Label *, 6> names = courtPlayerNames();
    for (std::size_t slot = 0; slot < players.size(); ++slot) {
        players[slot]->setShown(static_cast<int>(slot) < rules.players);
        players[slot]->setInteractable(pickedSlot_ != static_cast<int>(slot) + 1);
        names[slot]->setText(lineup[slot]);
    }
    memberPlayer->setInteractable(member_ != TeamMember::Player);
    memberCoach->setInteractable(member_ != TeamMember::Coach);
    memberTeam->setInteractable(member_ != TeamMember::Team);
}

// The court shows the line-up at once; its keys are written from the state its event folds to.
void OfficiatingManager::putLineup(Team team, const Lineup &lineup)
{
    gameManager->showLineup(team, lineup);
}

// What was done is said, the picks are cleared for the next decision, and the panel shows the
// court as it now stands.
void OfficiatingManager::afterAction(const QString &message)
{
    officiatingMessage->setText(shownSentence(message));
    pickedSlot_ = 0;
    playerEntry->setText(QString());
    showPanel();
}

void OfficiatingManager::substitute(SubstitutionKind kind)
{
    const QString out = pickedPlayer();
    const QString in = typedPlayer();
    const Lineup lineup = lineupOf(team_);
    const Rules rules = matchRules();
    if (const QString refusal =
            substitutionRefusal(record().team(team_), lineup, out, in, kind, rules);
        !refusal.isEmpty()) {
        if (const QString improper = substitutionRequestRefusal(refusal, rules);
            !improper.isEmpty())
            recordImproperRequest(team_, RequestKind::Substitution, improper);
        else
            officiatingMessage->setText(shownSentence(refusal));
        return;
    }
    putLineup(team_, substituted(lineup, out, in));
    const bool exceptional = kind == SubstitutionKind::Exceptional;
    gameManager->journalEvent(MatchEvent::Substitution{team_, out, in, exceptional});
    afterAction(playerSentence(exceptional ? QStringLiteral("%1 in for %2, exceptional.")
                                           : QStringLiteral("%1 in for %2."),
                               in, out));
}

void OfficiatingManager::journalExchange(Team team, const LiberoExchange &exchange)
{
    putLineup(team, exchanged(lineupOf(team), exchange));
    gameManager->journalEvent(MatchEvent::LiberoExchange{team, exchange.libero, exchange.player,
                                                         exchange.entering, exchange.forced});
}

void OfficiatingManager::exchangeLibero()
{
    const LiberoVerdict verdict =
        liberoExchangeFor(record().team(team_), lineupOf(team_), pickedPlayer(), typedPlayer());
    if (!verdict.exchange) {
        officiatingMessage->setText(shownSentence(verdict.refusal));
        return;
    }
    journalExchange(team_, *verdict.exchange);
    const LiberoExchange &exchange = *verdict.exchange;
    afterAction(exchange.entering ? playerSentence(QStringLiteral("%1 (libero) in for %2."),
                                                   exchange.libero, exchange.player)
                                  : playerSentence(QStringLiteral("%1 back for %2 (libero)."),
                                                   exchange.player, exchange.libero));
}

void OfficiatingManager::nameLibero()
{
    const QString libero = typedPlayer();
    if (const QString refusal =
            liberoNamingRefusal(record().team(team_), lineupOf(team_), libero, matchRules());
        !refusal.isEmpty()) {
        officiatingMessage->setText(shownSentence(refusal));
        return;
    }
    gameManager->journalEvent(MatchEvent::LiberoNamed{team_, libero});
    afterAction(playerSentence(QStringLiteral("%1 is a libero."), libero));
}

void OfficiatingManager::sanctionDelay()
{
    sanction(delaySanction(record().team(team_)));
}

void OfficiatingManager::sanction(SanctionKind kind)
{
    const TeamMember member = isDelay(kind) ? TeamMember::Team : member_;
    const QString player = member != TeamMember::Player ? QString()
                           : pickedSlot_ != 0           ? pickedPlayer()
                                                        : typedPlayer();
    if (const QString refusal = sanctionRefusal(record().team(team_), kind, member, player);
        !refusal.isEmpty()) {
        officiatingMessage->setText(shownSentence(refusal));
        return;
    }
    std::optional<SanctionKind> before = heaviestSanction(record().team(team_), member, player);
    if (isDelay(kind))
        before.reset();
    gameManager->journalEvent(MatchEvent::Sanction{team_, kind, member, player, before});
    afterAction(sanctionNotice(kind, member, player));
    const std::optional<Team> winner = pointWinnerOf(kind, team_);
    if (!winner)
        return;
    gameManager->pointFor(*winner);
    showPanel();
    // A penalty that ends the set leaves the desk for the set's result.
    if (gameManager->resultShows())
        closePanel();
}

void OfficiatingManager::confirmLiberoExit()
{
    if (pendingExit_)
        journalExchange(pendingExit_->first, pendingExit_->second);
    pendingExit_.reset();
    liberoExitPanel->hide();
}

void OfficiatingManager::confirmChangeEnds()
{
    if (pendingEnds_)
        gameManager->journalEvent(MatchEvent::ChangeEnds{endsReasonName(*pendingEnds_)});
    pendingEnds_.reset();
    showDeskButtons();
}

void OfficiatingManager::recordImproperRequest(Team team, RequestKind kind, const QString &refusal)
{
    const QString notice = improperRequestNotice(record().team(team), refusal);
    gameManager->journalEvent(MatchEvent::ImproperRequest{team, requestKindName(kind), refusal});
    officiatingMessage->setText(shownSentence(notice));
}

// The desk opens on the team with what was refused, where the scorer may give the delay.
void OfficiatingManager::timeoutTapped(Team team, const Button *button)
{
    if (button->acceptsTaps() || !openButtonDue() || officiatingPanel->isShown())
        return;
    const std::array<bool, 3> &used = match().team(team).timeouts;
    const QString refusal =
        timeoutRequestRefusal(int(std::count(used.begin(), used.end(), true)), matchRules());
    if (refusal.isEmpty())
        return;
    openPanel();
    pickTeam(team);
    recordImproperRequest(team, RequestKind::Timeout, refusal);
}

// The line-up panel opens with the notice over it, which the scorer reads and puts away.
void OfficiatingManager::openLineupCorrection()
{
    lineupPanel->show();
    lineupEditor->callIt();
    barredStarterMessage->setText(shownSentence(barredStarter_));
    barredStarterPanel->show();
}

void OfficiatingManager::hideWidget(Widget *widget)
{
    widget->hide();
}

void OfficiatingManager::findBarredStarter(const OfficiatingRecord &now)
{
    barredStarter_.clear();
    for (const Team team : {Team::A, Team::B}) {
        if (const QString player = barredStarter(now, team, lineupOf(team)); !player.isEmpty()) {
            barredStarter_ = barredStarterNotice(now.team(team), player);
            return;
        }
    }
}

// Until the line-up is legal, the set cannot begin: the line-up panel and its notice come back
// whenever the panel closes with the player still in it.
bool OfficiatingManager::barredNoticeDue() const
{
    return !barredStarter_.isEmpty() && !lineupPanel->isShown() && !gameManager->resultShows();
}

void OfficiatingManager::showDeskButtons()
{
    openOfficiating->setShown(openButtonDue());
    changeEndsNotice->setShown(endsNoticeDue());
}

// A timeout is when the coaches ask for substitutions, so the desk stays open through one and
// while the change of ends waits; only the set's result closes it.
bool OfficiatingManager::openButtonDue() const
{
    return !gameManager->resultShows();
}

// The notice stands where a running timeout's countdown does, and waits for it to end.
bool OfficiatingManager::endsNoticeDue() const
{
    return !gameManager->timeoutRuns() && !gameManager->resultShows() && pendingEnds_;
}

int OfficiatingManager::latestSeq() const
{
    const std::vector<JournalEntry> &events = services().journal.events();
    return events.empty() ? 0 : events.back().seq;
}

// The libero leaves before the next serve: the panel waits for the scorer. The set's result
// comes first; its next set starts the officials' record afresh.
void OfficiatingManager::showForcedExit(const OfficiatingRecord &now)
{
    if (liberoExitPanel->isShown() || gameManager->resultShows())
        return;
    for (const Team team : {Team::A, Team::B}) {
        if (const std::optional<LiberoExchange> exit =
                forcedLiberoExit(now.team(team), lineupOf(team))) {
            pendingExit_.emplace(team, *exit);
            liberoExitMessage->setText(shownSentence(forcedExitNotice(*exit)));
            liberoExitPanel->show();
            return;
        }
    }
}

// The mark rings the court slot where the team's libero stands.
void OfficiatingManager::placeLiberoMarks(const OfficiatingRecord &now)
{
    for (const Team team : {Team::A, Team::B}) {
        Widget *mark = liberoMark(team);
        const std::optional<LiberoOnCourt> &libero = now.team(team).libero;
        const int slot = libero ? courtSlotOf(lineupOf(team), libero->libero) : 0;
        QPointer<Label> &marked = markedSlots_[team == Team::A ? 0 : 1];
        if (slot == 0) {
            marked = nullptr;
            mark->hide();
            continue;
        }
        marked = gameManager->courtSlots(team)[static_cast<std::size_t>(slot - 1)];
        mark->show();
    }
    followMarkedSlots();
}

// Where the team's mark belongs now: over its slot as laid out, upright or turned.
QRectF OfficiatingManager::markedBox(Team team) const
{
    const Label *label = markedSlots_[team == Team::A ? 0 : 1];
    if (!label)
        return {};
    return label->mapRectToItem(liberoMark(team)->parentItem(),
                                QRectF(0, 0, label->width(), label->height()));
}

bool OfficiatingManager::marksOutOfPlace() const
{
    for (const Team team : {Team::A, Team::B}) {
        const Widget *mark = liberoMark(team);
        if (mark->isShown() &&
            markedBox(team) != QRectF(mark->position(), QSizeF(mark->width(), mark->height())))
            return true;
    }
    return false;
}

void OfficiatingManager::followMarkedSlots()
{
    for (const Team team : {Team::A, Team::B}) {
        if (!liberoMark(team)->isShown())
            continue;
        const QRectF box = markedBox(team);
        liberoMark(team)->setPosition(box.topLeft());
        liberoMark(team)->setSize(box.size());
    }
}

void OfficiatingManager::created()
{
    // The screen turns when its window does, with no frame needed: the marks follow each court as
    // the turned layout moves it.
    const QQuickItem *screen = liberoMark1->parentItem();
    for (const Team team : {Team::A, Team::B}) {
        QQuickItem *court = gameManager->courtSlots(team)[0];
        while (court->parentItem() != screen)
            court = court->parentItem();
        for (const auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged,
                                   &QQuickItem::widthChanged, &QQuickItem::heightChanged})
            connect(court, changed, this, &OfficiatingManager::followMarkedSlots);
    }
    const std::array<std::pair<Button *, Team>, 4> timeouts{{{tOut1Team1, Team::A},
                                                             {tOut2Team1, Team::A},
                                                             {tOut1Team2, Team::B},
                                                             {tOut2Team2, Team::B}}};
    for (const auto &[button, team] : timeouts)
        connect(button, &Button::tapped, this,
                [this, button, team = team] { timeoutTapped(team, button); });
}

void OfficiatingManager::update(double deltaSeconds)
{
    Q_UNUSED(deltaSeconds);
    if (latestSeq() != seenSeq_) {
        seenSeq_ = latestSeq();
        const OfficiatingRecord now = record();
        placeLiberoMarks(now);
        showForcedExit(now);
        findBarredStarter(now);
        const MatchState &state = match();
        pendingEnds_ = changeOfEndsDue(matchRules(), now, state.set, state.rally.scores[0],
                                       state.rally.scores[1]);
    }
    if (marksOutOfPlace())
        followMarkedSlots();
    if (barredNoticeDue())
        openLineupCorrection();
    showDeskButtons();
}

FrameDemand OfficiatingManager::frameDemand() const
{
    return FrameDemand::nextFrameWhen(latestSeq() != seenSeq_ || marksOutOfPlace() ||
                                      barredNoticeDue() ||
                                      openOfficiating->isShown() != openButtonDue() ||
                                      changeEndsNotice->isShown() != endsNoticeDue());
}
