#include "lineups/rotationGamePlay.h"

#include "lineups/ShortEntry.h"
#include "match/EventFacts.h"
#include "match/MatchEvents.h"
#include "platform/store/Settings.h"
#include "state/ButtonWaits.h"
#include "state/MatchKeys.h"

std::array<TextField *, 6> rotationGamePlay::fields(Team team) const
{
    if (team == Team::A)
        return {TeamA1, TeamA2, TeamA3, TeamA4, TeamA5, TeamA6};
    return {TeamB1, TeamB2, TeamB3, TeamB4, TeamB5, TeamB6};
}

std::array<Label *, 6> rotationGamePlay::savedLabels(Team team) const
{
    if (team == Team::A)
        return {TeamA1Saved, TeamA2Saved, TeamA3Saved, TeamA4Saved, TeamA5Saved, TeamA6Saved};
    return {TeamB1Saved, TeamB2Saved, TeamB3Saved, TeamB4Saved, TeamB5Saved, TeamB6Saved};
}

void rotationGamePlay::callIt()
{
    const Settings &settings = services().settings;
    for (const Team team : {Team::A, Team::B}) {
        for (TextField *field : fields(team))
            field->setText(QString());
    }
    for (const Team team : {Team::A, Team::B}) {
        const std::array<Label *, 6> labels = savedLabels(team);
        for (int slot = 1; slot <= 6; ++slot)
            labels[slot - 1]->setText(settings.getString(MatchKey::currentLineupKey(team, slot)));
    }
    team1Name->setText(settings.getString(MatchKey::Team1Name));
    team2Name->setText(settings.getString(MatchKey::Team2Name));
}

void rotationGamePlay::teamA1Click()
{
    start(waitForteamA1Click());
}

void rotationGamePlay::teamA2Click()
{
    start(waitForteamA2Click());
}

void rotationGamePlay::teamA3Click()
{
    start(waitForteamA3Click());
}

void rotationGamePlay::teamA4Click()
{
    start(waitForteamA4Click());
}

void rotationGamePlay::teamA5Click()
{
    start(waitForteamA5Click());
}

void rotationGamePlay::teamA6Click()
{
    start(waitForteamA6Click());
}

void rotationGamePlay::teamB1Click()
{
    start(waitForteamB1Click());
}

void rotationGamePlay::teamB2Click()
{
    start(waitForteamB2Click());
}

void rotationGamePlay::teamB3Click()
{
    start(waitForteamB3Click());
}

void rotationGamePlay::teamB4Click()
{
    start(waitForteamB4Click());
}

void rotationGamePlay::teamB5Click()
{
    start(waitForteamB5Click());
}

void rotationGamePlay::teamB6Click()
{
    start(waitForteamB6Click());
}

Routine rotationGamePlay::waitForteamA1Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::A, 1);
}

Routine rotationGamePlay::waitForteamA2Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::A, 2);
}

Routine rotationGamePlay::waitForteamA3Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::A, 3);
}

Routine rotationGamePlay::waitForteamA4Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::A, 4);
}

Routine rotationGamePlay::waitForteamA5Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::A, 5);
}

Routine rotationGamePlay::waitForteamA6Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::A, 6);
}

Routine rotationGamePlay::waitForteamB1Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::B, 1);
}

Routine rotationGamePlay::waitForteamB2Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::B, 2);
}

Routine rotationGamePlay::waitForteamB3Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::B, 3);
}

Routine rotationGamePlay::waitForteamB4Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::B, 4);
}

Routine rotationGamePlay::waitForteamB5Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::B, 5);
}

Routine rotationGamePlay::waitForteamB6Click()
{
    return after(ButtonWait::entry, &rotationGamePlay::upperCaseEntry, Team::B, 6);
}

// Nothing is stored while editing: Done stores, Back drops.
void rotationGamePlay::upperCaseEntry(Team team, int slot)
{
    upperCaseShortEntry(*fields(team)[slot - 1], services().textCase);
}

void rotationGamePlay::onDoneRotationGameplayClick()
{
    clickThen(btnClickSound, waitForonDoneRotationGameplayClick());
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
    gameManager->journalEvent(MatchEvent::correction,
                              lineupFacts(services().settings, MatchKey::currentLineupKey));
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
