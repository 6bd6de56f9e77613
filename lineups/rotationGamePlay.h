#pragma once

#include "lineups/LineupPanel.h"
#include "platform/widgets/Label.h"
#include "screens/ScoringScreen.h"

#include <array>

// The in-match line-up panel: it shows who stands in each slot of both teams and takes
// corrections, which on Done replace the current line-up only; every set still starts from the
// starting line-up. It sits on the panel it serves, which Done hides.
class rotationGamePlay : public LineupPanel
{
    Q_OBJECT
    // QML type names start with a capital; the class keeps its own name.
    QML_NAMED_ELEMENT(RotationGamePlay)
    Q_PROPERTY(Label *team1Name MEMBER team1Name)
    Q_PROPERTY(Label *team2Name MEMBER team2Name)
    Q_PROPERTY(Label *TeamA1Saved MEMBER TeamA1Saved)
    Q_PROPERTY(Label *TeamA2Saved MEMBER TeamA2Saved)
    Q_PROPERTY(Label *TeamA3Saved MEMBER TeamA3Saved)
    Q_PROPERTY(Label *TeamA4Saved MEMBER TeamA4Saved)
    Q_PROPERTY(Label *TeamA5Saved MEMBER TeamA5Saved)
    Q_PROPERTY(Label *TeamA6Saved MEMBER TeamA6Saved)
    Q_PROPERTY(Label *TeamB1Saved MEMBER TeamB1Saved)
    Q_PROPERTY(Label *TeamB2Saved MEMBER TeamB2Saved)
    Q_PROPERTY(Label *TeamB3Saved MEMBER TeamB3Saved)
    Q_PROPERTY(Label *TeamB4Saved MEMBER TeamB4Saved)
    Q_PROPERTY(Label *TeamB5Saved MEMBER TeamB5Saved)
    Q_PROPERTY(Label *TeamB6Saved MEMBER TeamB6Saved)
    Q_PROPERTY(ScoringScreen *gameManager MEMBER gameManager)

public:
    using LineupPanel::LineupPanel;

    // Fills the panel just after the scoring screen has shown it: empty fields, the players now in
    // each slot, the team names.
    Q_INVOKABLE void callIt();

    Q_INVOKABLE void onDoneRotationGameplayClick();

protected:
    // Nothing is stored while editing: Done stores, Back drops.
    void entryTyped(Team, int) override {}

private:
    Routine waitForonDoneRotationGameplayClick();

    std::array<Label *, 6> savedLabels(Team team) const;
    QStringList corrected(Team team) const;
    void applyCorrections();

    Label *team1Name = nullptr;
    Label *team2Name = nullptr;
    Label *TeamA1Saved = nullptr;
    Label *TeamA2Saved = nullptr;
    Label *TeamA3Saved = nullptr;
    Label *TeamA4Saved = nullptr;
    Label *TeamA5Saved = nullptr;
    Label *TeamA6Saved = nullptr;
    Label *TeamB1Saved = nullptr;
    Label *TeamB2Saved = nullptr;
    Label *TeamB3Saved = nullptr;
    Label *TeamB4Saved = nullptr;
    Label *TeamB5Saved = nullptr;
    Label *TeamB6Saved = nullptr;
    ScoringScreen *gameManager = nullptr;
};
