#include "lineups/LineupPanel.h"

#include "lineups/ShortEntry.h"
#include "state/ButtonWaits.h"

std::array<TextField *, 6> LineupPanel::fields(Team team) const
{
    if (team == Team::A)
        return {TeamA1, TeamA2, TeamA3, TeamA4, TeamA5, TeamA6};
    return {TeamB1, TeamB2, TeamB3, TeamB4, TeamB5, TeamB6};
}

void LineupPanel::teamA1Click()
{
    start(waitForteamA1Click());
}

void LineupPanel::teamA2Click()
{
    start(waitForteamA2Click());
}

void LineupPanel::teamA3Click()
{
    start(waitForteamA3Click());
}

void LineupPanel::teamA4Click()
{
    start(waitForteamA4Click());
}

void LineupPanel::teamA5Click()
{
    start(waitForteamA5Click());
}

void LineupPanel::teamA6Click()
{
    start(waitForteamA6Click());
}

void LineupPanel::teamB1Click()
{
    start(waitForteamB1Click());
}

void LineupPanel::teamB2Click()
{
    start(waitForteamB2Click());
}

void LineupPanel::teamB3Click()
{
    start(waitForteamB3Click());
}

void LineupPanel::teamB4Click()
{
    start(waitForteamB4Click());
}

void LineupPanel::teamB5Click()
{
    start(waitForteamB5Click());
}

void LineupPanel::teamB6Click()
{
    start(waitForteamB6Click());
}

Routine LineupPanel::waitForteamA1Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::A, 1);
}

Routine LineupPanel::waitForteamA2Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::A, 2);
}

Routine LineupPanel::waitForteamA3Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::A, 3);
}

Routine LineupPanel::waitForteamA4Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::A, 4);
}

Routine LineupPanel::waitForteamA5Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::A, 5);
}

Routine LineupPanel::waitForteamA6Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::A, 6);
}

Routine LineupPanel::waitForteamB1Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::B, 1);
}

Routine LineupPanel::waitForteamB2Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::B, 2);
}

Routine LineupPanel::waitForteamB3Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::B, 3);
}

Routine LineupPanel::waitForteamB4Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::B, 4);
}

Routine LineupPanel::waitForteamB5Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::B, 5);
}

Routine LineupPanel::waitForteamB6Click()
{
    return after(ButtonWait::entry, &LineupPanel::takeEntry, Team::B, 6);
}

// Upper-cased first: what the panel's own step sees, and stores, is what the field shows.
void LineupPanel::takeEntry(Team team, int slot)
{
    upperCaseShortEntry(*fields(team)[slot - 1], services().textCase);
    entryTyped(team, slot);
}
