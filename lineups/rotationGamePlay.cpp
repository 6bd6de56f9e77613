#include "lineups/rotationGamePlay.h"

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

// The corrected line-ups are an event: the projection writes the slots it moved (slot 7 with
// slot 1), and the screen shows them.
void rotationGamePlay::applyCorrections()
{
    gameManager->journalEvent(MatchEvent::Correction{corrected(Team::A), corrected(Team::B)});
    gameManager->gameManagerCallIt();
    if (auto *panel = qobject_cast<Widget *>(object()))
        panel->hide();
}

// Every slot is given: an empty field keeps the player its label showed when the panel opened
// (a blank is a correction).
QStringList rotationGamePlay::corrected(Team team) const
{
    const std::array<TextField *, 6> entries = fields(team);
    const std::array<Label *, 6> labels = savedLabels(team);
    QStringList players;
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        const QString entry = entries[slot]->text();
        players.append(entry.isEmpty() ? labels[slot]->text() : entry);
    }
    return players;
}
