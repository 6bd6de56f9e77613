#include "lineups/rotationGamePlay.h"

#include "match/EventFacts.h"
#include "match/MatchEvents.h"
#include "match/MatchState.h"
#include "platform/store/Journal.h"
#include "platform/store/Settings.h"
#include "state/ButtonWaits.h"
#include "state/MatchKeys.h"

std::array<Label *, 6> rotationGamePlay::savedLabels(Team team) const
{
    if (team == Team::A)
        return {TeamA1Saved, TeamA2Saved, TeamA3Saved, TeamA4Saved, TeamA5Saved, TeamA6Saved};
    return {TeamB1Saved, TeamB2Saved, TeamB3Saved, TeamB4Saved, TeamB5Saved, TeamB6Saved};
}

void rotationGamePlay::callIt()
{
    const Settings &settings = services().settings;
    // A side of fewer than six shows only its players' slots, each where it stands.
    const int players = rulesOfMatch(services().journal.events()).players;
    for (const Team team : {Team::A, Team::B}) {
        const std::array<TextField *, 6> entries = fields(team);
        for (int slot = 1; slot <= 6; ++slot) {
            TextField *field = entries[static_cast<std::size_t>(slot - 1)];
            field->setText(QString());
            if (Widget *lineupSlot = field->parentWidget())
                lineupSlot->setShown(slot <= players);
        }
    }
    for (const Team team : {Team::A, Team::B}) {
        const std::array<Label *, 6> labels = savedLabels(team);
        for (int slot = 1; slot <= 6; ++slot)
            labels[slot - 1]->setText(settings.getString(MatchKey::currentLineupKey(team, slot)));
    }
    team1Name->setText(settings.getString(MatchKey::Team1Name));
    team2Name->setText(settings.getString(MatchKey::Team2Name));
}

void rotationGamePlay::onDoneRotationGameplayClick()
{
    clickThen(clickSound(), waitForonDoneRotationGameplayClick());
}

Routine rotationGamePlay::waitForonDoneRotationGameplayClick()
{
    return after(ButtonWait::scoring, &rotationGamePlay::applyCorrections);
}

void rotationGamePlay::applyCorrections()
{
    storeCorrections(Team::A);
    storeCorrections(Team::B);
    gameManager->gameManagerCallIt();
    gameManager->journalEvent(MatchEvent::Correction{
        lineupFacts(services().settings, Team::A, MatchKey::currentLineupKey),
        lineupFacts(services().settings, Team::B, MatchKey::currentLineupKey)});
    if (auto *panel = qobject_cast<Widget *>(object()))
        panel->hide();
}

// Every slot is written back: an empty field keeps the player its label showed when the panel
// opened (a blank is a correction). Slot 7 follows slot 1 at once.
void rotationGamePlay::storeCorrections(Team team)
{
    Settings &settings = services().settings;
    const std::array<TextField *, 6> entries = fields(team);
    const std::array<Label *, 6> labels = savedLabels(team);
    for (int slot = 1; slot <= 6; ++slot) {
        const QString entry = entries[slot - 1]->text();
        const QString value = entry.isEmpty() ? labels[slot - 1]->text() : entry;
        settings.setString(MatchKey::currentLineupKey(team, slot), value);
        if (slot == 1)
            settings.setString(MatchKey::currentLineupKey(team, 7), value);
    }
}
