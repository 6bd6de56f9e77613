#pragma once

#include "lineups/LineupPanel.h"
#include "platform/widgets/Label.h"

#include <array>

// The starting line-up entry of the main menu: each entry is stored the moment it is typed, in the
// current line-up and in the starting line-up, and Done opens the scoring screen once every slot
// of the chosen rules' players holds an entry. A side of fewer players leaves the other slots
// hidden where they stand; a pair that serves in turn is asked its order by the slots' places
// (the team that receives first turns once before its first serve).
class rotationScript : public LineupPanel
{
    Q_OBJECT
    // QML type names start with a capital; the class keeps its own name.
    QML_NAMED_ELEMENT(RotationScript)
    Q_PROPERTY(Label *serveOrderA1 MEMBER serveOrderA1)
    Q_PROPERTY(Label *serveOrderA2 MEMBER serveOrderA2)
    Q_PROPERTY(Label *serveOrderB1 MEMBER serveOrderB1)
    Q_PROPERTY(Label *serveOrderB2 MEMBER serveOrderB2)

public:
    using LineupPanel::LineupPanel;

    Q_INVOKABLE void DoneClick();

protected:
    void enabled() override;
    void update(double deltaSeconds) override;
    FrameDemand frameDemand() const override;
    void entryTyped(Team team, int slot) override;

private:
    std::array<std::pair<Button *, Button::Availability>, 3> buttonLooks() const;
    Routine waitForDoneClick();

    bool isComplete(Team team) const;
    void startGame();

    Label *serveOrderA1 = nullptr;
    Label *serveOrderA2 = nullptr;
    Label *serveOrderB1 = nullptr;
    Label *serveOrderB2 = nullptr;
    int players_ = 6;
};
