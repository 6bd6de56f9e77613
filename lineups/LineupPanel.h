#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"
#include "state/Team.h"

#include <array>

// What both line-up panels share: six fields a team, the team buttons, Done and its click sound,
// and the fields' handlers. A typed entry is upper-cased when short, then the panel does with it
// what it does.
class LineupPanel : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the line-up panels")
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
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
    Q_PROPERTY(Button *teamAbtn MEMBER teamAbtn)
    Q_PROPERTY(Button *teamBbtn MEMBER teamBbtn)
    Q_PROPERTY(Button *doneBtn MEMBER doneBtn)

public:
    using Behaviour::Behaviour;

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

protected:
    // The team's fields, slot 1 first.
    std::array<TextField *, 6> fields(Team team) const;
    Button *teamButton(Team team) const { return team == Team::A ? teamAbtn : teamBbtn; }
    Button *doneButton() const { return doneBtn; }
    Sound *clickSound() const { return btnClickSound; }

    // What the panel does with a slot's entry, once it is upper-cased.
    virtual void entryTyped(Team team, int slot) = 0;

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

    void takeEntry(Team team, int slot);

    Sound *btnClickSound = nullptr;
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
    Button *teamAbtn = nullptr;
    Button *teamBbtn = nullptr;
    Button *doneBtn = nullptr;
};
