#pragma once

#include "lineups/LineupPanel.h"

#include <array>

// The starting line-up entry of the main menu: each entry is stored the moment it is typed, in the
// current line-up and in the starting line-up, and Done opens the scoring screen once all twelve
// slots hold an entry.
class rotationScript : public LineupPanel
{
    Q_OBJECT
    // QML type names start with a capital; the class keeps its own name.
    QML_NAMED_ELEMENT(RotationScript)

public:
    using LineupPanel::LineupPanel;

    Q_INVOKABLE void DoneClick();

protected:
    void update(double deltaSeconds) override;
    FrameDemand frameDemand() const override;
    void entryTyped(Team team, int slot) override;

private:
    std::array<std::pair<Button *, Button::Availability>, 3> buttonLooks() const;
    Routine waitForDoneClick();

    bool isComplete(Team team) const;
    void startGame();
};
