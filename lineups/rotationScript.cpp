#include "lineups/rotationScript.h"

#include "platform/engine/Stage.h"
#include "platform/store/Settings.h"
#include "state/ButtonWaits.h"
#include "state/ChosenRules.h"
#include "state/MatchKeys.h"
#include "state/SceneNames.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

Button::Availability availableWhen(bool condition)
{
    return condition ? Button::Availability::Tappable : Button::Availability::Blocked;
}

} // namespace

void rotationScript::enabled()
{
    const Settings &settings = services().settings;
    const Rules rules = chosenRules(services().preferences, settings);
    players_ = std::clamp(rules.players, 1, 6);
    for (const Team team : {Team::A, Team::B}) {
        const std::array<TextField *, 6> entries = fields(team);
        for (int slot = 1; slot <= 6; ++slot)
            entries[static_cast<std::size_t>(slot - 1)]->setShown(slot <= players_);
    }
    // A pair serving in turn: slot 1 serves first for the team that serves first, slot 2 for the
    // other, which turns once when it first wins the serve.
    const bool pair = players_ == 2 && !rules.rotates;
    const QString first = QCoreApplication::translate("rotationScript", "Serves first");
    const QString second = QCoreApplication::translate("rotationScript", "Serves second");
    const int serving = settings.getInt(MatchKey::serve);
    for (const Team team : {Team::A, Team::B}) {
        Label *one = team == Team::A ? serveOrderA1 : serveOrderB1;
        Label *two = team == Team::A ? serveOrderA2 : serveOrderB2;
        const bool servesFirst = serving == teamNumber(team);
        one->setText(servesFirst ? first : second);
        two->setText(servesFirst ? second : first);
        one->setShown(pair);
        two->setShown(pair);
    }
}

// A blank is an entry too: only an empty field of the rules' players keeps its team incomplete.
bool rotationScript::isComplete(Team team) const
{
    const std::array<TextField *, 6> entries = fields(team);
    return std::none_of(entries.begin(), entries.begin() + players_,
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
