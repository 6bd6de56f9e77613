#include "lineups/rotationScript.h"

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
    return {{{teamButton(Team::A), availableWhen(teamAComplete)},
             {teamButton(Team::B), availableWhen(teamBComplete)},
             {doneButton(), availableWhen(teamAComplete && teamBComplete)}}};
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

// The slot's keys hold exactly what its field shows, even an empty text: the current line-up
// (with slot 7 after slot 1) and the starting line-up every set begins from.
void rotationScript::entryTyped(Team team, int slot)
{
    const TextField &field = *fields(team)[slot - 1];
    Settings &settings = services().settings;
    settings.setString(MatchKey::currentLineupKey(team, slot), field.text());
    if (slot == 1)
        settings.setString(MatchKey::currentLineupKey(team, 7), field.text());
    settings.setString(MatchKey::startingLineupKey(team, slot), field.text());
}

void rotationScript::DoneClick()
{
    clickThen(clickSound(), waitForDoneClick());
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
