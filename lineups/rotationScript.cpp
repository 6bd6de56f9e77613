#include "lineups/rotationScript.h"

#include "lineups/ShortEntry.h"
#include "platform/engine/Stage.h"
#include "platform/store/Settings.h"
#include "state/ButtonWaits.h"
#include "state/MatchKeys.h"
#include "state/SceneNames.h"

#include <algorithm>

namespace {

Button::Availability availableWhen(bool condition)
{
    return condition ? Button::Availability::Tappable : Button::Availability::Blocked;
}

} // namespace

std::array<TextField *, 6> rotationScript::fields(Team team) const
{
    if (team == Team::A)
        return {TeamA1, TeamA2, TeamA3, TeamA4, TeamA5, TeamA6};
    return {TeamB1, TeamB2, TeamB3, TeamB4, TeamB5, TeamB6};
}

// A blank is an entry too: only an empty field keeps its team incomplete.
bool rotationScript::isComplete(Team team) const
{
    const std::array<TextField *, 6> entries = fields(team);
    return std::none_of(entries.begin(), entries.end(),
                        [](const TextField *field) { return field->text().isEmpty(); });
}

// Each button with the look the fields give it: a team's button once its six are filled, Done
// once both teams' are.
std::array<std::pair<Button *, Button::Availability>, 3> rotationScript::buttonLooks() const
{
    const bool teamAComplete = isComplete(Team::A);
    const bool teamBComplete = isComplete(Team::B);
    return {{{teamAbtn, availableWhen(teamAComplete)},
             {teamBbtn, availableWhen(teamBComplete)},
             {doneBtn, availableWhen(teamAComplete && teamBComplete)}}};
}

// The buttons' looks are set again every frame, changed or not.
void rotationScript::update(double)
{
    for (const auto &[button, look] : buttonLooks())
        button->setAvailability(look);
}

FrameDemand rotationScript::frameDemand() const
{
    const auto looks = buttonLooks();
    return FrameDemand::nextFrameWhen(
        std::any_of(looks.begin(), looks.end(),
                    [](const auto &entry) { return !entry.first->hasAvailability(entry.second); }));
}

void rotationScript::teamA1Click()
{
    start(waitForteamA1Click());
}

void rotationScript::teamA2Click()
{
    start(waitForteamA2Click());
}

void rotationScript::teamA3Click()
{
    start(waitForteamA3Click());
}

void rotationScript::teamA4Click()
{
    start(waitForteamA4Click());
}

void rotationScript::teamA5Click()
{
    start(waitForteamA5Click());
}

void rotationScript::teamA6Click()
{
    start(waitForteamA6Click());
}

void rotationScript::teamB1Click()
{
    start(waitForteamB1Click());
}

void rotationScript::teamB2Click()
{
    start(waitForteamB2Click());
}

void rotationScript::teamB3Click()
{
    start(waitForteamB3Click());
}

void rotationScript::teamB4Click()
{
    start(waitForteamB4Click());
}

void rotationScript::teamB5Click()
{
    start(waitForteamB5Click());
}

void rotationScript::teamB6Click()
{
    start(waitForteamB6Click());
}

Routine rotationScript::waitForteamA1Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::A, 1);
}

Routine rotationScript::waitForteamA2Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::A, 2);
}

Routine rotationScript::waitForteamA3Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::A, 3);
}

Routine rotationScript::waitForteamA4Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::A, 4);
}

Routine rotationScript::waitForteamA5Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::A, 5);
}

Routine rotationScript::waitForteamA6Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::A, 6);
}

Routine rotationScript::waitForteamB1Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::B, 1);
}

Routine rotationScript::waitForteamB2Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::B, 2);
}

Routine rotationScript::waitForteamB3Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::B, 3);
}

Routine rotationScript::waitForteamB4Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::B, 4);
}

Routine rotationScript::waitForteamB5Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::B, 5);
}

Routine rotationScript::waitForteamB6Click()
{
    return after(ButtonWait::entry, &rotationScript::storeEntry, Team::B, 6);
}

// The slot's keys hold exactly what its field shows, even an empty text: the current line-up
// (with slot 7 after slot 1) and the starting line-up every set begins from.
void rotationScript::storeEntry(Team team, int slot)
{
    TextField &field = *fields(team)[slot - 1];
    upperCaseShortEntry(field, services().textCase);
    Settings &settings = services().settings;
    settings.setString(MatchKey::currentLineupKey(team, slot), field.text());
    if (slot == 1)
        settings.setString(MatchKey::currentLineupKey(team, 7), field.text());
    settings.setString(MatchKey::startingLineupKey(team, slot), field.text());
}

void rotationScript::DoneClick()
{
    clickThen(btnClickSound, waitForDoneClick());
}

// The entries were stored as they were typed; Done only moves on.
Routine rotationScript::waitForDoneClick()
{
    return after(ButtonWait::scoring, &rotationScript::startGame);
}

void rotationScript::startGame()
{
    stage().loadScene(SceneName::GamePlay);
}
