#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"
#include "scoring/gamePlayManager.h"
#include "state/Team.h"

#include <array>

// The in-match line-up panel: it shows who stands in each slot of both teams and takes
// corrections, which on Done replace the current line-up only; every set still starts from the
// starting line-up. It sits on the panel it serves, which Done hides.
class rotationGamePlay : public Behaviour
{
    Q_OBJECT
    // QML type names start with a capital; the class keeps its own name.
    QML_NAMED_ELEMENT(RotationGamePlay)
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Label *team1Name MEMBER team1Name)
    Q_PROPERTY(Label *team2Name MEMBER team2Name)
    Q_PROPERTY(TextField *TeamA1 MEMBER TeamA1)
    Q_PROPERTY(TextField *TeamA2 MEMBER TeamA2)
    Q_PROPERTY(TextField *TeamA3 MEMBER TeamA3)
    Q_PROPERTY(TextField *TeamA4 MEMBER TeamA4)
    Q_PROPERTY(TextField *TeamA5 MEMBER TeamA5)
    Q_PROPERTY(TextField *TeamA6 MEMBER TeamA6)
    Q_PROPERTY(TextField *TeamB1 MEMBER TeamB1)
    Q_PROPERTY(TextField *TeamB2 MEMBER TeamB2)
    Q_PROPERTY(TextField *TeamB3 MEMBER TeamB3)
    Q_PROPERTY(TextField *TeamB4 MEMBER TeamB4)
    Q_PROPERTY(TextField *TeamB5 MEMBER TeamB5)
    Q_PROPERTY(TextField *TeamB6 MEMBER TeamB6)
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
    Q_PROPERTY(gamePlayManager *gameManager MEMBER gameManager)
    Q_PROPERTY(Button *teamAbtn MEMBER teamAbtn)
    Q_PROPERTY(Button *teamBbtn MEMBER teamBbtn)
    Q_PROPERTY(Button *doneBtn MEMBER doneBtn)

public:
    using Behaviour::Behaviour;

    // Fills the panel just after the scoring screen has shown it: empty fields, the players now in
    // each slot, the team names.
    Q_INVOKABLE void callIt();

    Q_INVOKABLE void teamA1Click();
    Q_INVOKABLE void teamA2Click();
    Q_INVOKABLE void teamA3Click();
    Q_INVOKABLE void teamA4Click();
    Q_INVOKABLE void teamA5Click();
    Q_INVOKABLE void teamA6Click();
    Q_INVOKABLE void teamB1Click();
    Q_INVOKABLE void teamB2Click();
    Q_INVOKABLE void teamB3Click();
    Q_INVOKABLE void teamB4Click();
    Q_INVOKABLE void teamB5Click();
    Q_INVOKABLE void teamB6Click();
    Q_INVOKABLE void onDoneRotationGameplayClick();

private:
    Routine waitForteamA1Click();
    Routine waitForteamA2Click();
    Routine waitForteamA3Click();
    Routine waitForteamA4Click();
    Routine waitForteamA5Click();
    Routine waitForteamA6Click();
    Routine waitForteamB1Click();
    Routine waitForteamB2Click();
    Routine waitForteamB3Click();
    Routine waitForteamB4Click();
    Routine waitForteamB5Click();
    Routine waitForteamB6Click();
    Routine waitForonDoneRotationGameplayClick();

    std::array<TextField *, 6> fields(Team team) const;
    std::array<Label *, 6> savedLabels(Team team) const;
    void upperCaseEntry(Team team, int slot);
    void storeCorrections(Team team);
    void applyCorrections();

    Sound *btnClickSound = nullptr;
    Label *team1Name = nullptr;
    Label *team2Name = nullptr;
    TextField *TeamA1 = nullptr;
    TextField *TeamA2 = nullptr;
    TextField *TeamA3 = nullptr;
    TextField *TeamA4 = nullptr;
    TextField *TeamA5 = nullptr;
    TextField *TeamA6 = nullptr;
    TextField *TeamB1 = nullptr;
    TextField *TeamB2 = nullptr;
    TextField *TeamB3 = nullptr;
    TextField *TeamB4 = nullptr;
    TextField *TeamB5 = nullptr;
    TextField *TeamB6 = nullptr;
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
    gamePlayManager *gameManager = nullptr;
    Button *teamAbtn = nullptr;
    Button *teamBbtn = nullptr;
    Button *doneBtn = nullptr;
};
